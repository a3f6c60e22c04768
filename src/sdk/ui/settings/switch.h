// The on/off switch for the music or the sound.
#pragma once

#include "sdk/ui/button.h"

namespace kibu {

/// Its picture is the track that the knob slides on. The setting is stored when the knob has arrived.
class ButtonSettingSwitch final : public AButton {
public:
    static Color GetColor(bool status);

    void Describe(Fields& f) override;
    /// Without animation.
    void Init(bool status) { SetStatus(status); }
    void SetLanguage(const std::string& text) override { AButton::SetLanguage(text + ":"); }
    /// For the orientation that the screen has now.
    void LayOut(Vec2 position);

private:
    void SetStatus(bool status);
    Routine IEClick() override;
    void OnClick() override;
    void OnRoutinesInterrupted() override;

    Ref<SpriteRenderer> mh_spRenIcon;
    Ref<SpriteRenderer> mh_spRenSwitchPoint;
    Ref<SceneObject> mh_transSwitchPoint;
    float m_posXFinish = 0;  // the knob's travel at the next toggle
    bool m_status = false;
};

}  // namespace kibu
