/*
 * A routine takes balloons from a pool at random intervals and keeps those in play in one list.
 * That list serves both the spacing in depth and the test for the end. The end is reported when
 * the stop flag is set and the list is empty, so the two events that can bring this about, the
 * stop and a balloon's end, run the same check.
 */
#include "scenes/games/balloons/generator.h"

#include <algorithm>

#include "platform/scene/random.h"
#include "scenes/games/balloons/balloon.h"

namespace kibu {

static const ComponentType<Balloons_Balloons> kBalloons{"Balloons_Balloons"};

namespace {

constexpr Vec2 kSecondsBetween{0.35f, 0.75f};

}  // namespace

void Balloons_Balloons::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectPool", _objectPool)("zsteep", zsteep);
}

void Balloons_Balloons::Play() { Restart(_generation, OnGeneration_Loop()); }

void Balloons_Balloons::Create() {
    const Ref<Balloons_Balloon> balloon = _objectPool->Get<Balloons_Balloon>();
    balloon->OnBalloon_Complete = {this, &Balloons_Balloons::OnBalloon_Complete};
    balloon->OnBalloon_TouchDown = {this, &Balloons_Balloons::OnBalloon_TouchDown};
    // GetZ runs before the balloon joins the list, so it renumbers only the older ones.
    balloon->Init(GetZ());
    _balloons.push_back(balloon);
}

// Sorts from the rear forwards, then renumbers. With a base z of 0 and a step of -0.1, three
// balloons get 0, -0.1 and -0.2, and the new one gets -0.4; the next call closes that extra gap.
float Balloons_Balloons::GetZ() {
    std::ranges::stable_sort(_balloons, std::greater{},
                             [](const auto& balloon) { return balloon->_transform->Position().z; });
    float z = _transform->Position().z;
    for (const Ref<Balloons_Balloon>& balloon : _balloons) {
        balloon->_transform->SetPosition({Vec2(balloon->_transform->Position()), z});
        z += zsteep;
    }
    return z + zsteep;
}

void Balloons_Balloons::SetComplete() {
    _isComplete = true;
    _generation.Stop();
    CheckComplete();
}

void Balloons_Balloons::CheckComplete() const {
    if (_isComplete && _balloons.empty()) {
        OnBalloons_Complete();
    }
}

Routine Balloons_Balloons::OnGeneration_Loop() {
    while (true) {
        Create();
        co_await Seconds(Random::Float(kSecondsBetween));
    }
}

void Balloons_Balloons::OnBalloon_Complete(Balloons_Balloon& balloon) {
    // Erased before the check, or the last balloon would still count itself as in play.
    std::erase(_balloons, Ref<Balloons_Balloon>(&balloon));
    CheckComplete();
}

}  // namespace kibu
