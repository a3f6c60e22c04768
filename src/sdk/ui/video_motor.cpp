/*
 * Plays one video at a time on a renderer that the calling page lends. Show first lets ShowLocal
 * drop the previous video and store the new page's data and callbacks, then starts preparing the
 * source or fails at once. OnLoadVideo settles the outcome: it reveals and plays the video, or
 * reports the failure and calls the error callback. Sizes depend on the prepared video's pixels,
 * so ChangeSize and SetMusicIcon do nothing before that point. Hide gives the renderer back and
 * forgets the page.
 */
#include "sdk/ui/video_motor.h"

#include "platform/base/log.h"
#include "sdk/ads/domains.h"
#include "sdk/core/net_request.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

constexpr float kBadgeCornerRadius = 37;
constexpr float kBadgePixelsPerUnit = 600;
constexpr int kBadgeFontSize = 40;
constexpr float kVideoCornerRadius = 44;
constexpr int kErrorVideoNotLoaded = 103;
constexpr const char* kNoVideo = "_urlVideo.Length == 0";
constexpr const char* kNoDomain = "LoaderAdUnit._domenUrlVideo.Length == 0";

const ComponentType<VideoMotor> kVideoMotor{"VideoMotor"};

}  // namespace

void VideoMotor::Describe(Fields& f) {
    f.Own("m_videoPlayer", m_videoPlayer);
    f("mh_butMusic", mh_butMusic)("mh_spRenButMusicFon", mh_spRenButMusicFon);
    f("mh_spRenLoader", mh_spRenLoader)("mh_textLoader", mh_textLoader);
}

void VideoMotor::Init() {
    // Returning here when a motor is already registered also keeps the two player events from
    // being wired twice.
    if (_this) {
        return;
    }
    _this = this;
    mh_spRenLoader->material._CornerRadius = kBadgeCornerRadius;
    m_videoPlayer->prepareCompleted.Add({this, &VideoMotor::OnLoadPrepare});
    m_videoPlayer->errorReceived.Add({this, &VideoMotor::OnLoadError});
    mh_spRenLoader->Object().SetActive(false);
}

void VideoMotor::SetLanguage() { mh_textLoader->text = Localized("loadingVideo") + " ..."; }

void VideoMotor::LayOutBadge(Vec2 size) {
    ViewResources::SetPanel(*mh_spRenLoader, kBadgePixelsPerUnit, size);
    AView::SetTextMeshInfo(*mh_textLoader, TextAnchor::MiddleCenter, kBadgeFontSize, 0, 0);
}

void VideoMotor::Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& kibuAdId, bool isLocalVideo,
                      const std::string& urlVideo, EAdUnitType::E eAdUnitType, DL_OnDone onShowOk,
                      DL_OnDone onShowError) {
    // Has to come before the checks below: a missing address fails inside this very call, and
    // OnLoadVideo then needs the new callbacks and ids. The caller's onShowError can thus run
    // before Show returns.
    ShowLocal(true, instanceID, rendererVideo, sizeVideo, parentName, kibuAdId, eAdUnitType,
              std::move(onShowOk), std::move(onShowError));
    const std::string domain = isLocalVideo ? "" : ContentDomains::_domenUrlVideo();
    if (!isLocalVideo && domain.empty()) {
        OnLoadVideo(kNoDomain);
    } else if (urlVideo.empty()) {
        OnLoadVideo(kNoVideo);
    } else {
        // For a local video the domain is empty, so the address is used as it was given.
        m_videoPlayer->SetUrl(domain + urlVideo);
        Prepare();
    }
}

void VideoMotor::Show(Life instanceID, Ref<VideoRenderer> rendererVideo, Vec2 sizeVideo,
                      const std::string& parentName, const std::string& kibuAdId, const VideoClip& clip,
                      EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) {
    // A clip is shown without controls: neither the loading badge nor the speaker button appears.
    ShowLocal(false, instanceID, rendererVideo, sizeVideo, parentName, kibuAdId, eAdUnitType,
              std::move(onShowOk), std::move(onShowError));
    if (clip.file.empty()) {
        OnLoadVideo(kNoVideo);
    } else {
        m_videoPlayer->SetClip(clip);
        Prepare();
    }
}

void VideoMotor::ShowLocal(bool hasControls, Life instanceID, Ref<VideoRenderer> rendererVideo,
                           Vec2 sizeVideo, const std::string& parentName, const std::string& kibuAdId,
                           EAdUnitType::E eAdUnitType, DL_OnDone onShowOk, DL_OnDone onShowError) {
    m_videoPlayer->Stop();  // the replaced video must not answer for this one
    m_isMusicShow = hasControls;
    m_instanceID = instanceID;
    mh_spRenLoader->Object().SetActive(hasControls);
    mh_butMusic->Object().SetActive(false);

    mh_renderVideo = rendererVideo;
    // Reads the renderer's position, so the renderer has to be stored first.
    SetPosAndSize(sizeVideo);
    mh_renderVideo->material._CornerRadius = kVideoCornerRadius;
    // Zero scale and zero alpha keep the renderer out of sight while the video loads; OnLoadVideo
    // restores both.
    mh_renderVideo->Object().SetLocalScale({0, 0, 1});
    mh_renderVideo->color = kWhite.WithAlpha(0);
    m_videoPlayer->SetTarget(mh_renderVideo);

    m_parentName = parentName;
    m_kibuAdId = kibuAdId;
    me_AdUnitType = eAdUnitType;
    _onPrepareCompleted = std::move(onShowOk);
    _onPrepareError = std::move(onShowError);
}

void VideoMotor::Prepare() {
    Object().SetActive(true);
    m_videoPlayer->Prepare();
}

// An empty message means that no error was met. Even then the player has to be prepared, or the
// call counts as a failure.
void VideoMotor::OnLoadVideo(const std::string& message) {
    mh_spRenLoader->Object().SetActive(false);
    if (message.empty() && m_videoPlayer->IsPrepared()) {
        // The size is set before the colour, so the video does not become visible at the wrong
        // scale.
        ChangeSize();
        mh_renderVideo->color = kWhite;
        _onPrepareCompleted();
        m_videoPlayer->Play();
    } else {
        // The report uses the ids of the failed video, so it goes before the callback, which may
        // call Show and replace them.
        ReportFailure(message);
        // Switched off before the callback too: done afterwards, it would turn off a video that
        // the callback had just started.
        Object().SetActive(false);
        _onPrepareError();
    }
}

void VideoMotor::ReportFailure(const std::string& message) const {
    constexpr EAdNetworkType::E kNetwork = EAdNetworkType::_GAME_OFFERS;
    // Joins the two member names with an underscore, so failures can be told apart by ad unit
    // type.
    const std::string code = std::string(EAdNetworkType::GetMemberName(kNetwork)) + "_" +
                             std::string(EAdUnitType::GetMemberName(me_AdUnitType));
    INetRequest::_this->SendEventLoadFailed(kNetwork, me_AdUnitType, 0, m_kibuAdId, kErrorVideoNotLoaded);
    INetRequest::_this->CrashError("VideoMotor_" + m_parentName, "OnLoadVideo", code,
                                   message + " == " + m_videoPlayer->Url());
    Log::Error("Video Load Error ... url2 = " + m_videoPlayer->Url());
}

void VideoMotor::SetOrientation(Life instanceID, Vec2 sizeVideo) {
    // A page whose video has been replaced or hidden no longer matches, and cannot resize the
    // current one.
    if (instanceID == m_instanceID) {
        SetPosAndSize(sizeVideo);
        // While the video is still loading this returns early; the size stored above is then used
        // once OnLoadVideo calls ChangeSize.
        ChangeSize();
    }
}

void VideoMotor::SetPosAndSize(Vec2 sizeVideo) {
    if (mh_renderVideo) {
        // The motor's own object moves onto the video, so the badge at local 0, 0 sits on the
        // video's origin.
        Object().SetXY(mh_renderVideo->Object().Position());
        mh_spRenLoader->Object().SetLocalXY({0, 0});
    }
    m_sizeVideo = sizeVideo;
}

void VideoMotor::ChangeSize() {
    if (!mh_renderVideo || !m_videoPlayer->IsPrepared()) {
        return;
    }
    const Vec2 pixels = m_videoPlayer->Size();
    // A wide video on a portrait screen takes the full width, any other the full height. In a
    // portrait area of 1 by 1.2, 1920 x 1080 pixels become 1 by 0.5625, while 1080 x 1920 become
    // 0.675 by 1.2. A square video goes by height.
    const bool fitsByWidth = KibuViews::_isScreenPortrait() && pixels.x > pixels.y;
    mh_renderVideo->Object().SetLocalScaleXY(
        pixels * (fitsByWidth ? m_sizeVideo.x / pixels.x : m_sizeVideo.y / pixels.y));
    // Comes last because the speaker is placed from the scale set above.
    SetMusicIcon();
}

void VideoMotor::SetMusicIcon() {
    if (!mh_renderVideo || !m_videoPlayer->IsPrepared()) {
        return;
    }
    const float pixelsPerUnit = ByOrientation(900.0f, 480.0f);
    const Ref<IViewResources_VideoMotor> speakers = IViewResources::_this->_iVideoMotor();
    mh_butMusic->Object().SetActive(m_isMusicShow);
    mh_butMusic->Set(0, 0, m_isMusic ? speakers->_speakerOn() : speakers->_speakerOff(), pixelsPerUnit);
    // Set has to run first, since the icon's size is read here. On a video of 1 by 0.5625 an icon
    // of 0.1 by 0.1 gives 0.4 and 0.18125, so it lands at (0.4, -0.18125), near the lower right
    // corner.
    const Vec2 inset = Vec2(mh_renderVideo->Object().LocalScale()) / 2.0f - mh_butMusic->_spRen()->Size();
    mh_butMusic->Object().SetLocalXY({inset.x, -inset.y});
    mh_spRenButMusicFon->sprite =
        ViewResources::CreateSprite(IViewResources::_this->_circle_68(), pixelsPerUnit);
}

void VideoMotor::SetAudioMute() {
    // Neither ShowLocal nor Hide resets this flag, so the next video's icon starts from the same
    // choice.
    m_isMusic = !m_isMusic;
    m_videoPlayer->SetMuted(!m_isMusic);
    SetMusicIcon();
}

void VideoMotor::SetPause(bool isPause) {
    Object().SetActive(!isPause);
    if (isPause) {
        m_videoPlayer->Pause();
    } else {
        m_videoPlayer->Play();
    }
}

void VideoMotor::Hide() {
    m_videoPlayer->Stop();
    m_videoPlayer->SetUrl("");
    m_videoPlayer->SetTarget(nullptr);
    // From here on ChangeSize and SetMusicIcon return at once, so a late call does not touch the
    // page's renderer.
    mh_renderVideo = nullptr;
    mh_spRenLoader->Object().SetActive(false);
    mh_butMusic->Object().SetActive(false);
    Object().SetActive(false);
    // Cleared so that a later SetOrientation from the page that was just left finds no match.
    m_instanceID = {};
}

// A paused video is let go too: its page is closing, and it might still be preparing.
void VideoMotor::CloseEarly() { Hide(); }

}  // namespace kibu
