// The account client, over the stand-in service and over one that goes wrong.
#include <thread>

#include "platform/storage/files.h"
#include "sdk/core/client_test.h"
#include "sdk/core/firebase_auth.h"
#include "standins/accounts/standin_accounts.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Status = AccountResult::Status;

/// Ends every task the same way, on another thread.
struct ScriptedService final : IAccountService {
    void CheckDependencies(std::function<void(std::optional<int>)> onStatus) override {
        std::thread(onStatus, status).join();
    }
    std::optional<AccountUser> CurrentUser() const override { return AccountUser{"a@b.c", "id"}; }
    void SignIn(const std::string&, const std::string&, OnResult onResult) override { End(onResult); }
    void CreateUser(const std::string&, const std::string&, OnResult onResult) override {
        onResult({.user = CurrentUser()});
    }
    void SendPasswordReset(const std::string&, OnResult onResult) override { End(onResult); }
    void SignOut() override {}
    void SendEmailVerification(OnResult onResult) override { End(onResult); }
    void DeleteUser(OnResult onResult) override {
        if (refusesDeletion) {
            throw AccountError(13, "sign in again");
        }
        End(onResult);
    }
    void End(const OnResult& onResult) const { std::thread(onResult, result).join(); }

    std::optional<int> status = kAvailable;
    AccountResult result;
    bool refusesDeletion = false;
};

class Accounts : public ClientTest {
protected:
    // Each gives the one answer: an error number, or the e-mail and the user id.
    std::string SignDefault() { return Ask(&IKFirebaseAuth::SignDefault); }
    std::string SignIn(const std::string& email, const std::string& password) {
        return Ask(&IKFirebaseAuth::SignIn, email, password);
    }
    std::string Create(const std::string& email, const std::string& password) {
        return Ask(&IKFirebaseAuth::Create, true, email, password);
    }
    std::string SignOut() { return Ask(&IKFirebaseAuth::SignOut); }
    std::string Delete() { return Ask(&IKFirebaseAuth::DeleteAccount); }
    std::string Forgot(const std::string& email) {
        KFirebaseAuth::_this->ForgotPassword(email, OnError(), [this] { _answer += "done"; });
        return Answer();
    }

    void NextRun() {
        RestartEngine();
        Provide<IAccountService>(std::make_shared<StandinAccounts>());
    }

private:
    DL_OnAuthError OnError() {
        return [this](int code) { _answer += std::to_string(code); };
    }

    std::string Ask(auto operation, const auto&... arguments) {
        const DL_OnAuthData onData = [this](const std::string& email, const std::string& id) {
            _answer += email + " " + id;
        };
        std::invoke(operation, *KFirebaseAuth::_this, arguments..., OnError(), onData);
        return Answer();
    }

    std::string Answer() {
        EXPECT_EQ(_answer, "") << "answered inside the call";
        Settle();
        return std::exchange(_answer, "");
    }

    std::string _answer;
};

TEST_F(Accounts, AnAccountIsRememberedAcrossRunsUntilItIsDeleted) {
    NextRun();
    EXPECT_EQ(SignIn("mum@home.example", "secret-word"), "25");
    EXPECT_EQ(SignDefault(), "14");
    EXPECT_EQ(SignOut() + " " + Delete(), "24 24");
    const std::string user = Create("Mum@Home.example", "secret-word");
    EXPECT_THAT(user, StartsWith("mum@home.example "));
    EXPECT_THAT(Files::Read(Files::InDataFolder("accounts.json")).value(), Not(HasSubstr("secret-word")));

    NextRun();
    EXPECT_EQ(SignDefault(), user);
    EXPECT_EQ(SignOut(), user);

    NextRun();
    EXPECT_EQ(SignDefault(), "14");
    EXPECT_EQ(SignIn("mum@home.example", "secret-word"), user);
    EXPECT_EQ(Delete(), user);

    NextRun();
    EXPECT_EQ(SignDefault(), "14");
    EXPECT_EQ(SignIn("mum@home.example", "secret-word"), "14");
    EXPECT_FALSE(log.Contains("secret-word"));
}

TEST_F(Accounts, EachMistakeHasItsMessage) {
    NextRun();
    SignDefault();
    Create("a@b.c", "secret-word");
    const std::pair<std::string, const char*> cases[] = {
        {Create("A@b.c", "other-word"), "Email already in use."},
        {Create("a@b", "secret-word"), "Invalid email."},
        {Create("new@b.c", "12345"), "Too weak of a password."},
        {Create("", "secret-word"), "Missing email."},
        {SignIn("a@b.c", ""), "Missing password."},
        {SignIn("a@b.c", "other-word"), "Incorrect password."},
        {Forgot("new@b.c"), "Account not found."},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_EQ(KFirebaseAuth::_this->GetErrorMessage(std::stoi(code)), message);
    }
    EXPECT_EQ(Forgot("a@b.c"), "done");
}

TEST_F(Accounts, DamagedRecordsAreSetAside) {
    Files::Write(Files::InDataFolder("accounts.json"), R"({"accounts":{"a@b.c":)");
    NextRun();
    EXPECT_EQ(SignDefault(), "14");
    EXPECT_TRUE(Files::Exists(Files::InDataFolder("accounts.json.damaged")));
}

TEST_F(Accounts, TasksThatGoWrongAnswerWithANumber) {
    EXPECT_EQ(SignDefault(), "25") << "there is no service";
    Start();
    const auto service = std::make_shared<ScriptedService>();
    Provide<IAccountService>(service);
    for (const std::optional<int> status : {std::optional(3), std::optional<int>()}) {
        service->status = status;
        EXPECT_EQ(SignDefault() + " " + SignOut(), "25 25");
    }
    service->status = IAccountService::kAvailable;
    EXPECT_EQ(SignDefault(), "a@b.c id");
    EXPECT_EQ(SignIn("a@b.c", "word"), "14") << "finished without a user";

    service->result = {Status::cancelled};
    EXPECT_THAT((Texts{SignIn("a@b.c", "word"), Forgot("a@b.c"), Delete()}), ElementsAre("58", "58", "58"));
    service->result = {Status::failed};
    EXPECT_THAT((Texts{SignIn("a@b.c", "word"), Create("a@b.c", "word"), Delete()}),
                ElementsAre("-2", "a@b.c id", "8191"));
    service->refusesDeletion = true;
    EXPECT_EQ(Delete(), "13");
    EXPECT_THAT(TakeReports(),
                ElementsAre("U_SDK: KFirebaseAuth: DeleteAccount: ??? | 8191:  not delete account"));
}

}  // namespace
}  // namespace kibu
