// The account service, stood in for by a file in the data folder. It sends no mail.
#pragma once

#include <future>
#include <map>
#include <vector>

#include "platform/device/account_service.h"
#include "platform/scene/callback.h"

namespace kibu {

/// Keeps only salted hashes of passwords. Every answer comes later, on the main thread.
class StandinAccounts final : public Tracked, public IAccountService {
public:
    /// Needs a running engine.
    StandinAccounts();

    void CheckDependencies(std::function<void(std::optional<int>)> onStatus) override;
    std::optional<AccountUser> CurrentUser() const override;
    void SignIn(const std::string& email, const std::string& password, OnResult onResult) override;
    void CreateUser(const std::string& email, const std::string& password, OnResult onResult) override;
    void SendPasswordReset(const std::string& email, OnResult onResult) override;
    void SignOut() override;
    void SendEmailVerification(OnResult onResult) override;
    void DeleteUser(OnResult onResult) override;

private:
    struct Account {
        std::string userId;
        std::string passwordHash;
    };
    struct Records {
        std::map<std::string, Account> accounts;  // by e-mail, in lower case
        std::string signedIn;
    };

    AccountResult FinishSignIn(const std::string& email, const std::string& matchedHash);
    AccountResult FinishCreation(const std::string& email, const std::string& passwordHash);
    /// Hashing is slow by design, so it runs beside the frames.
    void OnWorker(std::function<std::string()> job, Callback<std::string> onDone);

    void Load();
    /// Takes the records only once they are on the disk. The result holds whoever is signed in then.
    AccountResult Commit(Records records);

    std::string _file;
    Records _records;
    std::vector<std::future<void>> _workers;
};

}  // namespace kibu
