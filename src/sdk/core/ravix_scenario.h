// The ad queues of a scenario reply, of a configuration, and of the stored defaults. Members are named as on
// the wire.
#pragma once

#include <string>
#include <vector>

#include "sdk/api/ad_enums.h"

namespace kibu {

/// The creative of a house ad.
struct TBlock {
    std::string Y;  // ad id
    std::string C;  // click address
    std::string S;  // screenshot path
    std::string I;  // icon path
    std::string V;  // video path
    std::string T;  // title
    std::string D;  // description
};

/// A game's screenshot paths.
struct TRuleGameAllScreenUrl {
    std::string V;  // vertical
    std::string H;  // horizontal
    std::string S;  // square
};

struct TRules {
    int U = 0;  // rule id
    int A = 0;  // ad network
    int L = 0;  // show limit: -1 unlimited, 0 skipped
    int V = 0;  // shows already counted
    int S = 0;  // show time, in seconds
    std::vector<TBlock> B;

    // A rule of the cross-promotion queue describes one game.
    std::string Y;    // ad id
    std::string T;    // title
    std::string D;    // description
    std::string I;    // icon path
    std::string C;    // click address
    int iP = 0;       // paid
    bool iI = false;  // installed
    int iC1 = 0;      // its three categories
    int iC2 = 0;
    int iC3 = 0;
    TRuleGameAllScreenUrl iS;
    std::string iV;  // video path

    // Part of the format, without a use here.
    int P = 0;
    int R = 0;
    int iB = 0;
};

struct TQueueAdUnit {
    int A = 0;              // ad kind
    std::vector<TRules> R;  // in the order they run
};

struct TRavix_Scenario {
    std::vector<TQueueAdUnit> Q;

    /// The reply's queues of the kinds in use. An unreadable reply is reported, unless `isDefaultScenario`,
    /// and gives the stored default queues when `kind` is one that has any.
    static std::vector<TQueueAdUnit> ParseScenario(EAdUnitType::E kind, const std::string& json,
                                                   bool isDefaultScenario);
};

}  // namespace kibu
