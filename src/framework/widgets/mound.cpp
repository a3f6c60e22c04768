/*
 * Runs a chain of bubbles that grow one after another and shrink in reverse, with one icon picked
 * for each show. `Mound_Main` starts the bubbles with staggered delays; each one sets its own flag
 * at the end of its move and reports back. The main object then checks all the flags, and only
 * when they agree passes the end on to the icon, the virtual hook and the outer callback. `Init`
 * has to come first, because it stores the full scale of the bubbles and hides everything.
 */
#include "framework/widgets/mound.h"

#include <algorithm>

#include "framework/sound/audio_controller.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<Mound_Bubble> kBubble{"Mound_Bubble"};
static const ComponentType<Mound_Ico> kIco{"Mound_Ico"};
static const ComponentType<Mound_Main> kMain{"Mound_Main"};

namespace {

constexpr float kBubbleTime = 0.5f;      // seconds
constexpr float kBubbleStagger = 0.05f;  // seconds from one bubble to the next

/// A random one of the choices, other than `last` if there is any other.
template <class T>
T PickAnother(std::vector<T> choices, const T& last) {
    // Works on a copy, so the caller's list stays whole. An empty `last`, as on the first pick,
    // normally matches nothing and leaves every choice open. Both callers check for an empty list
    // first.
    if (const auto same = std::ranges::find(choices, last); same != choices.end() && choices.size() > 1) {
        choices.erase(same);
    }
    return Random::Pick(choices);
}

bool IsShown(const Ref<Mound_Bubble>& bubble) { return bubble->IsShow(); }

}  // namespace

void Mound_Bubble::Init() {
    // Read before the scale is set to zero. A second `Init` on a hidden bubble would store zero as
    // its full size.
    _startLocalScale = _transform->LocalScale();
    _transform->SetLocalScale({0, 0, 1});
    _isShow = false;
}

void Mound_Bubble::Show(float time, float delay, actionBubble cb) {
    _onActionComplete = std::move(cb);
    // The x scale is used for both axes.
    ScaleTo(_startLocalScale.x, time, delay, EaseType::easeOutBack, {this, &Mound_Bubble::OnShow_Complete});
}

void Mound_Bubble::Hide(float time, float delay, actionBubble cb) {
    _onActionComplete = std::move(cb);
    ScaleTo(0, time, delay, EaseType::easeInBack, {this, &Mound_Bubble::OnHide_Complete});
}

void Mound_Bubble::ScaleTo(float scale, float time, float delay, EaseType ease, Callback<> onComplete) {
    // Drops the move under way, so a show and a hide never pull at the scale together.
    Tween::Stop(Object());
    Tween::Scale(Object(), {scale, scale},
                 {.time = time, .delay = delay, .ease = ease, .onComplete = std::move(onComplete)});
}

void Mound_Bubble::OnShow_Complete() {
    // Set before the callback, which reads the flags of all bubbles; the other way round the last
    // bubble would still count as hidden and the end would never be reported.
    _isShow = true;
    _onActionComplete();
}

void Mound_Bubble::OnHide_Complete() {
    _isShow = false;
    _onActionComplete();
}

void Mound_Ico::Describe(Fields& f) { f.Own("_spriteRenderer", _spriteRenderer)("_sprites", _sprites); }

void Mound_Ico::Init() {
    Object().SetActive(false);
    Init_Virtual();
}

void Mound_Ico::Show() {
    SpriteUpdate();
    Object().SetActive(true);
    Show_Virtual();
}

void Mound_Ico::OnHide_Complete() {
    Object().SetActive(false);
    OnHide_Complete_Virtual();
}

void Mound_Ico::SpriteUpdate() {
    if (!_sprites.empty()) {
        // The choice is remembered so that the next pick can leave it out.
        _spriteRenderer->sprite = _prevSprite = PickAnother(_sprites, _prevSprite);
    }
}

void Mound_Main::Init() {
    for (const Ref<Mound_Bubble>& bubble : _bubbles) {
        bubble->Init();
    }
    for (const Ref<Mound_Ico>& icon : _icons) {
        icon->Init();
    }
}

void Mound_Main::Show(float showDelay) {
    OnShow_Sound();
    UpdateShowIco();
    SetShow(showDelay);
}

void Mound_Main::OnShow_Sound() { AudioController::instance->PlaySound(SOUND_TYPE::common_desire); }

void Mound_Main::UpdateShowIco() { _curIco = _icons.empty() ? nullptr : PickAnother(_icons, _curIco); }

void Mound_Main::SetShow(float showDelay) {
    // With three bubbles and no delay they start at 0, 0.05 and 0.1 seconds, and the last is done
    // at 0.6. The icon is made active at once, without waiting for them.
    for (const Ref<Mound_Bubble>& bubble : _bubbles) {
        bubble->Show(kBubbleTime, showDelay, {this, &Mound_Main::OnShow_Complete});
        showDelay += kBubbleStagger;
    }
    if (_curIco) {
        _curIco->Show();
    }
    Show_Virtual();
}

void Mound_Main::SetHide(float hideDelay) {
    // Goes backwards, so the bubble that came last leaves first. The icon stays active until the
    // last one is gone.
    for (auto bubble = _bubbles.rbegin(); bubble != _bubbles.rend(); ++bubble) {
        (*bubble)->Hide(kBubbleTime, hideDelay, {this, &Mound_Main::OnHide_Complete});
        hideDelay += kBubbleStagger;
    }
    Hide_Virtual();
}

void Mound_Main::OnShow_Complete() {
    // Called once for each bubble; while another has still to arrive, nothing happens.
    if (!std::ranges::all_of(_bubbles, IsShown)) {
        return;
    }
    if (_curIco) {
        _curIco->OnShow_Complete();
    }
    OnShow_Complete_Virtual();
    OnMound_ShowComplete();
}

void Mound_Main::OnHide_Complete() {
    if (std::ranges::any_of(_bubbles, IsShown)) {
        return;
    }
    // The icon is switched off before the outer callback runs, so a callback that starts the next
    // show does not have its new icon turned off afterwards.
    if (_curIco) {
        _curIco->OnHide_Complete();
    }
    OnHide_Complete_Virtual();
    OnMound_HideComplete();
}

}  // namespace kibu
