/*
 * Joins a countdown, which lives in the progress component, with pooled bubbles that announce
 * gained time. The counter forwards its calls to the progress component and passes the time-out on
 * to its own listener; Init makes that link and sets the length of the run, so it precedes Play. A
 * bonus is drawn by chance, shown as a bubble and then added to the clock. The bubble runs on its
 * own from there and goes back to the pool once both its fade and its particles have ended.
 */
#include "framework/widgets/timer.h"

#include "framework/animation/ease_function.h"
#include "framework/animation/object_animation.h"
#include "framework/animation/particle_effects.h"
#include "framework/flow/game_main_class.h"
#include "framework/widgets/timer_progress.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<UITimer_AddTime> kAddTime{"UITimer_AddTime"};
static const ComponentType<UICounter_Timer> kTimer{"UICounter_Timer"};

namespace {

UITimer_AddTime::TIME_COUNT DrawBonus() {
    using enum UITimer_AddTime::TIME_COUNT;
    constexpr float kUpToSmall = 85;  // percent
    constexpr float kUpToMiddle = 95;
    // One draw decides among three kinds: below 85 gives 5 seconds, from 85 up to 95 gives 10, and
    // the rest gives 15, so the chances are 85, 10 and 5 percent.
    const float draw = Random::Float(0, 100);
    return draw < kUpToSmall ? add5 : (draw < kUpToMiddle ? add10 : add15);
}

}  // namespace

void UITimer_AddTime::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f("_transformPosition", _transformPosition)("_transformScale", _transformScale);
    f("_paticleSystem", _paticleSystem)("_spriteRenderer", _spriteRenderer)("_sprites", _sprites);
}

void UITimer_AddTime::Show(TIME_COUNT tc, Vec3 pos, Ref<SceneObject> parent) {
    constexpr int kSecondsPerKind = 5;
    const int kind = static_cast<int>(tc);
    // A pooled bubble comes back with both flags set from its last use; left so, the first of the
    // two endings would already return it.
    _isHideComplete = _isParticleComplete = false;
    // The order of the enumerators matters, as it gives both the seconds and the sprite: add10 is
    // 1, so 5 * (1 + 1) = 10 seconds and the second sprite.
    _timeCount = kSecondsPerKind * (kind + 1);
    // Undoes the rise, growth and fade of the last use before the bubble is placed.
    OnHide_Update(0);
    _spriteRenderer->sprite = _sprites.at(kind);
    _transform->SetParent(parent ? parent : GameMainClass::instance->_transform);
    // Placed after the parent is set, so that the world position holds under the new parent.
    _transform->SetPosition(pos);
    Tween::Value(Object(), 0, 1, {this, &UITimer_AddTime::OnHide_Update},
                 {.time = 1, .onComplete = {this, &UITimer_AddTime::OnHide_Complete}});
}

void UITimer_AddTime::OnHide_Update(float t) {
    constexpr float kRise = 0.4f;
    constexpr float kLargest = 1.5f;
    constexpr float kFadeFrom = 0.75f;
    // Growth ends where the fade begins: at t = 0.375 the easing is halfway, and from 0.75 on the
    // scale stays at 1.5. The fade takes the last quarter, so t = 0.875 gives an alpha of 0.5.
    const float scale = EaseFunction::easeOutSine(1, kLargest, Clamp01(t / kFadeFrom));
    const float alpha = EaseFunction::linear(1, 0, (t - kFadeFrom) / (1 - kFadeFrom));
    _transformPosition->SetLocalPosition({0, EaseFunction::easeOutSine(0, kRise, t), 0});
    _transformScale->SetLocalScale({scale, scale, 1});
    // Catches the first step of the fade, while the sprite still has its full alpha. The new alpha
    // must be stored after this test, or the burst would not start.
    if (alpha < 1 && _spriteRenderer->Alpha() == 1) {
        _paticleSystem->Play({this, &UITimer_AddTime::OnParticle_Complete});
    }
    _spriteRenderer->SetAlpha(alpha);
}

void UITimer_AddTime::OnHide_Complete() {
    _isHideComplete = true;
    ReturnWhenDone();
}

void UITimer_AddTime::OnParticle_Complete() {
    _isParticleComplete = true;
    ReturnWhenDone();
}

void UITimer_AddTime::ReturnWhenDone() {
    // Either ending may come first; the later one finds both flags set and returns the bubble.
    if (_isHideComplete && _isParticleComplete) {
        SetPool();
    }
}

void UICounter_Timer::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation);
    f("_pregress", _pregress)("_poolAddTime", _poolAddTime)("m_time", m_time);
}

void UICounter_Timer::Init() {
    _objectAnimation->Init();
    // The lambda looks up the listener when the time runs out, so one assigned after Init is still
    // called.
    _pregress->OnTimerProgress_TimeOut = {this, [this] { OnTimer_TimeOut(); }};
    _pregress->Init(_time());
}

void UICounter_Timer::Show() {
    _objectAnimation->Show({this, [this](ObjectAnimation&) { OnTimer_ShowComplete(); }});
}

void UICounter_Timer::Hide() { _objectAnimation->Hide(); }

void UICounter_Timer::Play() { _pregress->Play(); }

void UICounter_Timer::Stop() { _pregress->Stop(); }

void UICounter_Timer::Add(float t) { _pregress->Add(t); }

Ref<UITimer_AddTime> UICounter_Timer::Add(Vec3 pos, Ref<SceneObject> parent) {
    const UITimer_AddTime::TIME_COUNT kind = DrawBonus();
    const Ref<UITimer_AddTime> bubble = _poolAddTime->Get<UITimer_AddTime>();
    // Show sets the seconds that TimeCount returns, so it must run before the clock is filled.
    bubble->Show(kind, pos, parent);
    _pregress->Add(static_cast<float>(bubble->TimeCount()));
    return bubble;
}

ANIMATION_STATE UICounter_Timer::AnimationStat() const { return _objectAnimation->AnimationState(); }

}  // namespace kibu
