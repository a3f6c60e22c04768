/*
 * Keeps accounts in memory and writes them to one JSON file when they change. Signing in and
 * creating a user take three steps: checks in the call itself, hashing on a worker, and a Finish
 * method that gets the worker's answer and looks at the records again. Commit writes a changed
 * copy of the records to the file before it takes them; SignOut alone clears the signed-in user
 * first. The workers' jobs hold copies and never touch _records, so it needs no lock as long as
 * callers stay on the main thread.
 */
#include "standins/accounts/standin_accounts.h"

#include <algorithm>

#include "platform/scene/dispatcher.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "standins/server/secrets.h"

namespace kibu {
namespace {

constexpr std::size_t kShortestPassword = 6;

AccountResult Failure(int code) { return {.status = AccountResult::Status::failed, .errorCode = code}; }

// Queued even when the result is known at once, so the caller is not answered inside its own call.
void AnswerLater(IAccountService::OnResult onResult, AccountResult result) {
    Dispatcher::Main().Enqueue(
        [onResult = std::move(onResult), result = std::move(result)] { onResult(result); });
}

// Changes A to Z only, whatever the locale. Accounts are keyed by this form, so a difference in
// case does not make a second account.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

/// name@host.ending, in printable ASCII.
bool IsAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::size_t dot = email.rfind('.');
    // With the @ at index 1, the last dot must be at 3 or later, which leaves room for a host, and
    // not at the end. Without an @, at + 1 wraps to 0, but the count has failed by then.
    return std::ranges::all_of(email, [](char c) { return c > ' ' && c <= '~'; }) &&
           std::ranges::count(email, '@') == 1 && at > 0 && dot != std::string_view::npos && dot > at + 1 &&
           dot + 1 < email.size();
}

std::optional<int> CheckEmail(const std::string& email) {
    if (email.empty()) {
        return AccountError::kMissingEmail;
    }
    return IsAddress(email) ? std::nullopt : std::optional(AccountError::kInvalidEmail);
}

std::optional<int> CheckCredentials(const std::string& email, const std::string& password) {
    if (const std::optional<int> error = CheckEmail(email)) {
        return error;
    }
    return password.empty() ? std::optional(AccountError::kMissingPassword) : std::nullopt;
}

}  // namespace

StandinAccounts::StandinAccounts() : _file(Files::InDataFolder("accounts.json")) { Load(); }

void StandinAccounts::CheckDependencies(std::function<void(std::optional<int>)> onStatus) {
    Dispatcher::Main().Enqueue([onStatus = std::move(onStatus)] { onStatus(kAvailable); });
}

std::optional<AccountUser> StandinAccounts::CurrentUser() const {
    // A signedIn that matches no account means that nobody is signed in.
    const auto found = _records.accounts.find(_records.signedIn);
    if (found == _records.accounts.end()) {
        return std::nullopt;
    }
    return AccountUser{found->first, found->second.userId};
}

void StandinAccounts::SignIn(const std::string& email, const std::string& password, OnResult onResult) {
    const auto found = _records.accounts.find(LowerCase(email));
    const std::optional<int> error = CheckCredentials(email, password);
    if (error || found == _records.accounts.end()) {
        AnswerLater(std::move(onResult), Failure(error.value_or(AccountError::kUserNotFound)));
        return;
    }
    // The job gets copies of the hash and the password. It returns the hash that it matched, or an
    // empty text, so that FinishSignIn can tell which one was checked.
    OnWorker(
        [hash = found->second.passwordHash, password] { return MatchesHash(password, hash) ? hash : ""; },
        {this, [this, key = found->first, onResult](const std::string& hash) {
             onResult(FinishSignIn(key, hash));
         }});
}

AccountResult StandinAccounts::FinishSignIn(const std::string& email, const std::string& matchedHash) {
    // The account may have been deleted, or made anew, while the password was checked.
    const auto found = _records.accounts.find(email);
    if (found == _records.accounts.end()) {
        return Failure(AccountError::kUserNotFound);
    }
    // An account made anew has another salted hash, so a match with the old one is refused.
    if (matchedHash.empty() || matchedHash != found->second.passwordHash) {
        return Failure(AccountError::kWrongPassword);
    }
    return Commit({_records.accounts, email});
}

void StandinAccounts::CreateUser(const std::string& email, const std::string& password, OnResult onResult) {
    const std::optional<int> error = CheckCredentials(email, password);
    // Five bytes are too weak. An empty password is too short as well, but gets kMissingPassword,
    // since error goes first.
    if (error || password.size() < kShortestPassword) {
        AnswerLater(std::move(onResult), Failure(error.value_or(AccountError::kWeakPassword)));
        return;
    }
    OnWorker([password] { return HashPassword(password); },
             {this, [this, key = LowerCase(email), onResult](const std::string& hash) {
                  onResult(FinishCreation(key, hash));
              }});
}

AccountResult StandinAccounts::FinishCreation(const std::string& email, const std::string& passwordHash) {
    // Checked after the hashing: when two creations for one e-mail overlap, the first to be stored
    // wins and the other gets kEmailAlreadyInUse.
    if (_records.accounts.contains(email)) {
        return Failure(AccountError::kEmailAlreadyInUse);
    }
    if (passwordHash.empty()) {
        return Failure(AccountError::kFailure);
    }
    // The new user is signed in by the same write that stores the account.
    Records records{_records.accounts, email};
    records.accounts[email] = {RandomToken(), passwordHash};
    return Commit(std::move(records));
}

void StandinAccounts::SendPasswordReset(const std::string& email, OnResult onResult) {
    const bool isKnown = _records.accounts.contains(LowerCase(email));
    AnswerLater(std::move(onResult),
                isKnown ? AccountResult() : Failure(CheckEmail(email).value_or(AccountError::kUserNotFound)));
}

void StandinAccounts::SignOut() {
    _records.signedIn.clear();  // for this run even if the disk refuses
    Commit(_records);
}

void StandinAccounts::SendEmailVerification(OnResult onResult) {
    AnswerLater(std::move(onResult),
                CurrentUser() ? AccountResult() : Failure(AccountError::kNoSignedInUser));
}

void StandinAccounts::DeleteUser(OnResult onResult) {
    Records records{_records.accounts, ""};
    // Erased in the copy, so a failed write leaves the account and its sign-in as they were. With
    // nobody signed in this throws at once, and onResult is not called.
    if (records.accounts.erase(_records.signedIn) == 0) {
        throw AccountError(AccountError::kNoSignedInUser, "nobody is signed in");
    }
    AnswerLater(std::move(onResult), Commit(std::move(records)));
}

void StandinAccounts::OnWorker(std::function<std::string()> job, Callback<std::string> onDone) {
    // Drops finished workers, so the list does not grow with use. Those still running are waited
    // for when their futures are destroyed.
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const Dispatcher dispatcher = Dispatcher::Main();
    auto run = [dispatcher, work = dispatcher.BeginWork(), job = std::move(job),
                onDone = std::move(onDone)]() mutable {
        // Taken out, since the future keeps this function, and with it the password, until it is dropped.
        const std::string text = std::exchange(job, nullptr)();
        dispatcher.Enqueue([onDone = std::move(onDone), text] { onDone(text); });
        // Let go only after the answer is queued, so the work does not end while its answer is
        // still missing.
        work.reset();
    };
    // The async policy starts a thread; a deferred job would wait for a get that nobody calls. The
    // future must be kept, as dropping it blocks until the job ends.
    _workers.push_back(std::async(std::launch::async, std::move(run)));
}

void StandinAccounts::Load() {
    const std::optional<std::string> text = Files::Read(_file);
    if (!text) {
        return;
    }
    try {
        const Json json = Json::Parse(*text);
        for (const auto& [email, stored] : json["accounts"].Members()) {
            Account& account = _records.accounts[email];
            account.userId = stored["userId"].AsString();
            account.passwordHash = stored["passwordHash"].AsString();
        }
        _records.signedIn = json["signedIn"].AsString();
    } catch (const JsonError&) {
        // Accounts read before the error go too, so a damaged file counts as none.
        _records = {};
        Files::SetAside(_file, "the accounts");
    }
}

AccountResult StandinAccounts::Commit(Records records) {
    std::string accounts;
    for (const auto& [email, account] : records.accounts) {
        accounts += (accounts.empty() ? "" : ",") + Json::Quote(email) + R"(:{"userId":)" +
                    Json::Quote(account.userId) + R"(,"passwordHash":)" + Json::Quote(account.passwordHash) +
                    "}";
    }
    if (!Files::Write(_file, R"({"signedIn":)" + Json::Quote(records.signedIn) + R"(,"accounts":{)" +
                                 accounts + "}}")) {
        return Failure(AccountError::kFailure);
    }
    _records = std::move(records);
    // CurrentUser reads _records, so this must follow the move.
    return {.user = CurrentUser()};
}

}  // namespace kibu
