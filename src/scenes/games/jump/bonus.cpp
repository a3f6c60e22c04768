/*
 * A bonus is dressed and activated by Init, pays out in Collect, and is deactivated when its hide
 * animation ends. Points go back to the caller as a return value, while seconds go straight to the
 * score widget. The rising time effect starts as a child of the bonus but moves out of it, so it
 * can finish after the bonus is gone.
 */
#include "scenes/games/jump/bonus.h"

#include "framework/animation/object_animation.h"
#include "framework/animation/shake.h"
#include "framework/sound/audio_controller.h"
#include "framework/widgets/score_main.h"
#include "platform/scene/random.h"
#include "scenes/games/jump/general.h"

namespace kibu {

static const ComponentType<Jump_ParalaxItem_TreeBonus> kBonus{"Jump_ParalaxItem_TreeBonus"};
static const ComponentType<Jump_ParalaxItem_TreeBonus_EffectTime> kEffectTime{
    "Jump_ParalaxItem_TreeBonus_EffectTime"};

namespace {

constexpr int kBonusScore = 5;
constexpr int kBonusSeconds = 5;

constexpr Vec2 kBobTime{2.5f, 3.5f};
constexpr Vec2 kBobHeight{0.015f, 0.03f};
constexpr Vec2 kBobTimeShift{0, 0.5f};

}  // namespace

void Jump_ParalaxItem_TreeBonus_EffectTime::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation);
}

void Jump_ParalaxItem_TreeBonus_EffectTime::Init() { _objectAnimation->Init(); }

// Moves up one level, from the bonus to the object that holds the bonus, so the bonus needs a
// parent of its own.
void Jump_ParalaxItem_TreeBonus_EffectTime::Play() {
    Object().SetActive(true);
    // Out of the bonus, which is about to be hidden.
    _transform->SetParent(_transform->Parent()->Parent());
    _objectAnimation->Hide({this, &Jump_ParalaxItem_TreeBonus_EffectTime::OnHide_Complete});
}

void Jump_ParalaxItem_TreeBonus::Describe(Fields& f) {
    f("_spriteRenderer", _spriteRenderer)("_objectAnimation", _objectAnimation);
    f("_shakerPosition", _shakerPosition)("_effectTime", _effectTime);
    f("_skinsScore", _skinsScore)("_skinsTime", _skinsTime);
}

void Jump_ParalaxItem_TreeBonus::Init(BONUS_TYPE bonusType) {
    _bonusType = bonusType;
    // An empty branch ends here, and its bonus object is never activated.
    if (bonusType == BONUS_TYPE::none) {
        return;
    }
    if (_effectTime) {
        _effectTime->Init();
    }
    StartBobbing();
    _objectAnimation->Init();
    _spriteRenderer->sprite = GetRnd(bonusType == BONUS_TYPE::time ? _skinsTime : _skinsScore);
    Object().SetActive(true);
}

SpritePtr Jump_ParalaxItem_TreeBonus::GetRnd(const std::vector<SpritePtr>& skins) {
    return Random::Pick(skins);
}

void Jump_ParalaxItem_TreeBonus::StartBobbing() {
    // The random sign sends some bonuses up first and others down: a height of 0.02 may become
    // -0.02. With the random period and time shift, neighbours do not bob in step.
    const float sign = Random::Int(0, 100) > 50 ? 1 : -1;
    _shakerPosition->Play({"time", Random::Float(kBobTime), "amplitude", sign * Random::Float(kBobHeight),
                           "timeshift", Random::Float(kBobTimeShift)});
}

int Jump_ParalaxItem_TreeBonus::Collect() {
    // The type is taken before anything else happens, so a second call during the hide animation
    // finds none and returns 0.
    const BONUS_TYPE collected = std::exchange(_bonusType, BONUS_TYPE::none);
    if (collected == BONUS_TYPE::none) {
        return 0;
    }
    if (collected == BONUS_TYPE::time) {
        GiveTime();
    } else {
        AudioController::instance->PlaySound(SOUND_TYPE::tablet_jump_gift);
    }
    _objectAnimation->Hide({this, &Jump_ParalaxItem_TreeBonus::OnCollect_Complete});
    // A fruit returns 5. A clock returns 0, since its 5 seconds were already added in GiveTime.
    return collected == BONUS_TYPE::score ? kBonusScore : 0;
}

void Jump_ParalaxItem_TreeBonus::GiveTime() {
    AudioController::instance->PlaySound(SOUND_TYPE::tablet_jump_time);
    // Ties the clock to this game: the current game instance has to be a Jump_General.
    GameMainClass::instance.As<Jump_General>()->_score->Change(Score_Main::kTime, kBonusSeconds, false);
    if (_effectTime) {
        _effectTime->Play();
    }
}

void Jump_ParalaxItem_TreeBonus::OnCollect_Complete(ObjectAnimation&) {
    // Bobbing goes on through the hide animation and stops only here, when the bonus disappears.
    _shakerPosition->Stop();
    Object().SetActive(false);
}

}  // namespace kibu
