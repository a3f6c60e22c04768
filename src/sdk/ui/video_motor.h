// The one video player of the kit's screens, with its loading badge and its speaker button.
#pragma once

#include <string>

#include "platform/video/video_player.h"
#include "sdk/api/delegates.h"
#include "sdk/ui/button.h"
#include "sdk/ui/hosted_view.h"

namespace kibu {

/// `instanceID` is the calling page's `GetLife()`, and `sizeVideo` the box that the video must fit. A `Show`
/// takes the player over from whoever had it. The page hands a press of the `_MUSIC` button to
/// `SetAudioMute`.
class IVideoMotor {
public:
    static inline Ref<IVideoMotor> _this;
    virtual ~IVideoMotor() = default;

    /// Switches the sound off or on.
    virtual void SetAudioMute() = 0;
    /// Places and fits the video again, if the caller is its owner.
    virtual void SetOrientation(Life instanceID, Vec2 sizeVideo) = 0;
    virtual void SetPause(bool isPause) = 0;
    /// Unless it is local, `urlVideo` is a path on the video server.
    virtual void Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& kibuAdId, bool isLocalVideo,
                      const std::string& urlVideo, EAdUnitType::E eAdUnitType, DL_OnDone onShowOk,
                      DL_OnDone onShowError) = 0;
    /// Without badge and speaker.
    virtual void Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& kibuAdId, const VideoClip& clip,
                      EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) = 0;
    virtual void Hide() = 0;
};

class VideoMotor final : public Component, public IVideoMotor, public IHostedView, public ICategory {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override { LayOutBadge({0.8f, 0.1f}); }
    void SetLandscape() override { LayOutBadge({0.8f, 0.08f}); }
    void CloseEarly() override;
    std::string _category() const override { return "viewGameAll"; }

    void SetAudioMute() override;
    void SetOrientation(Life instanceID, Vec2 sizeVideo) override;
    void SetPause(bool isPause) override;
    void Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
              const std::string& parentName, const std::string& kibuAdId, bool isLocalVideo,
              const std::string& urlVideo, EAdUnitType::E eAdUnitType, DL_OnDone onShowOk,
              DL_OnDone onShowError) override;
    void Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
              const std::string& parentName, const std::string& kibuAdId, const VideoClip& clip,
              EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) override;
    void Hide() override;

private:
    void LayOutBadge(Vec2 size);
    /// `hasControls` offers the badge and the speaker.
    void ShowLocal(bool hasControls, Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
                   const std::string& parentName, const std::string& kibuAdId, EAdUnitType::E eAdUnitType,
                   DL_OnDone onShowOk, DL_OnDone onShowError);
    void Prepare();
    void OnLoadPrepare() { OnLoadVideo(""); }
    void OnLoadError(const std::string& message) { OnLoadVideo(message); }
    void OnLoadVideo(const std::string& message);
    void ReportFailure(const std::string& message) const;
    void SetPosAndSize(Vec2 sizeVideo);
    void ChangeSize();
    void SetMusicIcon();

    Ref<VideoPlayer> m_videoPlayer;
    Ref<AButton> mh_butMusic;
    Ref<SpriteRenderer> mh_spRenButMusicFon;
    Ref<SpriteRenderer> mh_spRenLoader;
    Ref<TextMesh> mh_textLoader;
    Ref<VideoRenderer> mh_renderVideo;  // the owner's

    DL_OnDone _onPrepareCompleted;
    DL_OnDone _onPrepareError;
    bool m_isMusic = true;
    std::string m_parentName;
    std::string m_kibuAdId;
    EAdUnitType::E me_AdUnitType = EAdUnitType::_ERROR;
    Vec2 m_sizeVideo{0, 0};
    Life m_instanceID;  // not set while the player is free
    bool m_isMusicShow = false;
};

}  // namespace kibu
