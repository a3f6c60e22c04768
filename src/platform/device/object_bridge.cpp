/*
 * Finds the provided bridge for calls going out, and queues calls coming in for the main thread.
 */
#include "platform/device/object_bridge.h"

#include "platform/base/log.h"
#include "platform/scene/engine_static.h"

namespace kibu {

IObjectBridge& IObjectBridge::Current() {
    IObjectBridge* bridge = Provided<IObjectBridge>();
    if (bridge == nullptr) {
        throw BridgeError("no object bridge was provided");
    }
    return *bridge;
}

BridgeProxy::BridgeProxy(std::string interfaceName, Handler handler)
    : _interfaceName(std::move(interfaceName)), _handler(std::move(handler)) {}

BridgeValue BridgeProxy::Call(const std::string& method, const BridgeArguments& arguments) {
    // Everything is captured by value, because the caller's references, and perhaps the proxy
    // itself, may be gone when the handler runs.
    _mainThread.Enqueue([handler = _handler, name = _interfaceName, method, arguments] {
        try {
            handler(method, arguments);
        } catch (const BridgeError& error) {
            Log::Error(name + "." + method + ": " + error.what());
        }
    });
    // The handler has not answered yet, so the caller gets null.
    return {};
}

}  // namespace kibu
