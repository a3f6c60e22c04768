/*
 * Evaluates a cubic curve through keys by finding the two keys around a time and blending their
 * values and slopes. Loading checks the order of time that the search relies on.
 */
#include "platform/tween/curve.h"

#include <algorithm>

#include "platform/base/log.h"

namespace kibu {

float Curve::SlopeAt(std::size_t index) const {
    if (_keys[index].slope) {
        return *_keys[index].slope;
    }
    const auto chord = [this](std::size_t from) {
        return (_keys[from + 1].value - _keys[from].value) / (_keys[from + 1].time - _keys[from].time);
    };
    // At the first and last key both chords are the same one, so the slope is that chord's. This
    // needs two keys, which Evaluate makes sure of.
    const float before = chord(index == 0 ? 0 : index - 1);
    const float after = chord(std::min(index, _keys.size() - 2));
    // Chords of 1 and 3 give 1.5, nearer the flatter one; a flat chord or a change of direction
    // gives 0, which also avoids dividing by zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return (next == _keys.begin() ? _keys.front() : _keys.back()).value;
    }
    const auto index = static_cast<std::size_t>(next - _keys.begin()) - 1;
    const Key& last = _keys[index];
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Zero at both keys, so it shapes the slopes without moving the values. The span converts
    // slopes per unit of time to slopes per t.
    const float bend = t * (1 - t) * span * (SlopeAt(index) * (1 - t) - SlopeAt(index + 1) * t);
    return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

void FieldTraits<Curve>::Load(Curve& curve, const Json& json, SceneObject&) {
    std::vector<Curve::Key> keys;
    for (const Json& item : json.Items()) {
        Curve::Key key{item.At(0).AsFloat(), item.At(1).AsFloat()};
        if (item.At(2).HasValue()) {
            key.slope = item.At(2).AsFloat();
        }
        // Equal times are refused too, since slopes and t divide by the gap between keys.
        if (!keys.empty() && key.time <= keys.back().time) {
            throw ContentError("the keys of a curve must be in order of time");
        }
        keys.push_back(key);
    }
    curve = Curve(std::move(keys));
}

}  // namespace kibu
