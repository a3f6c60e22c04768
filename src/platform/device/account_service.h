// The service that keeps e-mail and password accounts, and remembers across runs who is signed in.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace kibu {

struct AccountUser {
    std::string email;
    std::string userId;
};

/// The service's own kind of failure.
struct AccountError : std::runtime_error {
    static constexpr int kFailure = 1;
    static constexpr int kEmailAlreadyInUse = 8;
    static constexpr int kInvalidEmail = 11;
    static constexpr int kWrongPassword = 12;
    static constexpr int kUserNotFound = 14;
    static constexpr int kWeakPassword = 23;
    static constexpr int kNoSignedInUser = 24;
    static constexpr int kNotAvailable = 25;
    static constexpr int kMissingEmail = 37;
    static constexpr int kMissingPassword = 38;
    static constexpr int kCancelled = 58;

    AccountError(int number, const std::string& message) : std::runtime_error(message), code(number) {}

    int code;
};

/// How one of the service's tasks ended.
struct AccountResult {
    enum class Status { finished, cancelled, failed };

    Status status = Status::finished;
    /// Of a failed task: its `AccountError` number; none for a failure of another kind.
    std::optional<int> errorCode{};
    /// Of a finished sign-in or creation.
    std::optional<AccountUser> user{};
};

/// Handed to the engine with `Provide`. Call it on the main thread; each task answers once, on any thread.
class IAccountService {
public:
    using OnResult = std::function<void(AccountResult)>;
    static constexpr int kAvailable = 0;

    virtual ~IAccountService() = default;

    /// Answers with a status, or with none when the check itself failed.
    virtual void CheckDependencies(std::function<void(std::optional<int>)> onStatus) = 0;
    virtual std::optional<AccountUser> CurrentUser() const = 0;

    virtual void SignIn(const std::string& email, const std::string& password, OnResult onResult) = 0;
    /// Leaves the new account signed in.
    virtual void CreateUser(const std::string& email, const std::string& password, OnResult onResult) = 0;
    virtual void SendPasswordReset(const std::string& email, OnResult onResult) = 0;

    // These three concern the current user.
    virtual void SignOut() = 0;
    virtual void SendEmailVerification(OnResult onResult) = 0;
    /// Throws `AccountError` when the task cannot be started.
    virtual void DeleteUser(OnResult onResult) = 0;
};

}  // namespace kibu
