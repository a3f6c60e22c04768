// Calls into objects that live outside the program, such as the maker's plugin, and their calls back.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/dispatcher.h"

namespace kibu {

class BridgeObject;

/// The first alternative is null.
using BridgeValue =
    std::variant<std::monostate, bool, int, float, std::string, std::shared_ptr<BridgeObject>>;
using BridgeArguments = std::vector<BridgeValue>;

/// No such class or method, or a value of the wrong type.
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class BridgeObject {
public:
    virtual ~BridgeObject() = default;
    virtual BridgeValue Call(const std::string& method, const BridgeArguments& arguments = {}) = 0;
};

/// Handed to the engine with `Provide`.
class IObjectBridge {
public:
    virtual ~IObjectBridge() = default;
    virtual std::shared_ptr<BridgeObject> New(const std::string& className,
                                              const BridgeArguments& arguments) = 0;
    virtual std::shared_ptr<BridgeObject> CurrentActivity() = 0;

    /// Throws when none was provided.
    static IObjectBridge& Current();
};

/// Our side of an outside interface. It may be called from any thread; the handler always runs later, on the
/// main thread, in the order of the calls.
class BridgeProxy final : public BridgeObject {
public:
    using Handler = Callback<const std::string&, const BridgeArguments&>;

    BridgeProxy(std::string interfaceName, Handler handler);
    const std::string& InterfaceName() const { return _interfaceName; }
    BridgeValue Call(const std::string& method, const BridgeArguments& arguments = {}) override;

private:
    std::string _interfaceName;
    Handler _handler;
    Dispatcher _mainThread = Dispatcher::Main();
};

/// A null text reads as empty. Throws when the value is of another type.
template <class T>
T BridgeCast(const BridgeValue& value) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    if (std::is_same_v<T, std::string> && std::holds_alternative<std::monostate>(value)) {
        return {};
    }
    throw BridgeError("a value of the wrong type came over the bridge");
}

template <class T>
T BridgeArgument(const BridgeArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) {
        throw BridgeError("too few arguments came over the bridge");
    }
    return BridgeCast<T>(arguments[index]);
}

}  // namespace kibu
