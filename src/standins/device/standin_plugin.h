// Stands in for the maker's plugin behind the object bridge. Its ad networks have no fill unless told so.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/object_bridge.h"

namespace kibu {

/// It answers through the caller's proxy, so later and on the main thread. Objects are named by the last part
/// of their class name: "ClientSDK", "ExampleBanner_ADMOB".
class StandinPlugin final : public IObjectBridge {
public:
    static constexpr const char* kClient = "ClientSDK";
    /// The method under which the making of an object is recorded.
    static constexpr const char* kNew = "new";

    std::shared_ptr<BridgeObject> New(const std::string& className,
                                      const BridgeArguments& arguments) override;
    std::shared_ptr<BridgeObject> CurrentActivity() override { return nullptr; }

    /// The arguments of each call of that method, oldest first; proxies are left out.
    std::vector<BridgeArguments> Calls(std::string_view object, std::string_view method) const;
    /// Calls back as that object would: `Emit("ExampleReward_ADMOB", "OnRewarded")`. Any thread may, while
    /// no object is being made.
    void Emit(const std::string& object, const std::string& callback,
              const BridgeArguments& arguments = {}) const;

    bool recordsCalls = true;
    float bannerShare = 0.09f;  // of the screen's height
    /// The ad units whose loads succeed. Showing one reports `OnShowing`; the rest is up to `Emit`.
    std::set<std::string> filled;
    /// The methods that get no answer.
    std::set<std::string> unanswered;

private:
    class Object;
    struct RecordedCall {
        std::string object;
        std::string method;
        BridgeArguments arguments;
    };

    BridgeValue Receive(const std::string& object, const std::string& method,
                        const BridgeArguments& arguments);
    void Record(const std::string& object, const std::string& method, BridgeArguments arguments);
    BridgeValue AnswerAsClient(const std::string& method, const BridgeArguments& arguments) const;
    void AnswerAsAdUnit(const std::string& object, const std::string& method) const;

    std::map<std::string, std::shared_ptr<BridgeObject>> _listeners;
    std::vector<RecordedCall> _calls;
};

}  // namespace kibu
