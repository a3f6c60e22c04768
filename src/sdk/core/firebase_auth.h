// The kit's client of the account service: e-mail and password accounts.
#pragma once

#include <string>

#include "platform/device/account_service.h"
#include "platform/scene/engine_static.h"
#include "sdk/api/delegates.h"

namespace kibu {

/// Gets an `AccountError` number, or one of `IKFirebaseAuth`'s own.
using DL_OnAuthError = Callback<int>;
/// Gets the account's e-mail and user id.
using DL_OnAuthData = Callback<const std::string&, const std::string&>;

/// Every operation answers once, through the dispatcher, even when the answer is known at once.
class IKFirebaseAuth {
public:
    static constexpr int kForeignFailure = -2;
    static constexpr int kNotDeleted = 8191;

    virtual ~IKFirebaseAuth() = default;

    /// Answers with whoever is signed in. The other operations work once this has found the service.
    virtual void SignDefault(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) = 0;
    virtual void SignIn(const std::string& email, const std::string& password, DL_OnAuthError onAuthError,
                        DL_OnAuthData onAuthData) = 0;
    virtual void Create(bool isSendEmailVerification, const std::string& email, const std::string& password,
                        DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) = 0;
    virtual void SignOut(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) = 0;
    virtual void DeleteAccount(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) = 0;
    virtual void ForgotPassword(const std::string& email, DL_OnAuthError onAuthError, DL_OnDone onDone) = 0;
    /// In English.
    virtual std::string GetErrorMessage(int authErrorCode) const = 0;
};

class KFirebaseAuth final : public Tracked, public IKFirebaseAuth {
public:
    /// Made on first use.
    static EngineStatic<KFirebaseAuth> _this;

    void SignDefault(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) override;
    void SignIn(const std::string& email, const std::string& password, DL_OnAuthError onAuthError,
                DL_OnAuthData onAuthData) override;
    void Create(bool isSendEmailVerification, const std::string& email, const std::string& password,
                DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) override;
    void SignOut(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) override;
    void DeleteAccount(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) override;
    void ForgotPassword(const std::string& email, DL_OnAuthError onAuthError, DL_OnDone onDone) override;
    std::string GetErrorMessage(int authErrorCode) const override;

private:
    // Where these two refuse, they have answered with the reason.
    bool RequireService(const DL_OnAuthError& onAuthError) const;
    std::optional<AccountUser> RequireUser(const DL_OnAuthError& onAuthError) const;

    std::shared_ptr<IAccountService> m_auth;
    bool m_isInitialized = false;
};

}  // namespace kibu
