// One game of the catalogue: its screenshot and then its video, its tags, and the button that opens it.
#pragma once

#include <memory>

#include "platform/video/video_player.h"
#include "sdk/offers/game_tags.h"
#include "sdk/ui/button.h"

namespace kibu {

class IDetail {
public:
    static inline Ref<IDetail> _this;
    virtual ~IDetail() = default;

    virtual std::shared_ptr<RuleGameAll> _ruleGameAll() const = 0;
    virtual void SetAudioMute() = 0;
    virtual void SetPortrait() = 0;
    virtual void SetLandscape() = 0;
    /// Given a picture, it shows just that. Otherwise it loads the screenshot and then plays the video.
    virtual void Show(std::shared_ptr<RuleGameAll> ruleGameAll, TexturePtr texture2D) = 0;
    virtual void Hide() = 0;
};

class Detail final : public Component, public IDetail {
public:
    void Describe(Fields& f) override;
    void Init();

    std::shared_ptr<RuleGameAll> _ruleGameAll() const override { return m_ruleGameAll; }
    void SetAudioMute() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void Show(std::shared_ptr<RuleGameAll> ruleGameAll, TexturePtr texture2D) override;
    void Hide() override;

private:
    struct InstallLook;

    void LayOut(const InstallLook& look);
    /// In the middle between `bottom` and the top of the screen.
    void PlaceVideo(float bottom, Vec2 size);
    void SetOrientationForCategory();
    void SetScreen();
    void ShowScreen();
    void OnLoadScreen(const TexturePtr& picture);
    void StartVideo();

    Ref<SceneObject> mh_trans;
    Ref<SpriteRenderer> mh_spRenScreen;
    Ref<VideoRenderer> mh_renderVideo;
    Ref<AButton> mh_butInstall;
    GameTags _tags;

    std::shared_ptr<RuleGameAll> m_ruleGameAll;
    TexturePtr mr_textureScreen;
    Vec2 m_sizeVideo{0, 0};
    int _showingNumber = 0;  // a screenshot that was asked for under another number is dropped
};

}  // namespace kibu
