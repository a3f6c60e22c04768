/*
 * Fades a black cover in and out, one step a frame. A fade is a step function with a finish
 * callback: SetCallBack stores both and shows the object, and OnUpdate runs the step until it
 * returns true. m_step holds the progress, which mac_color turns into opacity.
 */
#include "sdk/ui/fader.h"

#include "sdk/ui/view_resources.h"

namespace kibu {
namespace {

// A full fade takes about 1 / 1.233 = 0.81 seconds.
constexpr float kSpeed = 1.233f;  // fades a second

const ComponentType<Fader> kFader{"Fader"};

}  // namespace

void Fader::Describe(Fields& f) {
    f.Own("mh_sprite", mh_sprite).Own("mh_boxCollider", mh_boxCollider)("mac_color", mac_color);
}

void Fader::Init() {
    if (!_this) {
        _this = this;
    }
    Prepair(0);
    Set_0();
}

void Fader::CloseEarly() {
    _faderActionType = nullptr;
    FaderActionFinish = nullptr;
    Set_0();
}

void Fader::SetOrientation(Vec2 screenFullSize) {
    ViewResources::SetSliced(*mh_sprite, IViewResources::_this->_rect_180_angle_0_pivol_center(),
                             screenFullSize);
    mh_boxCollider->size = screenFullSize;
}

void Fader::StartingTo50(OnFader onFader50) {
    SetCallBack([this] { return FaderActionUp(); }, std::move(onFader50), 0);
}

void Fader::StartingFrom50(OnFader onFader100) {
    SetCallBack([this] { return FaderActionDown(); }, std::move(onFader100), 1);
}

void Fader::StartingTo100(OnFader onFader50, OnFader onFader100) {
    StartingTo50([this, onFader50, onFader100] {
        Prepair(1);
        onFader50();
        StartingFrom50(onFader100);
    });
}

void Fader::BlackToTransparent(OnFader onFader) {
    // The flag changes only when a fade completes, so a call while the black is still clearing
    // starts again from full black.
    if (m_isFaderBlack) {
        StartingFrom50(std::move(onFader));
    } else {
        onFader();
    }
}

void Fader::SetCallBack(FaderActionType step, OnFader finish, float alpha) {
    _faderActionType = std::move(step);
    FaderActionFinish = std::move(finish);
    Prepair(alpha);
    Set_100();
}

void Fader::Prepair(float alpha) {
    mh_sprite->color = kBlack.WithAlpha(alpha);
    m_step = alpha;
}

void Fader::OnUpdate() {
    if (_faderActionType && _faderActionType()) {
        // Cleared before the callback, which may start the next fade, as in StartingTo100;
        // clearing it afterwards would erase that fade's step.
        _faderActionType = nullptr;
        FaderActionFinish();
    }
}

bool Fader::FaderActionUp() {
    // The last increment may pass 1; the frame after it sets exactly 1 and reports the end.
    if (m_step < 1) {
        SetStep(m_step + Time::Delta() * kSpeed);
        return false;
    }
    SetStep(1);
    m_isFaderBlack = true;
    return true;
}

bool Fader::FaderActionDown() {
    if (m_step > 0) {
        SetStep(m_step - Time::Delta() * kSpeed);
        return false;
    }
    SetStep(0);
    m_isFaderBlack = false;
    Set_0();
    return true;
}

void Fader::SetStep(float step) {
    m_step = step;
    mh_sprite->SetAlpha(mac_color.Evaluate(step));
}

}  // namespace kibu
