/*
 * Turns contact with an item into its reward. The base item plays its effect, if it has one,
 * switches its collider off and hides its picture, and then leaves the reward to the subclass: a
 * point, a burst of speed or extra time. Items come from a pool, so their initialisation has to
 * undo what a collection changed.
 */
#include "scenes/games/runner/items.h"

#include "framework/animation/object_animation.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/tween/tween.h"
#include "scenes/games/runner/general.h"

namespace kibu {

static const ComponentType<Runner_ParalaxItem_Effect> kEffect{"Runner_ParalaxItem_Effect"};
static const ComponentType<Runner_ParalaxItem_EffectTime> kEffectTime{"Runner_ParalaxItem_EffectTime"};
static const ComponentType<Runner_ParalaxItem> kItem{"Runner_ParalaxItem"};
static const ComponentType<Runner_ParalaxItem_Star> kStar{"Runner_ParalaxItem_Star"};
static const ComponentType<Runner_ParalaxItem_Speed> kSpeed{"Runner_ParalaxItem_Speed"};
static const ComponentType<Runner_ParalaxItem_Time> kTime{"Runner_ParalaxItem_Time"};

namespace {

constexpr int kExtraSeconds = 5;

// The items need a Runner_General as the scene's main class, since they reach both the score and
// the speed through it.
Ref<Runner_General> Game() { return GameMainClass::instance.As<Runner_General>(); }

}  // namespace

// Effects

void Runner_ParalaxItem_Effect::Init() {
    Object().SetActive(false);
    Init_Virtual();
}

void Runner_ParalaxItem_EffectTime::Describe(Fields& f) { f.Own("_objectAnimation", _objectAnimation); }

void Runner_ParalaxItem_EffectTime::Play_Virtual() {
    // The object has been inactive since Init, so it must be switched on before its animation can
    // be seen; the end of that animation switches it off again.
    Object().SetActive(true);
    _objectAnimation->Hide({this, &Runner_ParalaxItem_EffectTime::OnHide_Complete});
}

void Runner_ParalaxItem_EffectTime::Init_Virtual() {
    // Stopped before the reset, so that no tween left from an earlier showing goes on changing
    // what Init has just set.
    Tween::Stop(Object(), Reach::withChildren);
    _objectAnimation->Init();
}

// Items

void Runner_ParalaxItem::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f("_itemType", _itemType)("_effect", _effect)("_objectAnimation", _objectAnimation);
    f.Own("_collider2D", _collider2D);
}

void Runner_ParalaxItem::Init_Virtual() {
    InitEffect();
    _objectAnimation->Init();
    _collider2D->SetEnabled(true);
}

void Runner_ParalaxItem::InitEffect() {
    if (_effect) {
        _effect->Init();
    }
}

void Runner_ParalaxItem::OnItem_Hide() { _objectAnimation->Stop(); }

void Runner_ParalaxItem::OnTriggerEnter(Collider&) {
    if (_effect) {
        _effect->Play();
    }
    // The character has several colliders and swaps them on take-off and landing. With this one
    // off, a later contact cannot pay the reward again; Init_Virtual switches it back on.
    _collider2D->SetEnabled(false);
    _objectAnimation->Hide();
    OnCollect_Start();
}

void Runner_ParalaxItem_Star::OnCollect_Start() {
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_ostrich_star);
    Game()->Score()->Change(Score_Main::kScore, 1, true);
}

void Runner_ParalaxItem_Speed::OnCollect_Start() {
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_ostrich_speedup);
    Game()->ParalaxIncrease();
}

void Runner_ParalaxItem_Time::OnCollect_Start() {
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_ostrich_time);
    Game()->Score()->Change(Score_Main::kTime, kExtraSeconds, true);
}

}  // namespace kibu
