// What really arrives at the servers, and what the client makes of their failures.
#include <locale>

#include "platform/device/device.h"
#include "platform/net/gzip.h"
#include "platform/render/texture.h"
#include "platform/storage/json.h"
#include "sdk/core/client_test.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/replies.h"

namespace kibu {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// These two appear in the forms as AdNetworkId=3 and AdTypeId=1.
constexpr auto kNetwork = EAdNetworkType::_ADMOB;
constexpr auto kKind = EAdUnitType::_INTERSTITIAL;

// Joins the fields in the order of their arrival, as "A=1 B=2", so that one comparison checks
// names, values and order. Values are not escaped: "utm=a&b" shows up as it is, and the text
// cannot be split back into fields.
std::string FormOf(const ServerRequest& request) {
    std::string form;
    for (const auto& [name, value] : request.fields) {
        form += (form.empty() ? "" : " ") + name + "=" + value;
    }
    return form;
}

using Requests = ClientTest;

// Sends one request of each kind and compares the whole form, so that a field added, lost or moved
// is noticed.
TEST_F(Requests, EachCarriesItsFieldsInOrder) {
    Start();
    Device::Current().language = SystemLanguage::Ukrainian;
    IDevInfoW::_thisW->SetFirebaseUserId("user");
    IDevInfoW::_thisW->SetFirebaseToken("pass");
    // Sets the rate id that comes back below as RuleId=6 in /ETRateApp.
    TRate::Parse(R"({"Q":6})", {});
    // A quarter of a second, which is sent as T=250000, in microseconds.
    Step(0.25f);
    Time::SetScale(0);  // holds "T"

    Net().RavixInit(nullptr, EAdUnitType::_SELECT, "0,3", true, "hash");
    Net().RavixScenarioGet(nullptr, kKind, false);
    Net().SendSessionTime(26);
    Net().OnInstallRefferer("utm=a&b");
    Net().SendRateAppResult(nullptr, ERateAppResult::_REDIRECT, 5);
    Net().SendEventLoaded(kNetwork, kKind, 2, "");
    Net().SendEventLoadFailed(kNetwork, kKind, 2, "ad", 233);
    Net().SendEventShowing(kNetwork, kKind, 2, 41, "ad");
    Net().SendEventShowingError(kNetwork, 2, "ad", kKind, "broken");
    Net().SendEventClick(kNetwork, kKind, 2, 42, "ad");
    // Takes no kind of advert; the form carries AdTypeId=2, the number of _REWARD.
    Net().SendEventRewarded(nullptr, kNetwork, 2, 43, "ad", true, "coins");
    // The message arrives as "x$y$z", while the "&" in the class name is left alone.
    Net().CrashWarn("A&B", "Run", "7", "x&y&z");
    Net().AuthLogIn("a@b.c", "secret", "user", nullptr);
    Net().AuthLogOut("a@b.c", "user", nullptr);
    Net().AuthDelete("a@b.c", "user", nullptr);
    Settle();

    // The part that /init and /gs share. The other commands send fewer of these fields, in an
    // order of their own.
    const std::string device =
        "Test=0 SDKVerC=7.0.3.1 BundleVer=77 H=720 W=1280 ScreenOrientation=3 Lang=UA OSV=14 Make=Kibu "
        "Model=Desktop ";
    const std::string ad =
        "AdNetworkId=3 AdPriceLevel=2 KibuAdId=ad BundleVer=77 AdTypeId=1 T=250000 SDKVerC=7.0.3.1 ";
    const std::pair<std::string, std::string> expected[] = {
        {"/api/init", device + "AdTypeId=-2 AdmobAppID=app ResetQueue=1 AdTypeList=0,3 Hash=hash"},
        {"/api/gs", device + "AdTypeId=1 AdmobAppID=app ResetQueue=0"},
        {"/api/session", "OSV=14 BundleVer=77 TimerSec=26 SDKVerC=7.0.3.1 UserID=user FirebaseToken=pass"},
        {"/api/install", "SDKVerC=7.0.3.1 UtmRaw=utm=a&b"},
        {"/api/ETRateApp", "BundleVer=77 T=250000 SDKVerC=7.0.3.1 RuleId=6 AdPriceLevel=3"},
        {"/api/ETAdLoaded", "AdNetworkId=3 AdPriceLevel=2 BundleVer=77 AdTypeId=1 T=250000 SDKVerC=7.0.3.1"},
        {"/api/ETLoadFailed", ad + "ErrorType=233"},
        {"/api/ETShow", ad + "RuleId=41"},
        {"/api/ETShowError", ad + "Error=broken"},
        {"/api/ETClick", ad + "RuleId=42"},
        {"/api/ETReward",
         "AdNetworkId=3 AdPriceLevel=2 KibuAdId=ad BundleVer=77 AdTypeId=2 T=250000 SDKVerC=7.0.3.1 "
         "RuleId=43 RewardIgnore=1 Tag=coins"},
        {"/report",
         "SDKVerC=7.0.3.1 OSV=14 Make=Kibu Model=Desktop BundleVer=77 Details=U_SDK: A&B: Run: !!! Report=7: "
         "x$y$z T=250000"},
        {"/user/login", "SDKVerC=7.0.3.1 Email=a@b.c Password=secret UserID=user"},
        {"/user/logout", "SDKVerC=7.0.3.1 Email=a@b.c UserID=user"},
        {"/user/delete", "SDKVerC=7.0.3.1 Email=a@b.c UserID=user"},
    };
    const std::vector<ServerRequest> arrived = server.Requests();
    // Together with the search by path below, the count shows that nothing else was sent.
    EXPECT_THAT(arrived, SizeIs(std::size(expected)));
    for (const auto& [path, form] : expected) {
        // Looks each request up by its path, so the test does not depend on the order of arrival,
        // just on that of the fields.
        const auto request = std::ranges::find(arrived, path, &ServerRequest::path);
        // Must end the test, as the lines below read through the iterator.
        ASSERT_NE(request, arrived.end()) << path;
        EXPECT_EQ(FormOf(*request), "Bundle=com.test.app GAID=device GaidType=2 OSint=0 " + form) << path;
        EXPECT_EQ(request->query, "id=4&token=" + server.Tokens().account) << path;
        // Just the two commands that fetch larger replies ask for compression.
        EXPECT_EQ(request->Header("Accept-Encoding"), path == "/api/init" || path == "/api/gs" ? "gzip" : "")
            << path;
    }
}

TEST_F(Requests, AgeAndGenderGoOnlyFromAppsThatAreNotForChildren) {
    MakeRoot(R"("me_contentRating": "_TEEN")");
    Start();
    Net().RavixScenarioGet(nullptr, kKind, false);
    Settle();
    // With the default root the same form ends at ResetQueue=0, as the test above shows; the
    // rating is what adds the two fields.
    EXPECT_THAT(FormOf(server.Requests("/gs").at(0)), testing::EndsWith("ResetQueue=0 YOB=0 Gender=O"));
}

TEST_F(Requests, HandshakeIsBareAndAlwaysAnswered) {
    MakeRoot();
    server.Script("/hs", R"({"Hash":"abc"})");
    // A static call with a component as its host: this test makes a root but builds no services.
    NetRequest::HandsHakes(Keep(), host);
    Settle();
    // From here on the server refuses, yet the callback must still come, with an empty text.
    server.Fail("/hs");
    NetRequest::HandsHakes(Keep(), host);
    Settle();

    const ServerRequest request = server.Requests("/api/hs").at(0);
    // One comparison for four things: the query, the form and the encoding header must all be
    // empty, or more than the method would be left.
    EXPECT_EQ(request.method + request.query + FormOf(request) + request.Header("Accept-Encoding"), "POST");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    ASSERT_THAT(replies, SizeIs(2));
    EXPECT_EQ(THandsHakes::Parse(replies[0].first), "abc");
    EXPECT_EQ(replies[1].first, "");
}

TEST_F(Requests, AFailedConfigurationAsksTheMirrorOnceAndAlwaysCallsBack) {
    MakeRoot(R"("me_storeType": "_HUAWEI")");
    Start();
    // Keeps the stalled server, the last of the faults, from holding up the test.
    Http::SetTimeout(0.5f);
    const std::string packed = Gzip::Compress(server.Configuration());
    // Six ways to fail: an error, rubbish, two kinds of empty answer, compressed data cut in half,
    // and silence. The client must treat them alike.
    const std::function<void(std::string_view)> faults[] = {
        [&](auto path) { server.Fail(path); },
        [&](auto path) { server.AnswerRubbish(path); },
        [&](auto path) { server.Script(path, ""); },
        [&](auto path) { server.ScriptBytes(path, ""); },
        [&](auto path) { server.ScriptBytes(path, packed.substr(0, packed.size() / 2)); },
        [&](auto path) { server.Stall(path); },
    };
    const NetExtra kind = kKind;
    for (const auto& fault : faults) {
        // The distance from the start of the array is the index of the fault, which the message
        // shows on a failure.
        SCOPED_TRACE(&fault - faults);
        // The fault of the round before must go before the new one is set, and its requests and
        // replies would spoil the counts below.
        server.Restore();
        server.ClearRequests();
        replies.clear();
        // Only the main address fails, so the first answer can come from the mirror.
        fault("/api/init");
        Net().RavixInit(Keep(), kKind, "", false, "");
        Settle();
        // An empty path matches every request, so now the mirror fails as well, and so does the
        // scenario request.
        fault("");
        Net().RavixInit(Keep(), kKind, "", false, "");
        Net().RavixScenarioGet(Keep(), kKind, false);
        Settle();

        // One callback for each call: the mirror's configuration, then two empty texts. Each keeps
        // the kind it was asked for, by which the caller recognises it.
        EXPECT_THAT(replies, ElementsAre(Pair(server.Configuration(), kind), Pair("", kind), Pair("", kind)));
        const std::vector<ServerRequest> mirror = server.Requests(StandinServer::kMirror);
        // Two failing configurations make two visits to the mirror. The failing scenario request
        // makes none.
        ASSERT_THAT(mirror, SizeIs(2));
        // The mirror gets a plain GET without a query. The 1 is the number of _HUAWEI, and the 4
        // matches the id in the queries of the other requests.
        EXPECT_EQ(mirror[0].method + " " + mirror[0].path + mirror[0].query, "GET /stat/init/1/4");
    }
}

// The failing click stays at the head, and what is sent after it waits behind it.
TEST_F(Requests, AFailingHeadIsSentAgainAndHoldsAQueueOfLimitedLength) {
    Start();
    server.Fail("/ETClick");
    Net().SendEventClick(kNetwork, kKind, 0, 0, "");
    Texts kept;
    for (int rule = 1; rule < 240; ++rule) {
        Net().SendEventShowing(kNetwork, kKind, 0, rule, "");
        // The click and the rules 1 to 232 are kept, 233 requests together. Rules 233 to 239 and
        // the crash report after them find the queue full and are dropped.
        if (rule < 233) {
            kept.push_back(std::to_string(rule));
        }
    }
    Net().CrashError("Dropped", "Too", "", "");
    // The second try comes between 8.8 and 9.1 seconds after the first; these two runs stand on
    // either side of it.
    Run(8.8f);
    EXPECT_THAT(server.Requests(), SizeIs(1));
    Run(0.3f);
    EXPECT_THAT(server.Requests(), SizeIs(2));

    server.Restore();
    Run(14);
    // Two failed tries and the one that went through. After it the waiting requests leave in their
    // order, without gaps up to 232.
    EXPECT_THAT(server.Requests("/ETClick"), SizeIs(3));
    EXPECT_EQ(Arrived("/ETShow", "RuleId"), kept);
    // With the queue empty again a report is taken. It is the only one to arrive, so "Dropped" was
    // really lost and not just late.
    Net().CrashError("Class", "Method", "", "message");
    EXPECT_THAT(TakeReports(), ElementsAre("U_SDK: Class: Method: ??? | message"));
}

TEST_F(Requests, TheQueueWaitsForASessionReport) {
    Start();
    server.Fail("/session");
    Net().SendSessionTime(13);
    // Waits behind the session report, so it does not arrive while that report has failed.
    Net().SendEventClick(kNetwork, kKind, 0, 1, "");
    Run(20);
    EXPECT_THAT(server.Requests(), SizeIs(1))
        << "a failed report is not repeated and does not start the queue";

    server.Restore();
    Net().SendSessionTime(26);
    Settle();
    // An empty path selects every request. The last entry is empty because the click has no such
    // field, which also shows that it left after the second session report.
    EXPECT_THAT(Arrived("", "TimerSec"), ElementsAre("13", "26", ""));
    EXPECT_THAT(Arrived("/ETClick", "RuleId"), ElementsAre("1"));
}

TEST_F(Requests, OnlyAnInstallReportThatWentThroughEndsTheFirstStart) {
    Start();
    // Without a path every request fails.
    server.Fail();
    Net().OnInstallRefferer("");
    Settle();
    EXPECT_TRUE(IdbLocal::_this->_firstStart());
    server.Restore();
    Net().OnInstallRefferer("");
    Settle();
    // The flag is read after a restart, so this checks what was stored and not just what is in
    // memory.
    RestartEngine();
    Start();
    EXPECT_FALSE(IdbLocal::_this->_firstStart());
}

TEST_F(Requests, WithoutAClientIdTheLastOneHoldsOrElseItIsReported) {
    // Start() would already give the plugin's answer; here the test gives it by hand, without an
    // id.
    CreateServices();
    IDevInfoW::_thisW->OnCreate(1, "", "14", "77");
    EXPECT_THAT(TakeReports(), ElementsAre("U_SDK: DevInfo: OnCreate: ??? | 401: _clientId.Length = 0"));
    // The report has no GAID field and carries OSV=-987 instead of the 14 passed in, so it
    // describes the device as it was before this call took effect.
    EXPECT_THAT(FormOf(server.Requests().at(0)),
                StartsWith("Bundle=com.test.app GaidType=0 OSint=0 SDKVerC=7.0.3.1 OSV=-987 "));

    // Stores an id first. After the restart an empty one falls back on it, and nothing is
    // reported.
    IDevInfoW::_thisW->OnCreate(1, "abc", "14", "77");
    RestartEngine();
    CreateServices();
    IDevInfoW::_thisW->OnCreate(1, "", "14", "77");
    EXPECT_EQ(IDevInfo::_this->_CLIENT_ID(), "abc");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Requests, APictureComesAsATextureOrAsNone) {
    Start();
    server.ScriptBytes("/good.png", Image::Filled(6, 4, {1, 0, 0, 1}).EncodePng());
    server.AnswerRubbish("/bad.png");
    const Pending<TexturePtr> good = Net().LoadTexture(server.Addresses().images + "good.png");
    const Pending<TexturePtr> bad = Net().LoadTexture(server.Addresses().images + "bad.png");
    // Nothing was scripted for this path, so it covers a picture that the server does not have.
    const Pending<TexturePtr> missing = Net().LoadTexture(server.Addresses().images + "missing.png");
    // The pending results are read only after this, when all three downloads have ended.
    Settle();
    // Must end the test if there is no texture, as the next line reads from it.
    ASSERT_NE(*good, nullptr);
    EXPECT_EQ((*good)->Width(), 6);
    EXPECT_EQ(*bad, nullptr);
    EXPECT_EQ(*missing, nullptr);
}

TEST_F(Requests, AtMostFourPicturesAreOnTheirWayAtOnce) {
    Start();
    // The pictures never come, so only the timeout frees a place for the next one. It is short so
    // that the test can wait for two rounds.
    Http::SetTimeout(0.2f);
    server.Stall("/slow.png");
    std::vector<Pending<TexturePtr>> pictures;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(Net().LoadTexture(server.Addresses().images + "slow.png"));
    }
    ASSERT_TRUE(server.WaitForRequests("/slow.png", 4));
    // Waits 100 ms for a fifth request, less than the timeout of 200 ms, so that a place freed by
    // a timeout is not taken for a broken limit.
    EXPECT_FALSE(server.WaitForRequests("/slow.png", 5, std::chrono::milliseconds(100)));
    EXPECT_THAT(server.Requests("/slow.png"), SizeIs(4));
    Settle();
    // The two that waited were sent once places came free. Settle() lasts 0.5 seconds, enough for
    // two rounds of 0.2.
    EXPECT_THAT(server.Requests("/slow.png"), SizeIs(6));
    for (const Pending<TexturePtr>& picture : pictures) {
        EXPECT_EQ(*picture, nullptr);
    }
}

TEST_F(Requests, NoLogOrReportHoldsATokenOrAPassword) {
    Start();
    const auto logIn = [&] {
        Net().AuthLogIn("a@b.c", "secret-word", "user", Keep());
        Settle();
        // Parses the reply as the game would, since the parser too may log or report. Needs the
        // Settle() before it, or there would be no reply yet.
        TAuth::Parse(replies.back().first);
    };
    logIn();
    const std::string userToken = IDevInfo::_this->_FIREBASE_TOKEN();
    // A real token in JSON that breaks off, which tempts the parser to quote the text in its
    // report.
    server.Script("/login", R"({"token":")" + userToken);
    logIn();
    server.Fail("/login");
    logIn();
    // The id does not fit the token, so the server refuses. The address itself holds the token,
    // and the log must not repeat it.
    Http::Post(server.Addresses().auth + "/user/logout?id=9&token=" + server.Tokens().account,
               {{"Password", "secret-word"}}, nullptr);
    // Taken before the server stops, as reports arrive there.
    const Texts reports = TakeReports();
    // The last login meets no server at all, which is logged differently from a refusal.
    server.Stop();
    logIn();
    const std::string told = testing::PrintToString(log.Lines()) + testing::PrintToString(reports);

    // The flag tells whether an answer came, not whether it could be read: the broken JSON still
    // counts as true.
    EXPECT_THAT(replies, ElementsAre(Pair(_, NetExtra(true)), Pair(_, NetExtra(true)),
                                     Pair("", NetExtra(false)), Pair("", NetExtra(false))));
    EXPECT_THAT(reports, SizeIs(2));
    // Shows that the refusal really is in the collected text, so the search for secrets below does
    // not pass on an empty one.
    EXPECT_THAT(told, HasSubstr("wrong access token"));
    for (const std::string& secret : {std::string("secret-word"), userToken, server.Tokens().account}) {
        EXPECT_THAT(told, testing::Not(HasSubstr(secret)));
    }
}

class EventBatches : public ClientTest {
protected:
    void SetUp() override {
        Start();
        Net().SetEventsUID("", nullptr);
    }

    /// Stops in the frame in which the next batch leaves, and gives its events' names.
    Texts NextBatch() {
        // Counted before any frame runs, so that the batch to come is the one waited for and not
        // an earlier one.
        const std::size_t count = server.Requests("/events").size() + 1;
        // Shared because the handler stays registered after this method has returned; a reference
        // to a local variable would then dangle.
        const auto started = std::make_shared<bool>();
        Http::AnyStarted().Add([started](const std::string& path) { *started |= path.ends_with("/events"); });
        Texts names;
        // A little longer than the pause between batches, which the next test shows to be over 5.4
        // seconds. If none leaves, the list stays empty and the caller's comparison fails.
        if (RunUntil([&] { return *started; }, 5.6f) && server.WaitForRequests("/events", count)) {
            for (const Json& event : Json::Parse(Arrived("/events", "D").back()).Items()) {
                names.push_back(event["U0"].AsString());
            }
        }
        return names;
    }

    static void Add(const std::string& name) { Net().AddEvents(name, "", "", 0); }
};

/// Writes numbers as many European locales do, "100.000,5", while it lives.
class CommaDecimals {
public:
    // The locale takes ownership of the facet and deletes it with its last copy. global() returns
    // the locale that was in force, which is kept for the destructor.
    CommaDecimals() : _before(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~CommaDecimals() { std::locale::global(_before); }
    // A copy would put the old locale back while the first object still needs its own.
    CommaDecimals(const CommaDecimals&) = delete;
    CommaDecimals& operator=(const CommaDecimals&) = delete;

private:
    struct Punctuation final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits; the character's value counts, not the digit "3".
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale _before;
};

// The comma locale is in force while the numbers are written: 2.5 must not become "2,5", nor
// 100000 "100.000", as either would change the text the server reads.
TEST_F(EventBatches, EventsLeaveTogetherAsValidJson) {
    const CommaDecimals locale;
    bool isActive = false;
    // The answer comes inside the call, so the reference to the local variable is enough.
    Net().SetEventsUID("late", [&](bool answer) { isActive = answer; });
    EXPECT_TRUE(isActive);
    Net().AddEvents("say \"hi\"", "a\\b", "\n", 2.5f);
    Net().AddEvents("two", "", "", 100000);
    // Ends just before the batch is due. Both events must still be waiting, to leave together
    // later.
    Run(5.4f);
    EXPECT_THAT(server.Requests(), IsEmpty());
    Run(12);

    // Twelve more seconds have room for further batches, but an empty list sends none.
    ASSERT_THAT(server.Requests(), SizeIs(1));
    const ServerRequest batch = server.Requests()[0];
    // Either of two hosts may be used, and unlike the other commands this one has no query, so no
    // token either.
    EXPECT_THAT(batch.path + batch.query, testing::MatchesRegex("/host0[12]/api/events"));
    EXPECT_EQ(FormOf(batch),
              "Bundle=com.test.app GAID=device GaidType=2 OSint=0 BundleVer=77 Uid=0 "
              R"(D=[{"U0":"say \"hi\"","U1":"a\\b","U2":"\n","U3":"2.5","T":1800000000000},)"
              R"({"U0":"two","U1":"","U2":"","U3":"100000","T":1800000000000}])");
}

TEST_F(EventBatches, OnlyWhatTheServerTookOfTheBatchIsRemoved) {
    Add("a");
    Add("b");
    // A failed batch keeps its events: the same two names lead the next one.
    server.Fail("/events");
    EXPECT_THAT(NextBatch(), ElementsAre("a", "b"));
    Settle();

    const std::pair<const char*, const char*> refusals[] = {
        {"<html>", "U_SDK: TEvents: Parse: ??? | 401: "},
        {R"({"Result":-1})", "U_SDK: NetBase: OnReceiveSendEvents: ??? | 402: "},
    };
    for (const auto& [reply, report] : refusals) {
        server.Script("/events", reply);
        EXPECT_THAT(NextBatch(), ElementsAre("a", "b"));
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith(report)));
    }

    // Three is more than the two events sent, so the answer is refused and nothing is removed.
    server.Script("/events", R"({"Result":3})");
    EXPECT_THAT(NextBatch(), ElementsAre("a", "b"));
    // Added after the batch left but before its answer is handled. The list now has three events,
    // so a client that compared the 3 with the list instead of the batch would accept it and lose
    // this unsent event.
    Add("unsent");
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("402: ")));

    // One event was taken, so just the first is removed and the other two leave again.
    server.Script("/events", R"({"Result":1})");
    EXPECT_THAT(NextBatch(), ElementsAre("a", "b", "unsent"));
    EXPECT_THAT(NextBatch(), ElementsAre("b", "unsent"));
}

TEST_F(EventBatches, AFullListDropsAndReports) {
    for (int i = 0; i < 256; ++i) {
        Add(std::to_string(i));
    }
    // The list holds 255 events. The 256th, named "255", is dropped, and the report tells of it
    // once.
    EXPECT_THAT(TakeReports(), ElementsAre("U_SDK: NetRequest: AdddEvent: ??? | ml_events.Count > 255: "));
    const Texts batch = NextBatch();
    ASSERT_THAT(batch, SizeIs(255));
    EXPECT_EQ(batch.back(), "254");
}

}  // namespace
}  // namespace kibu
