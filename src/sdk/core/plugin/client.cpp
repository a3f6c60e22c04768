/*
 * Forwards requests to the plugin's client object and hands its callbacks to a listener. The
 * constructor creates a proxy and passes it to the new plugin object; after that each request is a
 * call by method name on that object. Answers come back through the proxy into OnPluginCall, which
 * picks the listener method by name. Only the two banner heights are returned directly. Method
 * names, argument order and argument types must match the plugin's, as the C++ compiler cannot
 * check them.
 */
#include "sdk/core/plugin/client.h"

#include "platform/render/screen.h"

namespace kibu {
namespace {

// Turns pixels into a fraction of the screen's height: 150 pixels on a screen 1500 high give 0.1.
// The height must not be zero.
float AsShareOfScreen(const BridgeValue& pixels) {
    return BridgeCast<float>(pixels) / static_cast<float>(Screen::Height());
}

}  // namespace

Client::Client(IOnKSDK& listener, bool isTesting, int contentRating) : mi_onKSDK(listener) {
    IObjectBridge& bridge = IObjectBridge::Current();
    // Made before the plugin object because it is one of that object's constructor arguments. The
    // client keeps no pointer to it.
    const auto proxy = std::make_shared<BridgeProxy>("com.viduzev.kibuplugin.IOnClient",
                                                     BridgeProxy::Handler(this, &Client::OnPluginCall));
    mc_sdkAds = bridge.New("com.viduzev.kibuplugin.ClientSDK",
                           {bridge.CurrentActivity(), proxy, isTesting, contentRating});
}

void Client::ChangeOrientation(int screenOrientation) {
    mc_sdkAds->Call("ChangeOrientation", {screenOrientation});
}

void Client::GetClientID() { mc_sdkAds->Call("GetClientID"); }

void Client::CheckAppUpdate(const std::string& packageName, int appID) {
    mc_sdkAds->Call("CheckAppUpdate", {packageName, appID});
}

// The method is looked up by this exact text, so the spelling has to stay equal to the plugin's.
void Client::GetInstallRefferer(int storeType) { mc_sdkAds->Call("GetInstallRefferer", {storeType}); }

void Client::SetContentRating(int contentRating) { mc_sdkAds->Call("SetContentRating", {contentRating}); }

void Client::AddNetworkInit(int adNetworkType, const std::string& appId) {
    mc_sdkAds->Call("AddNetworkInit", {adNetworkType, appId});
}

float Client::BannerGetHeight() { return AsShareOfScreen(mc_sdkAds->Call("BannerGetHeight")); }

float Client::BannerGetHeightExtra(EGravity gravity) {
    // The gravity crosses as its number, so renumbering EGravity changes what the plugin receives.
    return AsShareOfScreen(mc_sdkAds->Call("BannerGetHeightExtra", {static_cast<int>(gravity)}));
}

void Client::SharedLink(const std::string& title, const std::string& link) {
    mc_sdkAds->Call("SharedLink", {title, link});
}

void Client::SharedImage(const std::string& titleOrUrl, const std::string& imageName,
                         const std::string& imageType) {
    mc_sdkAds->Call("SharedImage", {titleOrUrl, imageName, imageType});
}

void Client::CheckPermissionCamera() { mc_sdkAds->Call("CheckPermissionCamera"); }

void Client::AppQuit() { mc_sdkAds->Call("AppQuit"); }

void Client::OnPluginCall(const std::string& method, const BridgeArguments& arguments) {
    // Both helpers read an argument only when a branch asks for it, so a callback with one
    // argument never touches the later positions.
    const auto number = [&](std::size_t index) { return BridgeArgument<int>(arguments, index); };
    const auto text = [&](std::size_t index) { return BridgeArgument<std::string>(arguments, index); };
    if (method == "OnChangeOrientation") {
        mi_onKSDK.OnChangeOrientation(number(0));
    } else if (method == "OnGetClientID") {
        mi_onKSDK.OnGetClientID(number(0), text(1), text(2), text(3));
    } else if (method == "OnCheckAppUpdate") {
        mi_onKSDK.OnCheckAppUpdate(number(0), text(1));
    } else if (method == "OnGetInstallRefferer") {
        mi_onKSDK.OnGetInstallRefferer(text(0));
    } else if (method == "OnAddNetworkInit") {
        mi_onKSDK.OnAddNetworkInit(number(0), BridgeArgument<bool>(arguments, 1), text(2));
    } else if (method == "OnCheckPermissionCamera") {
        mi_onKSDK.OnCheckPermissionCamera(number(0));
    } else if (method == "OnCrashReport") {
        mi_onKSDK.OnCrashReport(text(0), text(1));
    } else {
        // A name that matches no branch raises an error instead of being dropped, so a new plugin
        // callback needs a branch here too.
        throw BridgeError("no such callback");
    }
}

}  // namespace kibu
