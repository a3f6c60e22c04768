/*
 * The castle runs a loop: a random rest, the cat sent to a random window, and the window's report
 * that the cat is back, which starts the next rest. A catch does not alter the loop; it only
 * scores and is passed on to the game. Once the time is up, the same report ends the loop instead.
 */
#include "scenes/games/cats/castle.h"

#include "framework/animation/jelly.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/score_counter.h"
#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "scenes/games/cats/cat.h"
#include "scenes/games/cats/point.h"

namespace kibu {

static const ComponentType<Game7_Castle> kCastle{"Game7_Castle"};

namespace {

constexpr Vec2 kRestSeconds{0.5f, 2.5f};

}  // namespace

void Game7_Castle::Describe(Fields& f) {
    f("_cat", _cat).Own("_jelly", _jelly).Own("_touchObject", _touchObject);
    f("_soundType", _soundType)("_points", _points);
}

void Game7_Castle::CheckFields() const {
    // OnShow_Delay picks a window and dereferences the cat without checking either.
    if (!_cat || _points.empty()) {
        throw ContentError("a castle needs a cat and at least one window");
    }
}

void Game7_Castle::Init() {
    _touchObject->Init();
    _touchObject->SetTouchable(true);
    _cat->Init();
    for (const Ref<Game7_Point>& point : _points) {
        point->OnPointCat_TouchDown = {this, &Game7_Castle::OnPointCat_TouchDown};
        point->OnPointCat_HideComplete = {this, &Game7_Castle::OnPointCat_HideComplete};
        point->Init();
    }
}

void Game7_Castle::Play() { Restart(_showDelay, OnShow_Delay()); }

void Game7_Castle::SetTimeOut() {
    // Set before CheckComplete, which does nothing without it.
    _isTimeOut = true;
    _touchObject->SetTouchable(false);
    CheckComplete();
}

bool Game7_Castle::CheckComplete() {
    if (!_isTimeOut || !_cat) {
        return false;
    }
    // A rest still under way must not send the cat out after the time-out.
    _showDelay.Stop();
    // A cat that was out at the time-out asks again when it is back inside.
    if (!std::exchange(_isComplete, true)) {
        OnCastle_Complete(nullptr);
    }
    return true;
}

void Game7_Castle::OnTouch_Down(TouchObject&, Touches) {
    // A tap during a wobble gives neither a second sound nor a restart.
    if (!_jelly->IsPlay()) {
        AudioController::instance->PlaySound(_soundType);
        _jelly->Play();
    }
}

Routine Game7_Castle::OnShow_Delay() {
    co_await Seconds(Random::Float(kRestSeconds));
    Random::Pick(_points)->Show(*_cat);
}

void Game7_Castle::OnPointCat_TouchDown(Game7_Point& point) {
    AudioController::instance->PlaySound(SOUND_TYPE::Game7_Cat_Tap);
    AudioController::instance->PlaySound(SOUND_TYPE::Game7_Cat_Meow);
    // A late catch still scores its point; only the report to the game, which feeds the time
    // bonus, depends on the time.
    UICounter_Score::instance->Add(1);
    if (!_isTimeOut) {
        OnCastle_CatTouchDown(&point);
    }
}

void Game7_Castle::OnPointCat_HideComplete(Game7_Point&) {
    // CheckComplete stays true after the time-out even if completion was reported long before, so
    // no new rest begins.
    if (!CheckComplete()) {
        Play();
    }
}

}  // namespace kibu
