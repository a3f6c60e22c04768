// The popup of the featured game: its picture, which turns into its video, its tags and the way to its store
// page.
#pragma once

#include <memory>

#include "platform/tween/curve.h"
#include "platform/video/video_player.h"
#include "sdk/offers/game_tags.h"
#include "sdk/offers/view_go.h"

namespace kibu {

class ViewGoSpecialOffer final : public AViewGo, public IViewGoSpecialOffer {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override;

    /// The game, once found, stays for the run.
    void SetOffer() override;
    bool HasOffer() const override { return m_ruleOffer != nullptr; }

    /// The popup appears once its picture has arrived, or has failed to.
    void Show() override;
    using AViewGo::Hide;
    void Hide() override;
    void SetPause(bool isPause) override;
    void OnViewUpdate() override;
    void OnClick(AButton& aButton) override;

private:
    struct Look;

    void LayOut(const Look& look, Vec2 boxSize);
    void PlaceQuit(const Look& look, Vec2 boxSize);
    void PlaceInstall(const Look& look, float y);
    /// The picture and the video fill the room between `bottom` and the top of the box.
    void PlaceVideo(float bottom, Vec2 size);
    void SetBgPattern();
    void SetOrientationForCategory();
    void SetScreen();

    void OnLoadScreen(const TexturePtr& picture);
    void ScaleBox(float scale);
    Routine IEShow();
    Routine IEHide();
    void StartVideo();
    void Install();

    int m_appIdOfferDefault = 0;  // featured until a configuration names a game
    Curve mac_Scale;
    Ref<SpriteRenderer> mh_spRenFon;
    Ref<SceneObject> mh_transBg;
    Ref<SpriteRenderer> mh_spRenBg;
    Ref<SpriteRenderer> mh_spRenScreen;
    Ref<VideoRenderer> mh_renderVideo;
    Ref<AButton> mc_butQuit;
    Ref<SpriteRenderer> mh_spRenButQuitIcon;
    Ref<AButton> mc_butInstall;
    GameTags _tags;
    TexturePtr m_textureScreen;  // the template's, until the game's has arrived

    std::shared_ptr<RuleGameAll> m_ruleOffer;
    const Look* _look = nullptr;  // of the last layout
    Vec2 m_sizeVideo{0, 0};
    bool m_isUpdateBlock = false;  // opening or closing: taps are ignored
    int _loadNumber = 0;           // only the picture of the latest request is still wanted
    RoutineHandle _scaling;
};

}  // namespace kibu
