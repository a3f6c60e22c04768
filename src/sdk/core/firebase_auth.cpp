/*
 * Runs the account operations on a service that the app provides and turns every outcome into a
 * call of one of the caller's callbacks. SignDefault has to succeed in its dependency check first,
 * since it alone sets m_auth; until then the other operations answer kNotAvailable. Results may
 * arrive on any thread, so they pass through the main dispatcher before they touch this object or
 * the caller. Answers are queued there too, even when an operation fails at its first check.
 */
#include "sdk/core/firebase_auth.h"

#include "platform/base/log.h"
#include "platform/scene/dispatcher.h"
#include "sdk/core/net_request.h"

namespace kibu {
namespace {

using Status = AccountResult::Status;

/// A task's continuation that any thread may call, and that goes on with `next` on the main thread.
template <class Result>
std::function<void(Result)> OnMainThread(Callback<Result> next) {
    // The dispatcher is fetched here, when the task is started, and not on the thread that ends
    // it. `next` and the result are captured by value, so the queued call does not depend on the
    // service keeping them.
    return [dispatcher = Dispatcher::Main(), next](Result result) {
        dispatcher.Enqueue([next, result] { next(result); });
    };
}

// Queued instead of called directly, so the caller gets its error by the same route whether a
// check fails at once or a task fails later.
void OnAuthError(const DL_OnAuthError& onAuthError, int code) {
    Dispatcher::Main().Enqueue([onAuthError, code] { onAuthError(code); });
}

// Copies the user into the queued call; of the account only the mail address and the user id reach
// the caller.
void OnAuthData(const DL_OnAuthData& onAuthData, const AccountUser& user) {
    Dispatcher::Main().Enqueue([onAuthData, user] { onAuthData(user.email, user.userId); });
}

/// Answers a task that was cancelled or has failed, and hands a finished one to `onFinished`.
IAccountService::OnResult WhenFinished(const DL_OnAuthError& onAuthError,
                                       const Callback<AccountResult>& onFinished) {
    // Takes exactly one branch for each result, so `onFinished` must give the answer itself. A
    // failure without an error code is passed on as kForeignFailure.
    return OnMainThread<AccountResult>([onAuthError, onFinished](const AccountResult& result) {
        switch (result.status) {
            case Status::finished: onFinished(result); break;
            case Status::cancelled: OnAuthError(onAuthError, AccountError::kCancelled); break;
            case Status::failed:
                OnAuthError(onAuthError, result.errorCode.value_or(IKFirebaseAuth::kForeignFailure));
                break;
        }
    });
}

// A finished task may still bring no user; the caller then gets kUserNotFound and not an empty
// account.
void AnswerWithUser(const std::optional<AccountUser>& user, const DL_OnAuthError& onAuthError,
                    const DL_OnAuthData& onAuthData) {
    if (user) {
        OnAuthData(onAuthData, *user);
    } else {
        OnAuthError(onAuthError, AccountError::kUserNotFound);
    }
}

// `user` is the account as it was before the deletion, because the answer still has to name it.
// Any failure reaches the caller as kNotDeleted and is reported as well; the service's own code is
// not passed on.
void AnswerDeletion(Status status, const AccountUser& user, const DL_OnAuthError& onAuthError,
                    const DL_OnAuthData& onAuthData) {
    Log::Info("KFirebaseAuth: the deletion of the account has ended");
    switch (status) {
        case Status::finished: OnAuthData(onAuthData, user); break;
        case Status::cancelled: OnAuthError(onAuthError, AccountError::kCancelled); break;
        case Status::failed:
            ReportCrash("KFirebaseAuth", "DeleteAccount", std::to_string(IKFirebaseAuth::kNotDeleted),
                        " not delete account");
            OnAuthError(onAuthError, IKFirebaseAuth::kNotDeleted);
            break;
    }
}

}  // namespace

EngineStatic<KFirebaseAuth> KFirebaseAuth::_this;

// Answers with the user who is still signed in from before, if there is one. kUserNotFound means
// that the service is ready but nobody is signed in, so SignIn and Create can follow; after
// kNotAvailable they would fail in the same way.
void KFirebaseAuth::SignDefault(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) {
    IAccountService* service = Provided<IAccountService>();
    if (service == nullptr) {
        OnAuthError(onAuthError, AccountError::kNotAvailable);
        return;
    }
    const auto onStatus = [this, onAuthError, onAuthData](std::optional<int> status) {
        // An empty status differs from kAvailable too, so a check that ended without a result also
        // counts as unavailable.
        if (status != IAccountService::kAvailable) {
            OnAuthError(onAuthError, AccountError::kNotAvailable);
            return;
        }
        // m_auth is set before the flag, because a true m_isInitialized lets the other operations
        // use it without a check of their own.
        m_auth = Service<std::shared_ptr<IAccountService>>();
        m_isInitialized = true;
        AnswerWithUser(m_auth->CurrentUser(), onAuthError, onAuthData);
    };
    service->CheckDependencies(OnMainThread<std::optional<int>>({this, onStatus}));
}

void KFirebaseAuth::SignIn(const std::string& email, const std::string& password, DL_OnAuthError onAuthError,
                           DL_OnAuthData onAuthData) {
    if (!RequireService(onAuthError)) {
        return;
    }
    const auto onSignedIn = [onAuthError, onAuthData](const AccountResult& result) {
        AnswerWithUser(result.user, onAuthError, onAuthData);
    };
    m_auth->SignIn(email, password, WhenFinished(onAuthError, onSignedIn));
}

// Without the mail option, or when no user came back, the answer follows at once. Otherwise it
// waits for the mail task and is positive even if that task fails.
void KFirebaseAuth::Create(bool isSendEmailVerification, const std::string& email,
                           const std::string& password, DL_OnAuthError onAuthError,
                           DL_OnAuthData onAuthData) {
    if (!RequireService(onAuthError)) {
        return;
    }
    const auto onCreated = [this, isSendEmailVerification, onAuthError,
                            onAuthData](const AccountResult& result) {
        if (!result.user || !isSendEmailVerification) {
            AnswerWithUser(result.user, onAuthError, onAuthData);
            return;
        }
        // The account stands whatever becomes of the mail.
        m_auth->SendEmailVerification(OnMainThread<AccountResult>(
            [onAuthData, user = *result.user](const AccountResult&) { OnAuthData(onAuthData, user); }));
    };
    m_auth->CreateUser(email, password, WhenFinished(onAuthError, {this, onCreated}));
}

void KFirebaseAuth::SignOut(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) {
    // RequireUser returns a copy, taken before the sign-out, so that the answer can still name the
    // account that was left.
    if (const std::optional<AccountUser> user = RequireUser(onAuthError)) {
        m_auth->SignOut();
        Log::Info("KFirebaseAuth: signed out");
        OnAuthData(onAuthData, *user);
    }
}

// Failure has two routes: a task that ends badly is answered by AnswerDeletion with kNotDeleted,
// while an AccountError thrown by the call itself is caught below and keeps its own code.
void KFirebaseAuth::DeleteAccount(DL_OnAuthError onAuthError, DL_OnAuthData onAuthData) {
    const std::optional<AccountUser> user = RequireUser(onAuthError);
    if (!user) {
        return;
    }
    try {
        m_auth->DeleteUser(
            OnMainThread<AccountResult>([user, onAuthError, onAuthData](const AccountResult& result) {
                AnswerDeletion(result.status, *user, onAuthError, onAuthData);
            }));
    } catch (const AccountError& error) {
        Log::Error(std::string("KFirebaseAuth: the account cannot be deleted: ") + error.what());
        OnAuthError(onAuthError, error.code);
    }
}

// `onDone` runs only for a finished request; cancellation and failure go to `onAuthError` through
// WhenFinished.
void KFirebaseAuth::ForgotPassword(const std::string& email, DL_OnAuthError onAuthError, DL_OnDone onDone) {
    if (RequireService(onAuthError)) {
        m_auth->SendPasswordReset(email,
                                  WhenFinished(onAuthError, [onDone](const AccountResult&) { onDone(); }));
    }
}

// Codes without a case of their own, such as kCancelled or kNotDeleted, get the general text, so a
// caller that wants to treat them differently has to test the code itself.
std::string KFirebaseAuth::GetErrorMessage(int authErrorCode) const {
    switch (authErrorCode) {
        case AccountError::kEmailAlreadyInUse: return "Email already in use.";
        case AccountError::kInvalidEmail: return "Invalid email.";
        case AccountError::kWrongPassword: return "Incorrect password.";
        case AccountError::kUserNotFound: return "Account not found.";
        case AccountError::kWeakPassword: return "Too weak of a password.";
        case AccountError::kMissingEmail: return "Missing email.";
        case AccountError::kMissingPassword: return "Missing password.";
        default: return "Unknown error occurred.";
    }
}

// Sends the error itself when it returns false. The caller must then just return, or its own
// caller would be answered twice.
bool KFirebaseAuth::RequireService(const DL_OnAuthError& onAuthError) const {
    if (!m_isInitialized) {
        OnAuthError(onAuthError, AccountError::kNotAvailable);
    }
    return m_isInitialized;
}

// An empty result means that the error has already been sent: kNotAvailable before initialisation,
// kNoSignedInUser after it. A user is returned by value and stays usable after a sign-out or
// deletion.
std::optional<AccountUser> KFirebaseAuth::RequireUser(const DL_OnAuthError& onAuthError) const {
    if (!RequireService(onAuthError)) {
        return std::nullopt;
    }
    std::optional<AccountUser> user = m_auth->CurrentUser();
    if (!user) {
        OnAuthError(onAuthError, AccountError::kNoSignedInUser);
    }
    return user;
}

}  // namespace kibu
