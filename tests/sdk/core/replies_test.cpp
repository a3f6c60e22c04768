// What the servers' replies change, and the store that keeps it.
#include "sdk/api/dialogs.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/core/client_test.h"
#include "sdk/core/db_local.h"
#include "sdk/core/dev_info.h"
#include "sdk/core/platform.h"
#include "sdk/core/ravix_init.h"
#include "sdk/core/ravix_scenario.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// A reply with every block the parser looks for. The values are picked so that each one shows up
// in a check: 102 is the first of two app ids, and the first advert id has ten characters while
// the second has nine. Replaced() changes the first match only, so the order of the blocks matters
// to the table of faults: the first "A" is the block with N and Q, not a member of "Ab".
const std::string kConfiguration =
    R"({"E":"","C":{"CR":1,"K":0,"U":5},"R":{"I":false,"D":0,"S":0,"N":0},)"
    R"("G":{"SessionPeriod":5,"RD":"","P":"p/","V":"v/"},"A":{"N":120,"Q":7},)"
    R"("Ab":[{"A":1,"B":[{"ID":"0123456789","N":"n","PL":2}]},{"A":0,"B":[{"ID":"012345678","PL":2}]},{"A":2}],)"
    R"("L":[{"cat":4,"r":3,"appid":[102,101]},{"cat":5}]})";
// Four queues whose A is 1, 2, 4 and 0. Their rules have different U values, 1 and 9, so a test
// can tell from the rule which queue it was given.
const std::string kScenario =
    R"({"Q":[{"A":1,"R":[{"U":1}]},{"A":2,"R":[{"U":9,"A":0,"L":-1,"S":30,"B":[{"Y":"ad","T":"Title"}],)"
    R"("iI":true,"iC2":6,"iS":{"H":"wide"}}]},{"A":4},{"A":0}]})";

// Works on a copy and changes the first match only. A text that does not occur makes find() give
// npos, and replace() then throws std::out_of_range, so a mistyped case fails instead of testing
// the unchanged reply.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Reads the pointer on each call instead of keeping a reference, because some tests restart the
// engine and then look at the store again.
IdbLocal& Store() { return *IdbLocal::_this; }

// One object plays all four pages that replies can reach. It registers itself as each of them when
// it is made, records the few calls the tests look at and gives the rest plain answers.
struct Pages final : Tracked, IScrollCategories, ILikeGames, IViewSettingAccount, IViewWentWrong {
    Pages() {
        IScrollCategories::_this = this;
        ILikeGames::_this = this;
        IViewSettingAccount::_this = this;
        IViewWentWrong::_this = this;
    }
    void SetData(const std::vector<TGameOfferCategory>& categories) override {
        // One entry for each call, so a test sees both how often lists were handed over and how
        // long they were.
        listSizes.push_back(categories.size());
    }
    void CreateRows() override {}
    void OnAddItemForLoad(Category::Item&) override {}
    const Material& _materialPerfectRoundedCorners() const override {
        // Static because the method returns a reference, which would dangle if it pointed to a
        // local object.
        static const Material plain;
        return plain;
    }
    float _pointLeft() const override { return 0; }
    float _pointLeftItem() const override { return 0; }
    TexturePtr _panelLike() const override { return nullptr; }
    TexturePtr _star() const override { return nullptr; }
    EMode _eMode() const override { return EMode::_LOGIN; }
    void SetCountDevices(int count) override { devices = count; }
    void SetMode_SUCCESS(const std::string&, const std::string&) override {}
    void Click() override {}
    void Show(const std::string&, DL_OnButtonResponce) override {}
    void Show(const std::string&, const std::string&, DL_OnButtonResponce) override {}
    // Presses the button at once, inside the call, so the code that waits for the user goes on
    // without further frames.
    void Show_ForFirebaseLogOut(const std::string& code, DL_OnButtonResponce answer) override {
        dialog = code;
        answer(EButtonResponse::_YES);
    }

    std::vector<std::size_t> listSizes;
    // No reply in these tests gives -1, so it means that no count has been set.
    int devices = -1;
    std::string dialog;
};

using Replies = ClientTest;

// Checks what is set straight after the parse, then restarts the engine to see which values come
// back from the store.
TEST_F(Replies, AConfigurationIsAppliedAndOutlastsTheRun) {
    Start();
    const Pages pages;
    EXPECT_TRUE(TRavix_Init::Parse(kConfiguration));
    // The three values come from the "C" block: CR 1, K 0 and U 5 arrive as 1, false and true.
    EXPECT_THAT(root.fakeParams, ElementsAre(1, false, true));
    EXPECT_EQ(TRate::_qID(), 7);
    // The reply holds just the ten digits; the "a/" in front is added on this side.
    EXPECT_EQ(Platform::GetAdUnitsData()->_admobInfo()._adUnitInterstitial(), "a/0123456789");
    EXPECT_EQ(*TRavix_Init::TAdmobData::m_adUnitPriceInter, 2);
    // Both units are sent with PL 2, but this one has an id of nine characters, so its price stays
    // 0.
    EXPECT_EQ(*TRavix_Init::TAdmobData::m_adUnitPriceBanner, 0) << "its id is too short";
    EXPECT_EQ(*FeaturedGame::_appIdOffer, 102);
    // Two calls with two categories each. The category that has no "appid" is counted too.
    EXPECT_THAT(pages.listSizes, ElementsAre(2, 2));

    RestartEngine();
    Start();
    EXPECT_FALSE(Store()._isRewardAvailable());
    // The reply asks for 5 and the store holds 10, so a short period is raised before it is kept.
    EXPECT_EQ(Store()._sessionPeriod(), 10);
    EXPECT_EQ(Store()._domenUrlClick() + Store()._domenUrlImage() + Store()._domenUrlVideo(), "store0/p/v/");
    EXPECT_TRUE(TRavix_Init::Parse(server.Configuration()));
}

// The blocks are applied in the order C, R, G, A. A missing block stops the work at its own step,
// and what was applied before it stays.
TEST_F(Replies, AFaultyConfigurationKeepsOnlyTheStepsBeforeTheFault) {
    struct Case {
        const char* from;
        const char* to;
        bool isRead;
        const char* applied;
    };
    // The last column names the applied blocks by their letters. A missing "G" gives "CR", as
    // those two steps came first. A value of the wrong type, such as "102" as text, or a number
    // too large for its field, such as 1e12, gives nothing at all even though it stands late in
    // the text: values are converted before the first step. Without "Ab", "L" or "RD" the reply
    // still counts as read.
    const Case cases[] = {
        {R"("E":"")", R"("E":"down")", true, ""},
        {R"("E")", R"("x")", false, ""},
        {R"("C")", R"("x")", false, ""},
        {R"("R")", R"("x")", false, "C"},
        {R"("G")", R"("x")", false, "CR"},
        {R"("A")", R"("x")", false, "CRG"},
        {R"("Ab")", R"("x")", true, "CRGA"},
        {R"("L")", R"("x")", true, "CRGA"},
        {R"("RD")", R"("x")", true, "CRGA"},
        {"102", R"("102")", false, ""},
        {"120", "1e12", false, ""},
    };
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.from);
        root.fakeParams.clear();
        // Puts back values that differ from those in the reply, so that each step leaves a trace:
        // the reward is available, the period is 13 and the rate id is -1. Without this, a case
        // would see what the one before it applied.
        Store().SetRewardData(-1, 0, 0);
        Store().SetSessionPeriod(13);
        TRate().Apply();
        EXPECT_EQ(TRavix_Init::Parse(Replaced(kConfiguration, test.from, test.to)), test.isRead);
        // Rebuilds the letters from the side effects. With "R" missing, fakeParams is filled but
        // the reward is still available, the period is 13 and the id is -1, which gives "C".
        EXPECT_EQ(std::string(root.fakeParams.empty() ? "" : "C") +
                      (Store()._isRewardAvailable() ? "" : "R") +
                      (Store()._sessionPeriod() == 13 ? "" : "G") + (TRate::_qID() == -1 ? "" : "A"),
                  test.applied);
    }
    // None of these replies sends a crash report, unlike the unreadable ones in the later test.
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(Replies, TheFirstRunStoresTheDefaultsOfItsStore) {
    MakeRoot(R"("me_storeType": "_HUAWEI")");
    Start();
    EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_BANNER),
              R"({"A":0,"R":[{"U":0,"A":6,"L":5,"V":0,"S":38,"P":2}]})");
    // Not every kind has default rules; for this one the store gives an empty text.
    EXPECT_EQ(Store().GetScenarioRules(EAdUnitType::_GAME_TOP), "");
    EXPECT_EQ(Store()._sessionPeriod(), 13);
    // The digit in the folder follows the store: _HUAWEI has the number 1, while the default root
    // gives "store0/" in the first test.
    EXPECT_EQ(Store()._domenUrlClick() + Store()._domenUrlVideo(), "store1/pictures/");
    EXPECT_TRUE(Store()._isRewardAvailable());
}

TEST_F(Replies, RewardLimitsCountShowsAndTime) {
    Start();
    // N is a moment in seconds, not a duration. The test clock stands at 1800000000, so 60 seconds
    // are left.
    TRavix_Reward::Parse(R"({"D":3,"S":2,"N":1800000060})");
    // This reply has no N, and the wait set by the one before it goes on.
    TRavix_Reward::Parse(R"({"I":true,"D":-1})");
    EXPECT_EQ(Store()._isRewardTimeOk(), 60);
    EXPECT_FALSE(Store()._isRewardAvailable());
    clock->Advance(60);
    Step();
    EXPECT_TRUE(Store()._isRewardAvailable());

    // The difference to the clock is -3800000000, which does not fit into 32 bits. Wrapped round
    // it would become 494967296, a wait of more than fifteen years.
    TRavix_Reward::Parse(R"({"D":3,"S":2,"N":-2000000000})");
    EXPECT_TRUE(Store()._isRewardAvailable()) << "the wait does not wrap round";
    // S has reached D, so no show is left. With S 2 of D 3 above there was still one.
    TRavix_Reward::Parse(R"({"D":3,"S":3})");
    EXPECT_FALSE(Store()._isRewardAvailable());
}

TEST_F(Replies, QueuesOfTheKindsInUseAreReadOrElseTheStoredOnes) {
    Start();
    auto queues = TRavix_Scenario::ParseScenario(EAdUnitType::_SELECT, kScenario, false);
    // Four queues go in and two come out. The first of them has the rule with U 9, so the queue
    // whose A is 1 was left out.
    ASSERT_EQ(queues.size(), 2U);
    const TRules& rule = queues[0].R.at(0);
    // The braces turn the bool into an int, as the vector can only deduce its type from elements
    // of one type.
    EXPECT_THAT((std::vector{rule.U, rule.L, rule.S, rule.iC2, int{rule.iI}}), ElementsAre(9, -1, 30, 6, 1));
    // V is absent from the button and adds nothing to the joined text.
    EXPECT_EQ(rule.B.at(0).Y + rule.B.at(0).T + rule.B.at(0).V + rule.iS.H, "adTitlewide");
    EXPECT_THAT(queues[1].R, IsEmpty());

    // A reply without queues falls back on the stored rules of the kind asked for, here two queues
    // for _REWARD.
    queues = TRavix_Scenario::ParseScenario(EAdUnitType::_REWARD, "{}", false);
    ASSERT_EQ(queues.size(), 2U);
    EXPECT_THAT((std::vector{queues[0].A, queues[0].R.at(0).A, queues[1].A, queues[1].R.at(0).S}),
                ElementsAre(0, 3, 2, 30));
    EXPECT_THAT(TRavix_Scenario::ParseScenario(EAdUnitType::_GAME_TOP, "", true), IsEmpty());
    // Both calls above come before this check, so the single report also shows that the _GAME_TOP
    // call made none. The count of 2 is the length of "{}".
    EXPECT_THAT(TakeReports(), ElementsAre(testing::AllOf(
                                   StartsWith("U_SDK: TRavix_Scenario: ParseScenario : _REWARD: ??? | 402: "),
                                   EndsWith(" :: _json.count = 2"))));
}

TEST_F(Replies, ATextTooLongToShowOrSendReadsAsAbsent) {
    Start();
    // Exactly at the limit of 2048 bytes, so it must pass; one letter more must not.
    const std::string longest(kLongestText, 'W');
    const std::string tooLong = longest + "W";
    const std::string scenario = R"({"Q":[{"A":2,"R":[{"U":9,"T":")" + longest + R"(","C":")" + tooLong +
                                 R"(","B":[{"Y":")" + tooLong + R"(","T":"Title"}]}]}]})";
    const auto queues = TRavix_Scenario::ParseScenario(EAdUnitType::_SELECT, scenario, false);
    ASSERT_EQ(queues.size(), 1U);
    const TRules& rule = queues[0].R.at(0);
    EXPECT_EQ(rule.T, longest);
    // Just the long texts are emptied. The rule, the button and the button's title stay, which is
    // why "Title" is all that the join gives.
    EXPECT_EQ(rule.C + rule.B.at(0).Y + rule.B.at(0).T, "Title");
    EXPECT_TRUE(log.Contains(R"(a text "C" of 2049 bytes is left out of a reply: more than 2048)"));

    EXPECT_TRUE(TRavix_Init::Parse(Replaced(kConfiguration, R"("P":"p/")", R"("P":")" + tooLong + R"(")")));
    // The image folder falls back to its default, while the "V" that follows in the same block is
    // still applied.
    EXPECT_EQ(Store()._domenUrlImage() + Store()._domenUrlVideo(), "pictures/v/");

    // The login token may be longer, as in the settings file.
    const std::string longestToken(kLongestToken, 't');
    EXPECT_EQ(TAuth::Parse(R"({"token":")" + longestToken + R"("})"), 1);
    EXPECT_EQ(IDevInfo::_this->_FIREBASE_TOKEN(), longestToken);
    // One byte over the limit of 8192. The login still counts as accepted and gives 1, but the
    // token reads as absent and replaces the stored one.
    EXPECT_EQ(TAuth::Parse(R"({"token":")" + longestToken + R"(t"})"), 1);
    EXPECT_EQ(IDevInfo::_this->_FIREBASE_TOKEN(), "");
    EXPECT_TRUE(log.Contains(R"(a text "token" of 8193 bytes is left out of a reply: more than 8192)"));
}

TEST_F(Replies, TheAccountServerAcceptsRefusesOrEndsTheSession) {
    struct Entry final : IKibuEntry {
        void IsKibu(DL_OnDone, const std::string&) override {}
        void NeadReset(DL_OnDoneDL_OnButtonResponce ask) override {
            // Passes on a callback that keeps the answer. It holds a bare pointer to this object,
            // which the test's shared pointer keeps alive to the end.
            ask([this](EButtonResponse given) { answer = given; });
        }
        // Optional, so that never having been asked differs from any given answer.
        std::optional<EButtonResponse> answer;
    };
    const auto entry = std::make_shared<Entry>();
    Start();
    Provide<IKibuEntry>(entry);
    Pages pages;

    EXPECT_EQ(TAuth::Parse(R"({"token":"good","gaid_count":2})"), 1);
    EXPECT_EQ(pages.devices, 2);
    // A refusal gives -2 and sets the count to 89 whatever "gaid_count" says. The "bad" token that
    // comes with it is not taken, so "good" is still in place.
    EXPECT_EQ(TAuth::Parse(R"({"error":"x","token":"bad","gaid_count":2})"), -2);
    EXPECT_EQ(pages.devices, 89);
    EXPECT_EQ(IDevInfo::_this->_FIREBASE_TOKEN(), "good");

    Net().SendSessionTime(13);
    Settle();
    EXPECT_EQ(pages.dialog, "");
    // The same report as before, now answered with an error. The count 3 reaches the page, the
    // dialog opens with its code, and the _YES that Pages gives at once ends up in the entry's
    // answer.
    server.Script("/session", R"({"error":"x","gaid_count":3})");
    Net().SendSessionTime(26);
    Settle();
    EXPECT_EQ(pages.devices, 3);
    EXPECT_EQ(pages.dialog, "6565");
    EXPECT_EQ(entry->answer, EButtonResponse::_YES);
}

TEST_F(Replies, AnUnreadableOneIsReportedInItsRecordsName) {
    Start();
    // The last body is valid JSON in which each member has a type its reader does not accept, such
    // as a fraction for D and an object for the token.
    for (const char* body : {"", "null", "[]", R"({"Hash":1,"Result":"1","D":1.5,"Q":[],"token":{}})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(THandsHakes::Parse(body), "");
        EXPECT_EQ(TEvents::Parse(body), 0);
        TRavix_Reward::Parse(body);
        TRate::Parse(body, {});
        EXPECT_EQ(TAuth::Parse(body), -1);
        TAuth::ParseSession(body);
        // The order is that of the calls above. The handshake is missing from the list because it
        // gives an empty text without a report.
        EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("U_SDK: TEvents: Parse: ??? | 401: "),
                                               StartsWith("U_SDK: TRavix_Reward: Parse: ??? | 401: "),
                                               StartsWith("U_SDK: TRate: Parse: ??? | 401: "),
                                               StartsWith("U_SDK: TAuth: Parse: ??? | 401: "),
                                               StartsWith("U_SDK: TAuth: Parse: ??? | 402: ")));
        // An unreadable limit must not take the reward away.
        EXPECT_TRUE(Store()._isRewardAvailable());
    }
}

/// The reply cut at every place, with every byte spoilt, and with every member of every wrong type.
std::vector<std::string> Damaged(const std::string& reply) {
    // A hundred thousand open brackets would exhaust the stack of a parser that recurses without a
    // depth limit.
    std::vector<std::string> bodies{std::string(100000, '[')};
    // Each position gives one cut and three spoilt copies, and each colon eight more. The reply
    // {"Result":2} has 12 characters and one colon, so it makes 1 + 48 + 8 = 57 bodies.
    for (std::size_t at = 0; at < reply.size(); ++at) {
        bodies.push_back(reply.substr(0, at));
        // A byte that UTF-8 never uses, a digit, and a quote that opens or closes a text in the
        // wrong place.
        for (const char* byte : {"\xFF", "9", "\""}) {
            bodies.push_back(std::string(reply).replace(at, 1, byte));
        }
        if (reply[at] == ':') {
            for (const char* value :
                 {"null", "true", "-2147483648", "1e99", "\"\"", "[null]", "[{}]", "{}"}) {
                // Puts the wrong value in and moves the right one to a new member, so the text
                // stays valid JSON: "Q":7 becomes "Q":null,"was":7. This needs replies whose texts
                // contain no colon.
                bodies.push_back(std::string(reply).insert(at + 1, value + std::string(R"(,"was":)")));
            }
        }
    }
    return bodies;
}

TEST_F(Replies, NoDamageGetsOutOfAParse) {
    Start();
    // The function type returns void, so parsers with different results fit into one table; the
    // lambdas fill in the arguments that do not matter here.
    const std::pair<std::string, std::function<void(const std::string&)>> kinds[] = {
        {kConfiguration, TRavix_Init::Parse},
        {kScenario, [](auto& body) { TRavix_Scenario::ParseScenario(EAdUnitType::_SELECT, body, false); }},
        {R"({"Hash":"abc"})", THandsHakes::Parse},
        {R"({"Result":2})", TEvents::Parse},
        {R"({"I":false,"D":3,"S":2,"N":5})", TRavix_Reward::Parse},
        {R"({"N":120,"Q":7})", [](auto& body) { TRate::Parse(body, {}); }},
        {R"({"error":"","token":"t","message":"","gaid_count":2})", TAuth::Parse},
        {R"({"error":"x","gaid_count":2})", TAuth::ParseSession},
    };
    for (const auto& [reply, parse] : kinds) {
        for (const std::string& body : Damaged(reply)) {
            // Stops at the first body that throws and prints it, as thousands of further failures
            // would hide it.
            ASSERT_NO_THROW(parse(body)) << body;
        }
    }
}

}  // namespace
}  // namespace kibu
