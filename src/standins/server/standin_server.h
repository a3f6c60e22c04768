// The maker's servers, stood in for by one HTTP server on the loopback interface.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standins/server/request.h"

namespace kibu {

/// What the app's address settings must be to reach a stand-in server.
struct ServerAddresses {
    std::string handshakes;
    std::string ravix;
    std::string session;
    std::string event;
    std::string crashReport;
    std::string events;  // holds the "NN" that the client replaces
    std::string auth;
    std::string mirror;
    std::string site;
    // These three end in "/": a path from the configuration follows directly.
    std::string images;
    std::string videos;  // no setting: the kit learns it from the configuration
    std::string click;
};

struct ServerTokens {
    std::string account;  // of account 4
    std::string other;    // of every other account
};

/// Listens on a free port from construction until `Stop` or destruction, on threads of its own. Every
/// operation may be called from any thread.
///
/// Where an operation takes a `path`, it means the requests whose path begins or ends with that text:
/// "/init", "/user/login", "/events", `kMirror`, "_96x96.png". The empty text means every request. Where
/// several paths given to `Fail`, `Stall`, `AnswerRubbish` and `Script` fit one request, the longest holds.
class StandinServer {
public:
    struct Options {
        /// The baked assets folder.
        std::filesystem::path assets{};
        /// A folder for the user records; without one they last for this run only.
        std::filesystem::path users{};
        /// An empty token is replaced by a random one.
        ServerTokens tokens{};
        /// The record holds whole forms, so only tests should keep it.
        bool recordRequests = true;
    };

    static constexpr std::string_view kMirror = "/stat/init/";
    static constexpr std::string_view kImages = "/images/";
    static constexpr std::string_view kVideos = "/videos/";

    /// Throws `std::runtime_error` when the catalogue cannot be read or no port can be had.
    explicit StandinServer(const Options& options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    /// What all of `Addresses` begin with: "http://127.0.0.1:" and the port.
    const std::string& Address() const;
    const ServerAddresses& Addresses() const;
    const ServerTokens& Tokens() const;

    /// Ends stalled requests and closes the port, so that connections are refused from now on.
    void Stop();

    /// What has arrived, oldest first. A request is recorded before it is answered, whatever the answer.
    std::vector<ServerRequest> Requests(std::string_view path = "") const;
    /// Waits until `count` such requests are on record; false when the time ran out first.
    bool WaitForRequests(std::string_view path, std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void ClearRequests();

    /// Answers with an error status and no body.
    void Fail(std::string_view path = "", int status = 500);
    /// Holds requests unanswered. Once the path is told otherwise they are answered in the new way.
    void Stall(std::string_view path = "");
    /// Answers 200 with bytes that are neither gzip, JSON nor a picture.
    void AnswerRubbish(std::string_view path = "");
    /// Answers 200 with this text, packed as gzip on the paths whose replies are.
    void Script(std::string_view path, std::string body);
    /// Answers 200 with exactly these bytes.
    void ScriptBytes(std::string_view path, std::string bytes);
    /// Takes back what this path was told; the empty path takes back everything.
    void Restore(std::string_view path = "");

    /// The JSON text that answers the first "/init" and the mirror: a start for a scripted variant.
    std::string Configuration() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace kibu
