// Somewhere to put a finger.
#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/scene/component.h"

namespace kibu {

/// A run cannot go on: a step makes no sense, or the app has logged a fault.
struct PlayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Place {
public:
    /// An object's name, or "Parent/Child".
    Place(std::string name) : _where(std::move(name)) {}
    Place(const char* name) : _where(std::string(name)) {}
    /// In pixels from the top left.
    Place(Vec2 point) : _where(point) {}
    Place(Ref<SceneObject> object) : _where(object) {}
    template <class T>
    requires std::is_base_of_v<Component, T> Place(const Ref<T>& component)
        : _where(Ref<SceneObject>(&component->Object())) {}

    /// Where it is now, in pixels from the top left. Throws for an object that is unknown or off screen.
    Vec2 Point() const;

private:
    std::variant<Vec2, std::string, Ref<SceneObject>> _where;
};

}  // namespace kibu
