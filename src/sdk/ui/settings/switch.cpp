/*
 * Animates a toggle and then stores it. A click runs IEClick, which slides the knob across and
 * blends the track's colour; after that SetStatus fixes the new state and OnClick hands it to
 * IKibuMain. Until the slide ends m_status holds the old state, so an interrupted slide can be
 * undone from it. The pictures come from ISettingsResources, which has to be set before LayOut.
 */
#include "sdk/ui/settings/switch.h"

#include <algorithm>

#include "sdk/api/kibu_main.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/settings_resources.h"
#include "sdk/ui/view_resources.h"

namespace kibu {
namespace {

// A higher figure draws a smaller picture, so the landscape switch is the larger one.
struct PixelsPerUnit {
    float icon, track, knob;
};

constexpr PixelsPerUnit kPortrait{500, 625, 1375};
constexpr PixelsPerUnit kLandscape{440, 540, 1200};
constexpr int kLabelFont = 64;

constexpr Color kOn{0.259f, 0.796f, 0.435f, 1};
constexpr Color kOff{0.773f, 0.8f, 0.831f, 1};
constexpr float kKnobOnX = 0.04f;
constexpr float kSlideSpeed = 8.9f;  // slides a second

const ComponentType<ButtonSettingSwitch> kButtonSettingSwitch{"ButtonSettingSwitch"};

}  // namespace

Color ButtonSettingSwitch::GetColor(bool status) { return status ? kOn : kOff; }

void ButtonSettingSwitch::Describe(Fields& f) {
    AButton::Describe(f);
    f("mh_spRenIcon", mh_spRenIcon)("mh_spRenSwitchPoint", mh_spRenSwitchPoint);
    f("mh_transSwitchPoint", mh_transSwitchPoint);
}

void ButtonSettingSwitch::SetStatus(bool status) {
    m_status = status;
    const float x = status ? kKnobOnX : -kKnobOnX;
    mh_transSwitchPoint->SetLocalX(x);
    // The way to the opposite side: switched on, the knob rests at 0.04 and its next travel is
    // -0.08, which ends at -0.04.
    m_posXFinish = -2 * x;
    mh_spRen->color = mh_spRenIcon->color = GetColor(status);
}

Routine ButtonSettingSwitch::IEClick() {
    const float startX = mh_transSwitchPoint->LocalPosition().x;
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        // Capped at 1 so that a long frame cannot carry the knob past its end. A whole slide takes
        // 1 / 8.9, about 0.11 seconds.
        t = std::min(t + Time::Delta() * kSlideSpeed, 1.0f);
        mh_transSwitchPoint->SetLocalX(startX + t * m_posXFinish);
        mh_spRen->color = Lerp(GetColor(m_status), GetColor(!m_status), t);
    }
    // The state flips before OnClick, which stores m_status as it finds it.
    SetStatus(!m_status);
    OnClick();
}

void ButtonSettingSwitch::OnClick() {
    switch (me_button) {
        case EButton::_MUSIC: IKibuMain::_this->SetMusic(m_status); break;
        case EButton::_SOUND: IKibuMain::_this->SetSound(m_status); break;
        default: AButton::OnClick();
    }
}

void ButtonSettingSwitch::OnRoutinesInterrupted() {
    AButton::OnRoutinesInterrupted();
    // Puts knob and colours back to the state before the click; a slide cut short stores nothing.
    SetStatus(m_status);
}

void ButtonSettingSwitch::LayOut(Vec2 position) {
    const PixelsPerUnit scale = ByOrientation(kPortrait, kLandscape);
    const ISettingsResources& pictures = *ISettingsResources::_thisResources;
    mh_trans->SetLocalXY(position);
    mh_spRenIcon->sprite = ViewResources::CreateSprite(
        me_button == EButton::_MUSIC ? pictures._textureIconMusic() : pictures._textureIconSound(),
        scale.icon);
    mh_spRen->sprite = ViewResources::CreateSprite(pictures._textureSwitchBg(), scale.track);
    mh_spRenSwitchPoint->sprite = ViewResources::CreateSprite(pictures._textureSwitchPoint(), scale.knob);
    mh_text->fontSize = kLabelFont;
}

}  // namespace kibu
