// A short interlude that a game can put between two screens: a packed clip, swept in and out by an arc.
#pragma once

#include <memory>

#include "platform/video/video_player.h"
#include "sdk/api/dialogs.h"
#include "sdk/ui/view.h"

namespace kibu {

class ViewInterLoading final : public AView, public IViewInterLoading {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;
    void OnClick(AButton&) override {}

    /// With `onReDirect`, it hides after the first sweep, and comes back for a second when that says so.
    void Show(DL_OnDone onBeforeShowing, DL_OnDone onAfterShowing, DL_OnDoneOnDone onReDirect,
              DL_OnDone onClosed) override;

private:
    void LayOut(int titleFont, float clipSize);
    /// Plays the clip, and sweeps once that has begun or failed.
    void PlayAndSweep(float from, float to, const DL_OnDone& onSwept);
    Routine Sweep(float from, float to, DL_OnDone onSwept);
    void SetArc(float degrees);
    void Hide();
    void Finish(const DL_OnDone& onAfterShowing, const DL_OnDone& onClosed);

    Ref<SpriteRenderer> mh_spRenBg;
    Ref<VideoRenderer> mh_renderVideo;
    Ref<TextMesh> mh_textTitle;
    VideoClip m_cideoClip;
    Vec2 m_sizeVideo{1, 1};

    /// The steps that are still to come are tied to it; `CloseEarly` cancels them by replacing it.
    std::unique_ptr<Tracked> _steps = std::make_unique<Tracked>();
};

}  // namespace kibu
