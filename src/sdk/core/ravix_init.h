// The settings in an ad configuration. Members are named as on the wire.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/api/catalogue.h"
#include "sdk/core/replies.h"

namespace kibu {

struct TRavix_Init {
    struct TGlobalSetting {
        int SessionPeriod = 0;
        // An empty domain keeps the stored one.
        std::string RD;  // clicks
        std::string P;   // pictures
        std::string V;   // videos

        void Apply() const;
    };

    struct TFakeSetting {
        int CR = 0;  // content rating
        int K = 0;   // kids mode
        int U = 0;   // check for an app update

        void Apply() const;
    };

    struct TAdmobShortDescription {
        std::string ID;  // ad unit
        std::string N;   // name
        int PL = 0;      // price level
    };

    struct TAdmobData {
        // The price levels that the ad wrappers take.
        static inline EngineStatic<int> m_adUnitPriceBanner{0};
        static inline EngineStatic<int> m_adUnitPriceInter{0};
        static inline EngineStatic<int> m_adUnitPriceReward{0};

        int A = 0;                              // ad kind
        std::vector<TAdmobShortDescription> B;  // only the first is used

        void Apply() const;
    };

    using TGameOfferCategory = kibu::TGameOfferCategory;

    std::optional<TGlobalSetting> G;
    std::optional<TFakeSetting> C;
    std::optional<TRavix_Reward> R;
    std::optional<TRate> A;
    std::optional<std::string> E;  // the server's error text
    std::vector<TGameOfferCategory> L;
    std::vector<TAdmobData> Ab;

    /// Reads and applies a reply; false on any failure, without a crash report. A reply with an error text
    /// applies nothing and still counts as read.
    static bool Parse(const std::string& json);
    /// Stops with false at the first absent section; those before it stay applied.
    bool Apply() const;
};

}  // namespace kibu
