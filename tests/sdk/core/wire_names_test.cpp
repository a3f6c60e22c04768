// The texts that the kit sends and stores, held against the servers' and the plugin's spelling. A rename in
// the code must not change any of them.
#include <gtest/gtest.h>

#include <string>

#include "sdk/api/ad_enums.h"
#include "sdk/api/enums.h"
#include "sdk/core/protocol.h"

namespace kibu {
namespace {

// One row of a table: the number that is sent, the name of the member in the code, and the text
// for the outside. Tables of kinds without such a text leave it empty.
struct Named {
    int value;
    std::string member;
    std::string text;
};

TEST(WireNamesTest, AdKindsKeepTheirNumbersMembersAndTexts) {
    // The numbers are not a plain sequence: -2 and -99 stand apart from 0 to 4, so a member's
    // position in the list cannot serve as its number.
    const Named kinds[]{
        {-2, "_SELECT", "SELECT"}, {0, "_BANNER", "Banner"},    {1, "_INTERSTITIAL", "Interstitial"},
        {2, "_REWARD", "Reward"},  {3, "_GAME_TOP", "gametop"}, {4, "_GAME_LIST", "gamelist"},
        {-99, "_ERROR", "Error"}};
    for (const Named& kind : kinds) {
        // Goes from number to member and back again, so a mistake in either direction is noticed,
        // then compares both texts.
        const EAdUnitType::E member = EAdUnitType::GetName(kind.value);
        EXPECT_EQ(EAdUnitType::GetIndex(member), kind.value);
        EXPECT_EQ(EAdUnitType::GetMemberName(member), kind.member);
        EXPECT_EQ(EAdUnitType::GetString(member), kind.text);
    }
    // Numbers next to the valid ones, and -1 from the gap between -2 and 0. Each must become
    // _ERROR.
    for (const int stranger : {-3, -1, 5, 99}) {
        EXPECT_EQ(EAdUnitType::GetName(stranger), EAdUnitType::_ERROR) << stranger;
        // The cast makes a value that no member has. The lookup must answer it with a name and not
        // read past the end of a table.
        EXPECT_EQ(EAdUnitType::GetMemberName(static_cast<EAdUnitType::E>(stranger)), "_ERROR");
    }
}

TEST(WireNamesTest, AdNetworksKeepTheirNumbersMembersAndTexts) {
    // The texts do not follow from the member names: _CROSS_PROMOTION is "kibucrosspromotion" and
    // _IRON_SOURCE has no separator. The error text is in lower case here, but "Error" among the
    // kinds of advert.
    const Named networks[]{{0, "_CROSS_PROMOTION", "kibucrosspromotion"},
                           {1, "_EXCHANGE", "kibuexchange"},
                           {2, "_KIBU_ADVERTISING", "kibuadvertising"},
                           {3, "_ADMOB", "admob"},
                           {4, "_FACEBOOK", "facebook"},
                           {5, "_NETWORK5", "network5"},
                           {6, "_HUADS", "huads"},
                           {7, "_APPLOVIN", "applovin"},
                           {8, "_IRON_SOURCE", "ironsource"},
                           {9, "_GAME_OFFERS", "gameoffers"},
                           {10, "_KIDOZ", "kidoz"},
                           {-99, "_ERROR", "error"}};
    // The same round trip as for the kinds of advert: number, member, number, then both texts.
    for (const Named& network : networks) {
        const EAdNetworkType::E member = EAdNetworkType::GetName(network.value);
        EXPECT_EQ(EAdNetworkType::GetIndex(member), network.value);
        EXPECT_EQ(EAdNetworkType::GetMemberName(member), network.member);
        EXPECT_EQ(EAdNetworkType::GetString(member), network.text);
    }
    // -1 and 11 lie just outside the range from 0 to 10, where a wrong bound would show first; 64
    // lies well beyond it.
    for (const int stranger : {-1, 11, 64}) {
        EXPECT_EQ(EAdNetworkType::GetName(stranger), EAdNetworkType::_ERROR) << stranger;
        EXPECT_EQ(EAdNetworkType::GetMemberName(static_cast<EAdNetworkType::E>(stranger)), "_ERROR");
    }
}

TEST(WireNamesTest, StoresKeepTheirNumbersAndMembers) {
    // The number of the store is also part of addresses, such as "store1/" for _HUAWEI, so a new
    // order of the members would send the client to other folders.
    const Named stores[]{{0, "_GOOGLE_PLAY", ""},
                         {1, "_HUAWEI", ""},
                         {2, "_APPLE", ""},
                         {3, "_AMAZON", ""},
                         {4, "_APTOIDE", ""}};
    for (const Named& store : stores) {
        EXPECT_EQ(EnumName(static_cast<EStoreType>(store.value)), store.member);
    }
    // The first number after the last store. This enum has no error member, so the name is empty.
    EXPECT_EQ(EnumName(static_cast<EStoreType>(5)), "");
}

TEST(WireNamesTest, CommandsKeepTheirPaths) {
    // The numbers jump from 6 to 12. A number without a path gives an empty text: 3 among the
    // commands, 7 in the gap and 23 after the end.
    const std::pair<int, std::string> paths[]{{0, "/hs"},
                                              {1, "/init"},
                                              {2, "/gs"},
                                              {3, ""},
                                              {4, "/session"},
                                              {5, "/install"},
                                              {6, "/ETRateApp"},
                                              {12, "/ETAdLoaded"},
                                              {13, "/ETLoadFailed"},
                                              {14, "/ETShow"},
                                              {15, "/ETShowError"},
                                              {16, "/ETClick"},
                                              {17, "/ETReward"},
                                              {18, "/report"},
                                              {19, "/events"},
                                              {20, "/user/login"},
                                              {21, "/user/logout"},
                                              {22, "/user/delete"},
                                              {7, ""},
                                              {23, ""}};
    for (const auto& [command, path] : paths) {
        // The cast lets the table hold plain numbers, including those that no command has. The
        // number is printed on a failure, as several rows share the empty path.
        EXPECT_EQ(Commands::GetValue(static_cast<Commands::E>(command)), path) << command;
    }
}

}  // namespace
}  // namespace kibu
