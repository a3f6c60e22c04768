#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/net/gzip.h"
#include "standins/server/standin_server.h"

namespace kibu {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Id 4 goes with the first of the tokens given to the server in `Restart`; id 7 goes with the
// second.
constexpr const char* kSuffix = "?id=4&token=MainToken";

// The fallback text is not JSON, so a test that parses the result fails on bytes that were not
// packed.
std::string Gunzip(const std::string& bytes) { return Gzip::Decompress(bytes).value_or("not gzip"); }

class StandinServerTest : public testing::Test {
protected:
    void SetUp() override {
        // Not const, because mkdtemp writes the folder's final name over the six X characters.
        std::string folder = (fs::temp_directory_path() / "kibu-server-XXXXXX").string();
        _users = mkdtemp(folder.data());
        Restart();
    }
    void TearDown() override { fs::remove_all(_users); }

    // The old server is destroyed before the new one is made, so user records can pass from one to
    // the other only through the folder. The assets are found beside the executable, whatever the
    // working directory is.
    void Restart() {
        _server.emplace(
            StandinServer::Options{.assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
                                   .users = _users,
                                   .tokens = {"MainToken", "OtherToken"}});
    }

    // Replies stay packed so that tests can see the bytes as sent, and paths are not encoded
    // again, so `%2e%2e` reaches the server as written. The long read time-out lets a stalled
    // request stay open until the test releases it. Each call makes its own client, so several
    // threads can post at once.
    httplib::Client Client() const {
        httplib::Client client(_server->Addresses().ravix);
        client.set_decompress(false);
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::minutes(1));
        return client;
    }

    /// A refused connection reads as status -1.
    static httplib::Response Reply(const httplib::Result& result) {
        return result ? *result : httplib::Response();
    }

    // The fields go out as a multipart form in the order given, which the test of recorded
    // requests relies on.
    httplib::Response Post(const std::string& target,
                           const ServerRequest::Pairs& fields = {{"Bundle", "b"}}) const {
        httplib::MultipartFormDataItems form;
        for (const auto& [name, value] : fields) {
            form.push_back({name, value, "", ""});
        }
        return Reply(Client().Post(target, {{"Accept-Encoding", "gzip"}}, form));
    }

    // Takes a path or a whole address. The server's base is cut off a whole address, since the
    // client already holds it.
    httplib::Response Get(const std::string& address) const {
        const std::string& base = _server->Addresses().ravix;
        return Reply(Client().Get(address.starts_with(base) ? address.substr(base.size()) : address));
    }

    // User, email and password are the same in every call, so calls differ only in path, device
    // and token. A reply that is not JSON throws and fails the test.
    json Account(const std::string& path, const std::string& device, const std::string& token = "") const {
        return json::parse(Post(path + kSuffix, {{"GAID", device},
                                                 {"Email", "a@example.org"},
                                                 {"Password", "open sesame"},
                                                 {"UserID", "user1"},
                                                 {"FirebaseToken", token}})
                               .body);
    }

    fs::path _users;
    std::optional<StandinServer> _server;
};

TEST_F(StandinServerTest, EveryCommandNeedsTheTokenOfItsAccount) {
    for (const std::string path :
         {"/api/init", "/api/gs", "/api/session", "/api/install", "/api/ETRateApp", "/api/ETAdLoaded",
          "/api/ETLoadFailed", "/api/ETShow", "/api/ETShowError", "/api/ETClick", "/api/ETReward", "/report",
          "/user/login", "/user/logout", "/user/delete"}) {
        EXPECT_EQ(Post(path + kSuffix).status, 200) << path;
        EXPECT_EQ(Post(path + "?id=7&token=OtherToken").status, 200) << path;
        // The wrong ones are no credentials at all, each id with the other's token, and a valid
        // token without an id.
        for (const char* wrong :
             {"", "?id=4&token=OtherToken", "?id=7&token=MainToken", "?token=OtherToken"}) {
            EXPECT_EQ(Post(path + wrong).status, 403) << path << wrong;
        }
    }
    // The credentials are right here, so the answer is about the unknown command and not a 403.
    EXPECT_EQ(Post(std::string("/api/unknown") + kSuffix).status, 404);
}

TEST_F(StandinServerTest, HandshakeAndEventsNeedNoToken) {
    const auto handshake = Reply(Client().Post("/api/hs", "", "application/x-www-form-urlencoded"));
    EXPECT_NE(json::parse(handshake.body).at("Hash"), "");
    EXPECT_THAT(_server->Addresses().events, testing::EndsWith("/hostNN"));
    // Two entries, one of them empty, give 2. In the next post the quotes inside the text break
    // the JSON, and the result is 0.
    EXPECT_EQ(Post("/host02/api/events", {{"D", R"([{"U0":"a,b"},{}])"}}).body, R"({"Result":2})");
    EXPECT_EQ(Post("/host01/api/events", {{"D", R"([{"U0":"a"b"}])"}}).body, R"({"Result":0})");
}

TEST_F(StandinServerTest, ConfigurationsAreBareGzip) {
    for (const auto& reply :
         {Post(std::string("/api/init") + kSuffix, {{"AdTypeId", "-2"}}), Get("/stat/init/0/4")}) {
        // Without this header an HTTP client has no sign that the body is packed, so whoever
        // receives it must unpack it.
        EXPECT_FALSE(reply.has_header("Content-Encoding"));
        const json configuration = json::parse(Gunzip(reply.body));
        EXPECT_EQ(configuration.at("E"), "");
        for (const char* section : {"C", "R", "G", "A"}) {
            EXPECT_TRUE(configuration.at(section).is_object()) << section;
        }
        EXPECT_EQ(configuration.at("Q").size(), 4U);
    }
    const json scenario =
        json::parse(Gunzip(Post(std::string("/api/gs") + kSuffix, {{"AdTypeId", "1"}}).body));
    // Stops the test here if the entry is missing, because indexing a const JSON array beyond its
    // end is undefined.
    ASSERT_EQ(scenario.at("Q").size(), 1U);
    EXPECT_EQ(scenario["Q"][0]["A"], 1);
    EXPECT_NE(json::parse(Post(std::string("/api/ETReward") + kSuffix).body).at("D"), 0);
}

TEST_F(StandinServerTest, RecordsWhatArrivedInOrder) {
    // The names are not in alphabetical order, so a sorted record would be noticed, and the line
    // break and quotes must survive the parsing of the form.
    Post(std::string("/api/ETShow") + kSuffix, {{"Zed", "1"}, {"Alpha", "line\r\n\"two\""}, {"Mid", "3"}});
    Post(std::string("/api/ETShowError") + kSuffix);
    // The filter must not take in `/api/ETShowError`, which contains the same text but does not
    // end with it.
    const auto shows = _server->Requests("/ETShow");
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_THAT(shows[0].FieldNames(), ElementsAre("Zed", "Alpha", "Mid"));
    EXPECT_EQ(shows[0].Field("Alpha"), "line\r\n\"two\"");
    EXPECT_EQ(shows[0].query, "id=4&token=MainToken");
    EXPECT_EQ(shows[0].Header("accept-encoding"), "gzip");
    EXPECT_EQ(_server->Requests().size(), 2U);
}

TEST_F(StandinServerTest, MisbehavesPerPathOrEverywhere) {
    const std::string init = std::string("/api/init") + kSuffix;
    // Without a path the failure holds everywhere, but a fault set for one path goes before it,
    // whichever was set first.
    _server->Fail();
    _server->Script("/init", "scripted");
    _server->AnswerRubbish("/hs");
    EXPECT_EQ(Gunzip(Post(init).body), "scripted");
    // This path contains `/init` but does not end with it, so the script does not apply and the
    // general failure does.
    EXPECT_EQ(Get("/stat/init/0/4").status, 500);
    EXPECT_EQ(Post("/api/hs").status, 200);
    EXPECT_FALSE(json::accept(Post("/api/hs").body));
    // Removes only the script of this path, so the general failure shows through again until
    // everything is restored.
    _server->Restore("/init");
    EXPECT_EQ(Post(init).status, 500);
    _server->Restore();
    EXPECT_EQ(Gunzip(Post(init).body), _server->Configuration());
}

TEST_F(StandinServerTest, StalledRequestsHoldUpNeitherOthersNorTheStop) {
    constexpr std::size_t kMany = 20;
    _server->Stall("/report");
    _server->Stall("/hs");
    std::vector<std::future<int>> reports;
    reports.reserve(kMany);
    for (std::size_t i = 0; i < kMany; ++i) {
        // A post blocks until its reply comes, so each needs a thread that starts at once. A
        // deferred task would not run before `get`, and the wait below would never see its
        // request.
        reports.push_back(std::async(std::launch::async, [&] { return Post("/report").status; }));
    }
    auto handshake = std::async(std::launch::async, [&] { return Post("/api/hs").status; });
    // All 21 requests must have arrived before anything is released; otherwise a late one could
    // meet a stopped server and read -1 instead of 503.
    EXPECT_TRUE(_server->WaitForRequests("", kMany + 1));
    _server->Restore("/hs");
    EXPECT_EQ(handshake.get(), 200);
    _server->Stop();
    for (auto& report : reports) {
        EXPECT_EQ(report.get(), 503);
    }
    EXPECT_EQ(Post("/api/hs").status, -1);
}

// Linux lists one entry here for each thread of the process. The server runs in this process, so
// its threads are counted too.
std::size_t ThreadCount() {
    const auto tasks = fs::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(fs::begin(tasks), fs::end(tasks)));
}

/// A connection of another process's, which sends its request and reads the reply.
class RawConnection {
public:
    explicit RawConnection(const std::string& address) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The last colon is the one before the port: an address ending in `:8080` gives 8080. A
        // failed connection is only remembered here, and `Send` then returns false.
        const auto colon = address.rfind(':');
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(colon + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        // Ends a read after 30 seconds, so a connection that is neither answered nor closed cannot
        // hang the test.
        const timeval patience{.tv_sec = 30};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        _isConnected = connect(_socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0;
    }
    ~RawConnection() { close(_socket); }
    // A copy would close the same socket a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Send(std::string_view request) const {
        // Without MSG_NOSIGNAL, writing to a connection that the server has already closed would
        // raise a signal that ends the whole test process.
        return _isConnected && send(_socket, request.data(), request.size(), MSG_NOSIGNAL) ==
                                   static_cast<ssize_t>(request.size());
    }
    /// The status line, or empty when the connection ended without one.
    std::string StatusLine() const {
        std::string reply(64, '\0');
        // Waits for 64 bytes, the end of the connection or the time-out. An error returns -1,
        // which becomes length 0 and so an empty line; anything after the first line break is cut
        // off.
        const ssize_t got = recv(_socket, reply.data(), reply.size(), MSG_WAITALL);
        reply.resize(std::max<ssize_t>(got, 0));
        return reply.substr(0, reply.find("\r\n"));
    }

private:
    int _socket;
    bool _isConnected = false;
};

TEST_F(StandinServerTest, AFloodOfConnectionsCostsAFewThreadsAndIsRefusedBeyondWhatIsHeld) {
    constexpr std::size_t kMany = 600;
    constexpr std::size_t kFewThreads = 40;
    // Taken while the server is already running, so that only threads added by the flood count
    // against the limit.
    const std::size_t threadsBefore = ThreadCount();
    const auto flood = [this](bool isMute) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (std::size_t i = 0; i < kMany; ++i) {
            connections.push_back(std::make_unique<RawConnection>(_server->Address()));
            // A mute connection skips the sending altogether. The returned list keeps every socket
            // open, since dropping it would close them and end the flood.
            EXPECT_TRUE(isMute || connections.back()->Send("GET /api/report HTTP/1.1\r\nHost: here\r\n\r\n"));
        }
        return connections;
    };

    _server->Stall("/report");
    const auto asking = flood(false);
    // Waits for only 20 of the 600, because how many are taken and how many refused is not fixed.
    ASSERT_TRUE(_server->WaitForRequests("/report", 20));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // for the threads that must not come
    EXPECT_LE(ThreadCount(), threadsBefore + kFewThreads);
    _server->Restore("/report");
    std::size_t answered = 0;
    for (const auto& connection : asking) {
        const std::string status = connection->StatusLine();
        EXPECT_THAT(status, testing::AnyOf("", testing::StartsWith("HTTP/1.1 ")));
        answered += status.empty() ? 0 : 1;
    }
    // Every request that the server recorded got a reply, and every connection without a reply
    // left no record.
    EXPECT_EQ(_server->Requests("/report").size(), answered);
    // More requests were answered than threads were allowed, so a held request does not occupy a
    // thread of its own. Fewer than 600 shows that some were refused.
    EXPECT_GT(answered, kFewThreads);
    EXPECT_LT(answered, kMany);

    // Connections that never speak are let go soon, and the server answers again.
    const auto mute = flood(true);
    int status = -1;
    // A refused connection reads as -1 and is tried again, with at least 5 seconds of pauses in
    // all (100 times 50 ms). The mute connections stay open meanwhile, so it is the server that
    // has to drop them.
    for (int tries = 0; status == -1 && tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        status = Post("/api/hs").status;
    }
    EXPECT_EQ(status, 200);
    EXPECT_LE(ThreadCount(), threadsBefore + kFewThreads);
}

TEST_F(StandinServerTest, CountsDevicesAndRefusesOnlyAForeignToken) {
    // No login has happened yet, so there is no stored token for this one to conflict with.
    EXPECT_EQ(Account("/api/session", "phone", "stale")["error"], "");
    const std::string token = Account("/user/login", "phone")["token"];
    EXPECT_EQ(Account("/user/login", "tablet")["gaid_count"], 2);
    EXPECT_EQ(Account("/api/session", "phone", token)["error"], "");
    // The tablet is logged in, but the token belongs to the phone's login, so it is refused. After
    // the tablet's logout the same token from it brings no error.
    EXPECT_NE(Account("/api/session", "tablet", token)["error"], "");
    EXPECT_EQ(Account("/user/logout", "tablet")["gaid_count"], 1);
    EXPECT_EQ(Account("/api/session", "tablet", token)["error"], "");
    // This login sends only the default form, without user, email or password.
    EXPECT_NE(json::parse(Post(std::string("/user/login") + kSuffix).body)["error"], "");

    EXPECT_EQ(json::parse(std::ifstream(_users / "server_users.json")).dump(), R"({"user1":["phone"]})");
    // The new server must read the phone back from the file, as nothing else survives the restart.
    Restart();
    EXPECT_EQ(Account("/api/session", "phone")["gaid_count"], 1);
    EXPECT_EQ(Account("/user/delete", "phone")["error"], "");
    // After the deletion the phone's whole reply must equal that for a device never seen, so no
    // trace of the account is left.
    EXPECT_EQ(Account("/api/session", "phone", token), Account("/api/session", "stranger"));
    EXPECT_EQ(Account("/api/session", "phone", token)["gaid_count"], 0);
}

TEST_F(StandinServerTest, DamagedUserRecordsAreSetAside) {
    // The closing brace is missing, so this is not valid JSON. It is written after the first
    // server has started, and only the restart makes a server read it.
    std::ofstream(_users / "server_users.json") << R"({"user1": 5)";
    Restart();
    // The count starts again at 1, and the unreadable file is kept under another name instead of
    // being overwritten.
    EXPECT_EQ(Account("/user/login", "phone")["gaid_count"], 1);
    EXPECT_TRUE(fs::exists(_users / "server_users.json.damaged"));
}

TEST_F(StandinServerTest, CatalogueFillsEveryPage) {
    const json configuration = json::parse(_server->Configuration());
    std::map<int, bool> installed;
    for (const json& game : configuration["Q"].back()["R"]) {
        // The id is text in the game's entry but a number in the rows, so it is converted to serve
        // as the key there.
        installed[std::stoi(game["Y"].get<std::string>())] = game["iI"];
        const std::string click = game["C"];
        EXPECT_THAT(click, HasSubstr("?id=com."));
        EXPECT_THAT(Get(_server->Addresses().click + click).body, HasSubstr(game["T"].get<std::string>()));
    }
    const json& rows = configuration["L"];
    std::set<int> formats;
    std::set<int> suggestions;
    for (const json& row : rows) {
        formats.insert(row["r"].get<int>());
        for (const int id : row["appid"]) {
            // An id that no game has makes `at` throw, which fails the test. The first row is left
            // out, and the set counts a game once however many rows show it.
            if (!installed.at(id) && row != rows[0]) {
                suggestions.insert(id);
            }
        }
    }
    EXPECT_GE(formats.size(), 4U);
    EXPECT_GE(suggestions.size(), 4U);
    EXPECT_LT(suggestions.size(), installed.size());
}

TEST_F(StandinServerTest, ServesEveryPictureAndTrailerThatItNames) {
    std::set<std::string> addresses;
    const auto picture = [&](std::string path, const std::string& size = "") {
        // The size goes in before the first dot, so a second dot would put it in the wrong place:
        // `whale/icon.png` with `_96x96` becomes `whale/icon_96x96.png`.
        EXPECT_EQ(std::ranges::count(path, '.'), 1) << path;
        addresses.insert(_server->Addresses().images + path.insert(path.find('.'), size));
    };
    // Held by value, because the parsed document is a temporary that ends with this statement.
    const json queues = json::parse(_server->Configuration())["Q"];
    for (const json& game : queues.back()["R"]) {
        for (const json& screenshot : game["iS"]) {
            picture(screenshot);
        }
        addresses.insert(_server->Addresses().videos + game["iV"].get<std::string>());
    }
    for (const json& creative : queues[1]["R"][0]["B"]) {
        for (const char* size : {"_96x96", "_192x192"}) {
            picture(creative["I"], size);
        }
        for (const char* size : {"_246x120", "_640x100", "_804x452"}) {
            picture(creative["S"], size);
        }
    }
    // With no addresses the loop below would check nothing and still pass.
    EXPECT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        EXPECT_EQ(Get(address).status, 200) << address;
    }
}

TEST_F(StandinServerTest, ServesNothingOutsideItsFolders) {
    // The file really exists, so a 404 for it cannot come from its absence.
    const fs::path outside = _users / "secret.png";
    std::ofstream(outside) << "secret";
    // Steps up beyond the root stay at the root, so the depth of the images folder need not be
    // known.
    const std::string climb = "../../../../../../../../../../../..";
    for (const std::string& path :
         std::vector<std::string>{"/images/" + outside.string(), "/images/" + climb + outside.string(),
                                  "/images/../catalogue.json", "/videos/%2e%2e/games/whale/icon_96x96.png",
                                  "/images/whale/missing.png", "/images/whale"}) {
        EXPECT_EQ(Get(path).status, 404) << path;
    }
}

}  // namespace
}  // namespace kibu
