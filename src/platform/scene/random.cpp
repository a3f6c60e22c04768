/*
 * Draws every number from one Mersenne Twister that lives as long as the engine, so an extra draw
 * anywhere shifts all later results.
 */
#include "platform/scene/random.h"

#include <random>

#include "platform/scene/engine_static.h"

namespace kibu {
namespace {

struct Generator {
    std::mt19937 bits;
};

}  // namespace

void Random::Seed(std::uint32_t seed) { Service<Generator>().bits.seed(seed); }

int Random::Int(int from, int to) {
    // The distribution includes both its ends, so `to - 1` keeps `to` out: (0, 3) gives 0, 1 or 2.
    return to <= from ? from : std::uniform_int_distribution<int>(from, to - 1)(Service<Generator>().bits);
}

float Random::Float(float from, float to) {
    // Dividing by the largest draw lets the share reach 1, which includes `to`.
    const double share = static_cast<double>(Service<Generator>().bits()) / std::mt19937::max();
    return static_cast<float>(from + (static_cast<double>(to) - from) * share);
}

}  // namespace kibu
