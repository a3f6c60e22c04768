/*
 * Computes easing curves through a table of functions indexed by EaseType. Most entries come from
 * an "in" function and the templates that reflect it; the table's order must match the enum's.
 */
#include "platform/tween/ease.h"

#include <array>

#include "platform/base/math.h"

namespace kibu {
namespace {

using Shape = float (*)(float);

constexpr float kOvershoot = 1.70158f;

// Each family is written once, as its "in" form; the other two are reflections of it.
template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
    // The second half is the first turned about the middle: Quad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Past 1 the root's argument would turn negative and the result NaN; fmax holds it at 0.
float Circ(float t) { return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t)); }
float Linear(float t) { return Clamp01(t); }

float BackBy(float overshoot, float t) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(kOvershoot, t); }
// InOut halves its "in" form. The wider overshoot dips to about -0.2, so halving leaves about
// -0.1, the same as Back.
float WideBack(float t) { return BackBy(kOvershoot * 1.525f, t); }

float OutBounce(float t) {
    constexpr float kWhole = 2.75f;
    // Parabolas with equal curvature, 2.75 squared, so neighbouring hops meet at 1: at t = 2 /
    // 2.75 the second gives 0.25 + 0.75.
    const auto hop = [t](float middle, float top) { return 7.5625f * Quad(t - middle / kWhole) + top; };
    if (t < 1 / kWhole) {
        return hop(0, 0);
    }
    if (t < 2 / kWhole) {
        return hop(1.5f, 0.75f);
    }
    return t < 2.5f / kWhole ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

// Reflecting twice restores a function, so Out also makes the "in" form from the "out" form.
float Bounce(float t) { return Out<OutBounce>(t); }

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // Expo is about 0.001 at 0, so the formula alone would not start at exactly 0.
    if (t == 0 || t == 1) {
        return t;
    }
    return -Expo(t) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float Spring(float t) {
    // Above 1, pow would get a negative base with a fractional exponent and return NaN.
    t = Clamp01(t);
    const float wobble = std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f);
    return (wobble + t) * (1 + 1.2f * (1 - t));
}

// clang-format off
constexpr std::array<Shape, kEaseTypeCount> kShapes{
    Quad,    Out<Quad>,    InOut<Quad>,
    Cubic,   Out<Cubic>,   InOut<Cubic>,
    Quart,   Out<Quart>,   InOut<Quart>,
    Quint,   Out<Quint>,   InOut<Quint>,
    Sine,    Out<Sine>,    InOut<Sine>,
    Expo,    Out<Expo>,    InOut<Expo>,
    Circ,    Out<Circ>,    InOut<Circ>,
    Linear,  Spring,
    Bounce,  OutBounce,    InOut<Bounce>,
    Back,    Out<Back>,    InOut<WideBack>,
    Elastic, Out<Elastic>, InOut<Elastic>,
};
// clang-format on

}  // namespace

float Ease(EaseType type, float t) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index in the cast and so fails the same test.
    return index < kShapes.size() ? kShapes[index](t) : 0;
}

}  // namespace kibu
