/*
 * Answers calls over the bridge in place of the plugin, within the process. New makes an Object
 * under the short class name and keeps its listener; Object::Call passes on to Receive, which
 * records the call and hands it to the client's or the ad units' answers, and these reply to the
 * listener through Emit. Replies arrive before the call returns, so a caller must be ready for its
 * callback inside its own call.
 */
#include "standins/device/standin_plugin.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>

#include "platform/render/screen.h"
#include "platform/storage/files.h"

namespace kibu {
namespace {

constexpr std::string_view kClientClass = "com.viduzev.kibuplugin.ClientSDK";
constexpr std::string_view kAdUnitClassPrefix = "com.viduzev.kibuplugin.exampleNetworks.Example";

constexpr int kAdvertisingIdType = 1;
constexpr const char* kSystemVersion = "34";
constexpr const char* kBundleCode = "1";
constexpr const char* kReferrer = "utm_source=store&utm_medium=organic";
constexpr int kNoUpdate = 0;
constexpr int kPermissionGranted = 0;
constexpr int kNoFill = 3;

bool IsAnyOf(std::string_view method, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, method) != names.end();
}

/// Random at first, then the same in every run with this data folder.
std::string ClientId() {
    const std::string path = Files::InDataFolder("standins/client_id");
    std::string id = Files::Read(path).value_or("");
    if (id.empty()) {
        constexpr std::string_view kDigits = "0123456789abcdef";
        std::random_device random;
        // The form of a random UUID, version 4: the x places are filled, while the 4 and the 8
        // stay. A draw of 27 gives 27 % 16 = 11, the letter b.
        id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
        for (char& letter : id) {
            letter = letter == 'x' ? kDigits[random() % kDigits.size()] : letter;
        }
        Files::Write(path, id);
    }
    return id;
}

}  // namespace

// Holds the plugin by reference, so the plugin must outlive the objects that it has made.
class StandinPlugin::Object final : public BridgeObject {
public:
    Object(StandinPlugin& plugin, std::string name) : _plugin(plugin), _name(std::move(name)) {}

    BridgeValue Call(const std::string& method, const BridgeArguments& arguments) override {
        return _plugin.Receive(_name, method, arguments);
    }

private:
    StandinPlugin& _plugin;
    std::string _name;
};

std::shared_ptr<BridgeObject> StandinPlugin::New(const std::string& className,
                                                 const BridgeArguments& arguments) {
    const bool isClient = className == kClientClass;
    if (!isClient && !className.starts_with(kAdUnitClassPrefix)) {
        throw BridgeError("the plugin has no class " + className);
    }
    // Keeps what follows the last dot: ClientSDK for the client. Objects of one class share this
    // name, so the latest listener gets the callbacks for them all.
    const std::string name = className.substr(className.rfind('.') + 1);
    // The client is given the activity before its listener.
    _listeners[name] = BridgeArgument<std::shared_ptr<BridgeObject>>(arguments, isClient ? 1 : 0);
    Record(name, kNew, arguments);
    return std::make_shared<Object>(*this, name);
}

std::vector<BridgeArguments> StandinPlugin::Calls(std::string_view object, std::string_view method) const {
    std::vector<BridgeArguments> found;
    for (const RecordedCall& call : _calls) {
        if (call.object == object && call.method == method) {
            found.push_back(call.arguments);
        }
    }
    return found;
}

void StandinPlugin::Emit(const std::string& object, const std::string& callback,
                         const BridgeArguments& arguments) const {
    const auto listener = _listeners.find(object);
    if (listener == _listeners.end()) {
        throw BridgeError("the plugin has made no " + object);
    }
    listener->second->Call(callback, arguments);
}

BridgeValue StandinPlugin::Receive(const std::string& object, const std::string& method,
                                   const BridgeArguments& arguments) {
    // Recorded first, so that a call left unanswered still shows in Calls. The look into
    // unanswered comes before the check of names, so a method listed there does not throw even if
    // it is unknown.
    Record(object, method, arguments);
    if (unanswered.contains(method)) {
        return {};
    }
    if (object == kClient) {
        return AnswerAsClient(method, arguments);
    }
    AnswerAsAdUnit(object, method);
    return {};
}

void StandinPlugin::Record(const std::string& object, const std::string& method, BridgeArguments arguments) {
    if (recordsCalls) {
        // Objects are left out, so later arguments move up: an activity, a listener and 5 are kept
        // as 5 alone, at index 0. The list is a copy, so the caller's stays whole.
        std::erase_if(arguments, [](const BridgeValue& value) {
            return std::holds_alternative<std::shared_ptr<BridgeObject>>(value);
        });
        _calls.push_back({object, method, std::move(arguments)});
    }
}

BridgeValue StandinPlugin::AnswerAsClient(const std::string& method, const BridgeArguments& arguments) const {
    if (method == "BannerGetHeight") {
        constexpr float kBannerAspect = 6.4f;  // it must not be wider than a narrow screen
        // A share of the height, but at most the width over 6.4: on 1080 by 2400 with a share of
        // 0.1, 240 is cut to floor(168.75) = 168.
        return std::min(std::round(bannerShare * Screen::Size().y),
                        std::floor(Screen::Size().x / kBannerAspect));
    }
    if (method == "BannerGetHeightExtra") {
        return 0.0f;
    }
    if (method == "ChangeOrientation") {
        // Sends back the orientation that was asked for, with no check that the screen has turned.
        Emit(kClient, "OnChangeOrientation", {BridgeArgument<int>(arguments, 0)});
    } else if (method == "GetClientID") {
        Emit(kClient, "OnGetClientID", {kAdvertisingIdType, ClientId(), kSystemVersion, kBundleCode});
    } else if (method == "CheckAppUpdate") {
        Emit(kClient, "OnCheckAppUpdate", {kNoUpdate, ""});
    } else if (method == "GetInstallRefferer") {
        Emit(kClient, "OnGetInstallRefferer", {kReferrer});
    } else if (method == "AddNetworkInit") {
        Emit(kClient, "OnAddNetworkInit", {BridgeArgument<int>(arguments, 0), true, ""});
    } else if (method == "CheckPermissionCamera") {
        Emit(kClient, "OnCheckPermissionCamera", {kPermissionGranted});
    } else if (!IsAnyOf(method, {"SetContentRating", "SharedLink", "SharedImage", "AppQuit"})) {
        // The methods listed above are accepted in silence; another name throws, so a misspelt
        // call shows at once.
        throw BridgeError("the plugin's client has no method " + method);
    }
    return {};
}

void StandinPlugin::AnswerAsAdUnit(const std::string& object, const std::string& method) const {
    // An ad unit named in filled loads, and the others report no fill. No state is kept, so Show
    // reports OnShowing even without a Load.
    if (method == "Load" && filled.contains(object)) {
        Emit(object, "OnLoaded");
    } else if (method == "Load") {
        Emit(object, "OnFailedToLoad", {kNoFill, "no fill"});
    } else if (method == "Show") {
        Emit(object, "OnShowing");
    } else if (!IsAnyOf(method, {"SetGravity", "Hide", "SetPause", "Destroy"})) {
        throw BridgeError("the plugin's ad units have no method " + method);
    }
}

}  // namespace kibu
