// The HTTP client, against the stand-in server.
#include "platform/net/http.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/net/gzip.h"
#include "platform/scene/dispatcher.h"
#include "standins/server/standin_server.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class HttpTest : public EngineTest {
protected:
    // The callback adds to a list instead of setting one value, so a second reply to the same
    // request shows up in the count.
    Callback<HttpReply> Keep() {
        return [this](HttpReply reply) { replies.push_back(std::move(reply)); };
    }

    // Earlier replies are dropped first, so the count covers this request alone. The run lasts 0.1
    // simulated seconds, which is 6 frames, but each step first waits in real time for work, so a
    // real request has time to finish.
    HttpReply Fetch(const std::string& address, const HttpFields& headers = {}) {
        replies.clear();
        Http::Get(address, headers, Keep());
        EXPECT_TRUE(replies.empty()) << "answered inside the call";
        Run(0.1f);
        EXPECT_EQ(replies.size(), 1u);
        return replies.at(0);
    }

    // Must stay declared before `url`, whose initializer asks the running server for its address.
    StandinServer server{{.assets = options.assetsFolder}};
    const std::string url = server.Addresses().images + "thing";
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, FormsHeadersAndRepliesTravelUnchanged) {
    const std::string packed = Gzip::Compress("hello");
    server.ScriptBytes("thing", packed);
    std::string startedPath;
    Http::AnyStarted().Add([&](const std::string& path) { startedPath = path; });

    setenv("http_proxy", "http://127.0.0.1:1", 1);  // must be bypassed
    const HttpReply reply = Fetch(url + "?token=1", {{"X-Game", "kibu"}});
    unsetenv("http_proxy");
    EXPECT_TRUE(reply.isOk) << reply.error;
    EXPECT_EQ(reply.body, packed);
    EXPECT_EQ(startedPath, "/images/thing");
    EXPECT_EQ(server.Requests().at(0).Header("X-Game"), "kibu");
    EXPECT_EQ(server.Requests().at(0).Header("Accept-Encoding"), "");

    // The names are out of alphabetical order, and one value is empty. The length 4 is needed
    // because the text holds a zero byte, at which a plain C string would end.
    const HttpFields form{{"z", "1"}, {"a", ""}, {"m", std::string("x\0\r\n", 4)}};
    Http::Post(url, form, Keep());
    Step();
    EXPECT_EQ(server.Requests().at(1).method, "POST");
    EXPECT_EQ(server.Requests().at(1).fields, form);
}

TEST_F(HttpTest, EveryFailureCallsBackOnceWithoutNamingTheAddress) {
    const auto expectFailure = [](const HttpReply& reply, int status) {
        EXPECT_FALSE(reply.isOk);
        EXPECT_EQ(reply.status, status);
        EXPECT_THAT(reply.error,
                    testing::Not(testing::AnyOf(testing::IsEmpty(), testing::HasSubstr("127."))));
    };
    server.ScriptBytes("thing", "fine");
    // In turn: no address, one without its scheme, a local file, and the server's own address
    // under ftp.
    for (const std::string& address :
         {std::string(), url.substr(url.find("127.")), std::string("file:///etc/passwd"),
          "ftp" + url.substr(url.find(':'))}) {
        SCOPED_TRACE(address);
        expectFailure(Fetch(address), 0);
    }
    expectFailure(Fetch(url, {{"A", "1\r\nB: 2"}}), 0);
    Http::SetOffline(true);
    expectFailure(Fetch(url), 0);
    Http::SetOffline(false);
    // Checked before the server's own failures begin: the refusals so far must all have come from
    // the client, without a request sent.
    EXPECT_TRUE(server.Requests().empty());

    server.Fail("thing", 404);
    expectFailure(Fetch(url), 404);
    server.Stall("thing");
    Http::SetTimeout(0.1f);
    expectFailure(Fetch(url), 0);
    server.Stop();
    expectFailure(Fetch(url), 0);
}

TEST_F(HttpTest, ACallerThatRetriesAtOnceDoesNotHoldUpTheFrame) {
    Http::SetOffline(true);
    int tries = 0;
    // Each retry is made inside the callback of the one before. If it were answered in the same
    // frame, one step would run through all the tries; two steps must give exactly 2. The limit of
    // 100 ends the chain in that case.
    Callback<HttpReply> retry = [&](const HttpReply&) {
        if (++tries < 100) {
            Http::Get(url, {}, retry);
        }
    };
    Http::Get(url, {}, retry);
    Step();
    Step();
    EXPECT_EQ(tries, 2);
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherOthersNorTheEnd) {
    Http::SetTimeout(3600);
    server.Stall("thing");
    Http::Get(url, {}, Keep());
    Http::Get(server.Addresses().images + "other", {}, Keep());
    ASSERT_TRUE(server.WaitForRequests("", 2));
    while (replies.empty()) {
        EXPECT_FALSE(Dispatcher::Main().WaitForWork(0.01));
        engine->Step();
    }
    // The stalled request is still open with an hour to go, so the restart must not wait for it.
    // Its callback must not come afterwards either: the one reply is that of the other request.
    RestartEngine();
    Step();
    EXPECT_EQ(replies.size(), 1u);
}

}  // namespace
}  // namespace kibu
