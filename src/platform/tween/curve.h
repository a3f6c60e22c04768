// A smooth curve through keys, as a designer sets it on a template.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/fields.h"

namespace kibu {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without one, the curve is level at a peak and otherwise follows its neighbours, never
        /// overshooting.
        std::optional<float> slope;
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// Clamps outside the keys; 0 without any.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};

/// In a template: a list of [time, value] or [time, value, slope]. Two keys without slopes make a line.
template <>
struct FieldTraits<Curve> {
    static void Load(Curve& curve, const Json& json, SceneObject& owner);
};

}  // namespace kibu
