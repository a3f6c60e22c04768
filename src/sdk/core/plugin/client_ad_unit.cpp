/*
 * Drives one ad of a plugin network through a plugin object whose class is chosen at run time. The
 * constructor makes only the callback proxy; a Create call then makes the object, and the other
 * methods forward to it. Until then mc_sdk is null and those methods dereference it unchecked, so
 * the Create call must come first. Events return through the proxy to OnPluginCall and on to the
 * listener.
 */
#include "sdk/core/plugin/client_ad_unit.h"

#include "sdk/api/vidu_zev.h"

namespace kibu {

ClientAdUnitType::ClientAdUnitType(IOnClientAdUnit& listener)
    : mi_onClientAdUnit(listener),
      _proxy(std::make_shared<BridgeProxy>("com.viduzev.kibuplugin.exampleNetworks.IOnClientAdUnit",
                                           BridgeProxy::Handler(this, &ClientAdUnitType::OnPluginCall))) {}

// Only a banner takes a gravity at creation, read from the current settings at that moment;
// SetGravity passes on later changes.
IClientAdUnit& ClientAdUnitType::CreateBanner(EAdNetworkType::E network) {
    return Create("ExampleBanner", network,
                  {_proxy, static_cast<int>(IViduZevGet::_thisAdsGet->_eBannerGravity())});
}

IClientAdUnit& ClientAdUnitType::CreateInterstitial(EAdNetworkType::E network) {
    return Create("ExampleInterstitial", network, {_proxy});
}

IClientAdUnit& ClientAdUnitType::CreateReward(EAdNetworkType::E network) {
    return Create("ExampleReward", network, {_proxy});
}

// The class name is the package, the kind and the network's member name in a row: "ExampleReward"
// with a member called Abc gives a class ending in ExampleRewardAbc. Renaming a network member
// therefore changes which class is looked up. A second call replaces mc_sdk but reuses the same
// proxy.
IClientAdUnit& ClientAdUnitType::Create(const std::string& kind, EAdNetworkType::E network,
                                        const BridgeArguments& arguments) {
    const std::string className = "com.viduzev.kibuplugin.exampleNetworks." + kind +
                                  std::string(EAdNetworkType::GetMemberName(network));
    mc_sdk = IObjectBridge::Current().New(className, arguments);
    return *this;
}

void ClientAdUnitType::SetGravity(EGravity gravity) {
    mc_sdk->Call("SetGravity", {static_cast<int>(gravity)});
}

void ClientAdUnitType::Load(const std::string& adUnitId) { mc_sdk->Call("Load", {adUnitId}); }

// The time is ignored, as the plugin's Show takes no argument.
void ClientAdUnitType::Show(int /*time*/) { mc_sdk->Call("Show"); }

void ClientAdUnitType::Hide() { mc_sdk->Call("Hide"); }

void ClientAdUnitType::SetPause(bool isPause) { mc_sdk->Call("SetPause", {isPause}); }

void ClientAdUnitType::Destroy() { mc_sdk->Call("Destroy"); }

void ClientAdUnitType::OnPluginCall(const std::string& method, const BridgeArguments& arguments) {
    if (method == "OnLoaded") {
        mi_onClientAdUnit.OnLoaded();
    } else if (method == "OnFailedToLoad") {
        // The one event with arguments: the error code first, then the message.
        mi_onClientAdUnit.OnFailedToLoad(BridgeArgument<int>(arguments, 0),
                                         BridgeArgument<std::string>(arguments, 1));
    } else if (method == "OnShowing") {
        mi_onClientAdUnit.OnShowing();
    } else if (method == "OnClicked") {
        mi_onClientAdUnit.OnClicked();
    } else if (method == "OnClosed") {
        mi_onClientAdUnit.OnClosed();
    } else if (method == "OnDestroy") {
        mi_onClientAdUnit.OnDestroy();
    } else if (method == "OnRewarded") {
        mi_onClientAdUnit.OnRewarded();
    } else {
        throw BridgeError("no such callback");
    }
}

}  // namespace kibu
