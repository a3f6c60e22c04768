// The callbacks that cross from the kit to the game and between the kit's parts. Tie each to its owner: the
// kit outlives every scene.
#pragma once

#include <string>

#include "platform/scene/callback.h"
#include "sdk/api/ad_enums.h"
#include "sdk/api/enums.h"

namespace kibu {

using DL_OnDone = Callback<>;
/// Gets the step that continues once it has done its own work.
using DL_OnDoneOnDone = Callback<DL_OnDone>;
using DL_OnResult = Callback<EKibuResult>;
using DL_OnButtonResponce = Callback<EButtonResponse>;
/// Gets the step that takes the user's answer.
using DL_OnDoneDL_OnButtonResponce = Callback<DL_OnButtonResponce>;
using DL_OnInterstitialClosed = Callback<EAdUnitStatus>;
/// Whether the reward was earned, and the request's key and value.
using DL_OnRewardFinished = Callback<bool, const std::string&, const std::string&>;
using DL_OnRateAppResult = Callback<ERateAppResult>;

/// What the kit knows of the device and the build.
struct KibuData {
    std::string clientId;
    int clientType = 0;
    std::string storeType;
    std::string operatingSystemVersion;
    std::string packageName;
    std::string bundleCode;
    std::string deviceLanguage;
    EStoreType eStoreType = EStoreType::_GOOGLE_PLAY;
};
using DL_OnGetData = Callback<const KibuData&>;

}  // namespace kibu
