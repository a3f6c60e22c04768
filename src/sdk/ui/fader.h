// The black cover in front of the whole view layer.
#pragma once

#include <functional>

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/curve.h"
#include "sdk/api/fader.h"

namespace kibu {

/// A new fade replaces a running one, whose callback is then never called.
class Fader final : public Component, public IFader {
public:
    /// One frame of a fade; true when it is complete.
    using FaderActionType = std::function<bool()>;

    void Describe(Fields& f) override;
    void Init();
    void CloseEarly();
    void SetOrientation(Vec2 screenFullSize);

    void Set_0() override { Object().SetActive(false); }
    void Set_100() override { Object().SetActive(true); }
    void StartingTo50(OnFader onFader50) override;
    void StartingFrom50(OnFader onFader100) override;
    void StartingTo100(OnFader onFader50, OnFader onFader100) override;
    void BlackToTransparent(OnFader onFader) override;

    /// Starts a fade from the opacity `alpha`.
    void SetCallBack(FaderActionType step, OnFader finish, float alpha);
    void Prepair(float alpha);

private:
    void OnUpdate() override;
    bool FaderActionUp();
    bool FaderActionDown();
    void SetStep(float step);

    Ref<SpriteRenderer> mh_sprite;
    Curve mac_color;  // the opacity at a step
    Ref<BoxCollider> mh_boxCollider;

    FaderActionType _faderActionType;
    OnFader FaderActionFinish;
    bool m_isFaderBlack = false;
    float m_step = 0;  // 0 is clear and 1 black
};

}  // namespace kibu
