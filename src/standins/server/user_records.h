// The account server's side of signing in: which devices are connected to which user.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "standins/server/request.h"

namespace kibu {

/// Each operation takes a request's form and gives the reply's JSON text. Passwords are the account service's
/// business (the login at start-up carries none), and no password or token is stored here.
class UserRecords {
public:
    /// With an empty folder nothing is kept across runs.
    explicit UserRecords(const std::filesystem::path& folder);

    std::string LogIn(const ServerRequest& request);
    std::string LogOut(const ServerRequest& request);
    std::string Delete(const ServerRequest& request);
    /// Refuses only a connected device that shows a token other than its own. The app keeps sending the user
    /// id after signing out or deleting the account, and must not be thrown out for it.
    std::string Session(const ServerRequest& request) const;

private:
    using Devices = std::map<std::string, std::set<std::string>>;  // client ids by user id

    std::string TokenFor(const ServerRequest& request) const;
    void Load();
    /// Makes `devices` the records, unless they cannot be stored.
    bool Commit(Devices devices);

    std::filesystem::path _file;
    std::string _tokenKey;  // new for each run: the app logs in again at every start
    mutable std::mutex _mutex;
    Devices _devices;
};

}  // namespace kibu
