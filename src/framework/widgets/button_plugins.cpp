/*
 * Animates button looks with scale tweens and sprite swaps. Both scaling plugins take the same
 * path: `ScaleTo` stores the two ends and runs a tween from 0 to 1, and each update goes through
 * `ShowStep`. `Init` has to come before any touch or show call, since it reads the rest look from
 * the object. The idle plugin chains its moves through the completion callback, the touch plugin
 * makes one move per press or release, and the skin swaps pictures without a tween.
 */
#include "framework/widgets/button_plugins.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace kibu {

static const ComponentType<ButtonPlugin> kPlugin{"ButtonPlugin"};
static const ComponentType<ButtonPlugin_AnimationIdle> kIdle{"ButtonPlugin_AnimationIdle"};
static const ComponentType<ButtonPlugin_AnimationTouch> kTouch{"ButtonPlugin_AnimationTouch"};
static const ComponentType<ButtonSkin> kSkin{"ButtonSkin"};

void ButtonPlugin_Scaling::ScaleTo(SceneObject& object, Vec2 to, float speed, EaseType ease,
                                   Callback<float> onUpdate, Callback<> onComplete) {
    // Starting from the present scale lets an interrupted move turn round without a jump.
    _scaleFrom = object.LocalScale();
    _scaleTo = to;
    // A tween left running would go on calling `ShowStep` with the new ends and pull at the same
    // scale.
    Tween::Stop(object);
    // The time follows from the distance, so `speed` must not be 0. From (1, 1) to (1.1, 1.1) the
    // distance is about 0.14, which at speed 1 takes 0.14 seconds.
    Tween::Value(
        object, 0, 1, std::move(onUpdate),
        {.time = Distance(_scaleFrom, _scaleTo) / speed, .ease = ease, .onComplete = std::move(onComplete)});
}

void ButtonPlugin_Scaling::ShowStep(SceneObject& object, float t) const {
    // Only x and y move; z keeps whatever the object has.
    object.SetLocalScale({Lerp(_scaleFrom, _scaleTo, t), object.LocalScale().z});
}

void ButtonPlugin_AnimationIdle::Describe(Fields& f) {
    f.Own("_idleTransform", _idleTransform)("_isIdleActive", _isIdleActive)("_scaleKoeff", _scaleKoeff);
    f("_speedPlay", _speedPlay)("_speedStop", _speedStop);
}

void ButtonPlugin_AnimationIdle::Init() {
    _scaleStart = _idleTransform->LocalScale();
    // Without a squash both ends would be the rest scale, and legs of no length would follow each
    // other endlessly.
    _isIdleActive = _isIdleActive && _scaleKoeff != 0;
}

// Touch-up calls repeat, so `_isPlay` keeps a running animation from being started again. The sign
// is flipped before its first use: 1 here makes the first leg narrow and tall.
void ButtonPlugin_AnimationIdle::Play() {
    if (_isIdleActive && !_isPlay) {
        _isPlay = true;
        _curScaleKoeff = Random::Int(0, 100) > 50 ? 1 : -1;
        OnIdle_Complete();
    }
}

void ButtonPlugin_AnimationIdle::Stop() {
    if (_isIdleActive && _isPlay) {
        _isPlay = false;
        // No completion callback is given, which is what ends the chain of legs.
        ScaleTo(*_idleTransform, _scaleStart, _speedStop, EaseType::easeOutSine,
                {this, &ButtonPlugin_AnimationIdle::OnIdle_Update});
    }
}

void ButtonPlugin_AnimationIdle::OnIdle_Complete() {
    _curScaleKoeff = -_curScaleKoeff;
    // With a rest scale of (1, 1) and 0.1, the sign +1 gives (1.1, 0.9) and -1 gives (0.9, 1.1).
    // At speed 0.1 the first leg from rest takes about 1.4 seconds and each full swing after it
    // about 2.8.
    const float squash = _scaleKoeff * _curScaleKoeff;
    ScaleTo(*_idleTransform, _scaleStart * Vec2{1 + squash, 1 - squash}, _speedPlay, EaseType::easeInOutSine,
            {this, &ButtonPlugin_AnimationIdle::OnIdle_Update},
            {this, &ButtonPlugin_AnimationIdle::OnIdle_Complete});
}

void ButtonPlugin_AnimationTouch::Describe(Fields& f) {
    f.Own("_touchTransform", _touchTransform).Own("_spriteRenderer", _spriteRenderer);
    f("_scaleKoeff", _scaleKoeff)("_downSpeed", _downSpeed)("_downSprite", _downSprite);
    f("_upSpeed", _upSpeed)("_upSprite", _upSprite);
}

void ButtonPlugin_AnimationTouch::Init() {
    _scaleStart = _touchTransform->LocalScale();
    // Keeps the present picture for the release; without it nothing would replace `_downSprite`
    // again.
    if (_spriteRenderer && _downSprite && !_upSprite) {
        _upSprite = _spriteRenderer->sprite;
    }
}

void ButtonPlugin_AnimationTouch::OnTouch_Down() {
    // Only the first of the repeated calls acts; otherwise each would restart the easing from its
    // beginning.
    if (!_isTouchDown) {
        _isTouchDown = true;
        ChangeLook(_downSprite, Vec2(1 + _scaleKoeff), _downSpeed, EaseType::easeInSine,
                   {this, &ButtonPlugin_AnimationTouch::OnTouchIn_Complete});
    }
}

void ButtonPlugin_AnimationTouch::OnTouch_Up() {
    if (_isTouchDown) {
        _isTouchDown = false;
        ChangeLook(_upSprite, _scaleStart, _upSpeed, EaseType::easeOutSine,
                   {this, &ButtonPlugin_AnimationTouch::OnTouchOut_Complete});
    }
}

void ButtonPlugin_AnimationTouch::ChangeLook(const SpritePtr& sprite, Vec2 scale, float speed, EaseType ease,
                                             Callback<> onComplete) {
    // An empty sprite leaves the picture as it is, so a button may change its scale alone.
    if (_spriteRenderer && sprite) {
        _spriteRenderer->sprite = sprite;
    }
    if (Vec2(_touchTransform->LocalScale()) != scale) {
        ScaleTo(*_touchTransform, scale, speed, ease, {this, &ButtonPlugin_AnimationTouch::OnTouch_Update},
                std::move(onComplete));
    } else {
        // The opposite move may have been started and not have made a step yet.
        Tween::Stop(*_touchTransform);
    }
}

void ButtonSkin::Describe(Fields& f) {
    f.Own("_spriteRenderer", _spriteRenderer)("_touchDownSprite", _touchDownSprite);
    f("_skinsSprite", _skinsSprite)("_curSkin", _curSkin);
}

// Has to run before `OnTouch_Up`, which puts this picture back.
void ButtonSkin::Init() { _initSprite = _spriteRenderer->sprite; }

void ButtonSkin::Set(int skin) {
    _curSkin = skin;
    OnSkinUpdate();
}

void ButtonSkin::OnSkinUpdate() {
    if (const int count = static_cast<int>(_skinsSprite.size()); count > 0) {
        // Wraps to an end and does not count round: with three skins, 3 and 7 both become 0, and
        // -1 becomes 2. With no skins the index stays unchecked and the picture from `Init` is
        // shown.
        if (_curSkin < 0) {
            _curSkin = count - 1;
        } else if (_curSkin >= count) {
            _curSkin = 0;
        }
        _initSprite = _skinsSprite[_curSkin];
    }
    _spriteRenderer->sprite = _initSprite;
}

void ButtonSkin::OnTouch_Down() {
    if (_touchDownSprite) {
        _spriteRenderer->sprite = _touchDownSprite;
    }
}

void ButtonSkin::OnTouch_Up() {
    if (_touchDownSprite) {
        _spriteRenderer->sprite = _initSprite;
    }
}

}  // namespace kibu
