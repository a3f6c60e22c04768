/*
 * Runs a popup for one featured game, from loading its picture to handing control back to the
 * router. Show() requests the picture, OnLoadScreen() activates the popup and starts the opening,
 * and the end of the opening starts the video, which replaces the picture once it plays. Quitting
 * plays the scaling backwards, hides the popup and sends _BACK to IViewGoMain. SetOffer() must
 * have found a game and one of the two layouts must have run before Show(), which uses both the
 * rule and `_look`.
 */
#include "sdk/offers/view_go_special_offer.h"

#include "platform/render/camera.h"
#include "sdk/ads/scenario_game_offer.h"
#include "sdk/api/catalogue.h"
#include "sdk/core/net_request.h"
#include "sdk/offers/game_offers.h"
#include "sdk/offers/main_panel.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/video_motor.h"

namespace kibu {

/// What differs between portrait and landscape. The densities are in pixels per unit.
struct ViewGoSpecialOffer::Look {
    Vec2 backdropSize;
    // A higher density makes a smaller sprite: a texture 70 pixels wide measures 0.1 units at 700
    // and 0.175 at 400.
    float quitDensity, crossDensity;
    /// The close button lies below the box's top by this share of its height, and then by `quitDrop`.
    float quitInsetY, quitDrop;
    GameTags::Look tags;
    Vec2 installSize;
    float installRadius, installOutline;
    int installFont;
    float installCaptionY;
};

namespace {

// One opening lasts 1 / 3.4, or about 0.29 seconds, whatever the frame rate, because each step is
// scaled by the frame's time.
constexpr float kScaleSpeed = 3.4f;  // openings a second
constexpr float kClosedY = -1;
constexpr float kBoxY = 0.05f;
constexpr float kScreenRadius = 60;
constexpr float kVideoAspect = 16.0f / 9;
/// A screen whose long side is under this many short ones gets a box of other proportions.
constexpr float kStoutAspect = 1.55f;
constexpr float kContentWidth = 0.94f;  // as a share of the box's

const ComponentType<ViewGoSpecialOffer> kViewGoSpecialOffer{"ViewGoSpecialOffer"};

// The width gives way on stout screens while the height keeps its share. A screen of 3 by 4 units
// has a ratio of 1.33, under 1.55, and gets a box of 2.7 by 3.12.
Vec2 PortraitBoxSize() {
    const Vec2 screen = IKibuViews::_this->_screenFullSize();
    return screen * Vec2(screen.y / screen.x < kStoutAspect ? 0.9f : 0.94f, 0.78f);
}

// The height is derived from the screen's width, not its height. A screen of 3.2 by 2 has an
// aspect of 1.6 and gets 0.74 * 3.2 = 2.368 by 0.74 * 1.8 = 1.332. On ever wider screens such a
// box would outgrow the screen's height, so above 2:1 a fixed 16:9 size takes over; exactly 2:1
// still uses the shares.
Vec2 LandscapeBoxSize() {
    constexpr float kWideAspect = 2;
    constexpr Vec2 kOnWideScreens{3.0933332f, 1.74f};
    const Vec2 screen = IKibuViews::_this->_screenFullSize();
    const float aspect = screen.x / screen.y;
    if (aspect > kWideAspect) {
        return kOnWideScreens;
    }
    const Vec2 share = aspect < kStoutAspect ? Vec2(0.8f, 0.9f) : Vec2(0.74f);
    return share * Vec2(screen.x, screen.x / kVideoAspect);
}

}  // namespace

void ViewGoSpecialOffer::Describe(Fields& f) {
    AViewGo::Describe(f);
    f("m_appIdOfferDefault", m_appIdOfferDefault)("mac_Scale", mac_Scale);
    f("mh_spRenFon", mh_spRenFon)("mh_transBg", mh_transBg)("mh_spRenBg", mh_spRenBg);
    f("mh_spRenScreen", mh_spRenScreen)("m_textureScreen", m_textureScreen)("mh_renderVideo", mh_renderVideo);
    f("mc_butQuit", mc_butQuit)("mh_spRenButQuitIcon", mh_spRenButQuitIcon)("mc_butInstall", mc_butInstall);
    _tags.Describe(f);
}

void ViewGoSpecialOffer::Init() {
    if (!_this) {
        _this = this;
    }
    mh_spRenScreen->material._CornerRadius = kScreenRadius;
    Object().SetActive(false);
}

void ViewGoSpecialOffer::SetOffer() {
    // A failed lookup leaves the rule null, so the next call tries again; after a success the call
    // does nothing, and the icon is set just once.
    if (m_ruleOffer) {
        return;
    }
    m_ruleOffer = ScenarioGameOffer::_this->GetRule(FeaturedGame::_appIdOffer->value_or(m_appIdOfferDefault));
    if (m_ruleOffer) {
        IMainPanel::_this->SetTextureIconSpecialOffer(m_ruleOffer->_urlScreenSquare());
    }
}

void ViewGoSpecialOffer::Show() {
    SetBgPattern();
    if (_scaling.IsRunning()) {
        return;
    }
    // Blocks taps from the request on, through the wait for the picture and the whole opening,
    // until IEShow() ends.
    m_isUpdateBlock = true;
    mh_spRenScreen->Object().SetActive(false);
    mh_renderVideo->Object().SetActive(false);
    SetOrientationForCategory();
    // Each request carries its own number. If this one gets 5 and Hide() or another Show() raises
    // the counter to 6 before the picture arrives, the answer is ignored and can't reopen a closed
    // popup.
    const auto onLoaded = [this, number = ++_loadNumber](const TexturePtr& picture) {
        if (number == _loadNumber) {
            OnLoadScreen(picture);
        }
    };
    IdbTexture::_this->LoadMax(m_ruleOffer->_urlScreenHorizontal(), {this, onLoaded});
}

void ViewGoSpecialOffer::OnLoadScreen(const TexturePtr& picture) {
    // If the load fails, the popup opens all the same with the texture it already had.
    if (picture) {
        m_textureScreen = picture;
        SetScreen();
    }
    SetActive_On();
    mh_spRenScreen->Object().SetActive(true);
    Restart(_scaling, IEShow());
}

// Scaling and rising go together: scale 0 puts the box at -1, scale 0.5 at -1 + 1.05 * 0.5 =
// -0.475, and scale 1 at its resting height of 0.05.
void ViewGoSpecialOffer::ScaleBox(float scale) {
    mh_transBg->SetLocalXY({0, kClosedY + (kBoxY - kClosedY) * scale});
    mh_transBg->SetLocalScaleXY(scale);
}

Routine ViewGoSpecialOffer::IEShow() {
    for (float t = 0; t < 1; t += Time::Delta() * kScaleSpeed) {
        ScaleBox(mac_Scale.Evaluate(t));
        co_await NextFrame();
    }
    // The loop ends before the curve is evaluated at 1, so the exact final pose is set here.
    ScaleBox(1);
    m_isUpdateBlock = false;
    StartVideo();
}

Routine ViewGoSpecialOffer::IEHide() {
    m_isUpdateBlock = true;
    for (float t = 1; t > 0; t -= Time::Delta() * kScaleSpeed) {
        ScaleBox(mac_Scale.Evaluate(t));
        co_await NextFrame();
    }
    ScaleBox(0);
    Hide();
    // The router answers _BACK by calling for the bar with its after-showing callback, so this has
    // to follow Hide(), once the popup has let go of the video and the screen.
    IViewGoMain::_this->SetPage(EButton::_BACK);
}

void ViewGoSpecialOffer::StartVideo() {
    // The picture stays visible until the video reports success, so a slow start shows no empty
    // frame; an error keeps the picture in place.
    const auto onOk = [this] {
        mh_spRenScreen->Object().SetActive(false);
        mh_renderVideo->Object().SetActive(true);
    };
    const auto onError = [this] { mh_spRenScreen->Object().SetActive(true); };
    IVideoMotor::_this->Show(GetLife(), mh_renderVideo, m_sizeVideo, "ViewGoSpecialOffer",
                             m_ruleOffer->_kibuAdId(), false, m_ruleOffer->_urlVideo(),
                             EAdUnitType::_GAME_TOP, {this, onOk}, {this, onError});
}

void ViewGoSpecialOffer::Hide() {
    _scaling.Stop();
    // Makes the number of a request still under way stale, so its picture can't open the popup
    // after this.
    ++_loadNumber;
    m_isUpdateBlock = false;
    IVideoMotor::_this->Hide();
    AViewGo::Hide();
}

void ViewGoSpecialOffer::CloseEarly() {
    // While the picture is loading the popup isn't active yet, but the block flag is already set,
    // and the pending opening must be cancelled too.
    if (IsShown() || m_isUpdateBlock) {
        Hide();
    }
}

void ViewGoSpecialOffer::SetPause(bool isPause) {
    LogPause("PageSpecialOffer: IPageSpecialOffer", isPause);
    AViewGo::SetPause(isPause);
}

void ViewGoSpecialOffer::OnViewUpdate() {
    IViewsParent::_this->BgPatternMove();
    AViewGo::OnViewUpdate();
}

void ViewGoSpecialOffer::OnClick(AButton& aButton) {
    if (m_isUpdateBlock) {
        return;
    }
    switch (aButton._eButton()) {
        case EButton::_MUSIC: IVideoMotor::_this->SetAudioMute(); break;
        case EButton::_REDIRECT: IsParentControl(nullptr, {this, &ViewGoSpecialOffer::Install}); break;
        case EButton::_QUIT: Restart(_scaling, IEHide()); break;
        default: break;
    }
}

void ViewGoSpecialOffer::Install() {
    // Reported before the store page opens, since that can send the app to the background.
    INetRequest::_this->SendEventClick(EAdNetworkType::_GAME_OFFERS, EAdUnitType::_GAME_TOP, 0, 0,
                                       m_ruleOffer->_kibuAdId());
    OpenURLMarket(m_ruleOffer->_urlClick());
}

void ViewGoSpecialOffer::SetLanguage() {
    mc_butInstall->SetLanguage(IGameOffers::_this->Localized("itemButInstall"));
    // Before the first layout there is no `_look` to fill the tags with; that layout will fill
    // them itself.
    if (_look) {
        SetOrientationForCategory();
    }
}

void ViewGoSpecialOffer::SetPortrait() {
    // Static because LayOut() keeps the address in `_look`, which later calls read long after this
    // method has returned.
    static constexpr Look kLook{.backdropSize = {2, 2},
                                .quitDensity = 700,
                                .crossDensity = 880,
                                .quitInsetY = 0.3f,
                                .quitDrop = 0.05f,
                                .tags = {.fontSize = 40, .pixelPerUnit = 640, .height = 0.09f},
                                .installSize = {0.64f, 0.14f},
                                .installRadius = 48,
                                .installOutline = 10,
                                .installFont = 64,
                                .installCaptionY = 0.005f};
    constexpr float kInstallY = -0.55f;
    constexpr float kVideoShare = 0.88f;
    const Vec2 box = PortraitBoxSize();
    LayOut(kLook, box);
    PlaceInstall(kLook, kInstallY);
    // Valid only after LayOut(), which has placed the tags. With a box 1.6 high and a bottom of
    // -0.2, the room is 0.8 + 0.2 = 1 and the video gets 0.88 of it.
    const float bottom = _tags.FirstY();
    PlaceVideo(bottom, {box.x * kContentWidth, (box.y / 2 - bottom) * kVideoShare});
}

void ViewGoSpecialOffer::SetLandscape() {
    static constexpr Look kLook{.backdropSize = {5, 2},
                                .quitDensity = 400,
                                .crossDensity = 400,
                                .quitInsetY = 0.44f,
                                .quitDrop = 0,
                                .tags = {.fontSize = 60, .pixelPerUnit = 400, .height = 0.12f},
                                .installSize = {0.82f, 0.21f},
                                .installRadius = 68,
                                .installOutline = 13,
                                .installFont = 80,
                                .installCaptionY = 0};
    constexpr float kInstallDrop = 0.42f;  // as a share of the box's height
    constexpr float kVideoShare = 0.92f;
    const Vec2 box = LandscapeBoxSize();
    LayOut(kLook, box);
    // The button hangs from the box's middle: for a height of 1.74 it lands at 0.05 - 0.42 * 1.74
    // = -0.681.
    PlaceInstall(kLook, kBoxY - kInstallDrop * box.y);
    const float bottom = _tags.FirstY();
    const float height = (box.y / 2 - bottom) * kVideoShare;
    // Here the height leads and the width follows at 16:9, whereas in portrait the width comes
    // from the box.
    PlaceVideo(bottom, {height * kVideoAspect, height});
}

void ViewGoSpecialOffer::LayOut(const Look& look, Vec2 boxSize) {
    constexpr float kBackdropDensity = 180;
    constexpr float kBoxDensity = 500;
    // Stored first, because SetOrientationForCategory() at the end reads it. The box must likewise
    // be sized before the tags, the pattern and the video are placed, since they take their
    // measures from mh_spRenBg.
    _look = &look;
    mh_trans->SetXY(IKibuViews::_this->_camera()->Object().Position());
    ViewResources::SetPanel(*mh_spRenFon, kBackdropDensity, look.backdropSize);
    const SpritePtr box = ViewResources::CreateSprite(IViewResources::_this->_rect_180_angle_34_texture(),
                                                      ViewResources::kRectBorder, kBoxDensity);
    ViewResources::SetSliced(*mh_spRenBg, box, boxSize);
    mh_spRenBg->Object().SetLocalXY({0, kBoxY});
    // The pattern is shared: while this page is hidden, another may be using it.
    if (IsShown() || m_isUpdateBlock) {
        SetBgPattern();
    }
    PlaceQuit(look, boxSize);
    SetOrientationForCategory();
}

void ViewGoSpecialOffer::PlaceQuit(const Look& look, Vec2 boxSize) {
    constexpr float kInsetX = 0.3f;  // as a share of its width
    constexpr float kOutline = 6;
    mc_butQuit->Set(0, 0, IViewResources::_this->_circle_68(), look.quitDensity);
    const Vec2 size = mc_butQuit->_spRen()->Size();
    // Puts the button at the box's top left corner. With a button 0.1 wide and a box 2 wide, x is
    // 0.03 - 1 = -0.97, so it overlaps the left edge. The size is read after Set() because it
    // depends on the density given there.
    mc_butQuit->_trans()->SetLocalXY(
        {kInsetX * size.x - boxSize.x / 2, kBoxY + boxSize.y / 2 - look.quitInsetY * size.y - look.quitDrop});
    Material& material = mc_butQuit->_spRen()->material;
    material._OutlineThickness = kOutline;
    material._OutlineColor = kWhite;
    mh_spRenButQuitIcon->sprite =
        ViewResources::CreateSprite(GameOffers::_thisResources->_closedIcon(), look.crossDensity);
}

void ViewGoSpecialOffer::PlaceInstall(const Look& look, float y) {
    constexpr float kDensity = 800;
    mc_butInstall->Set(0, y, IViewResources::_this->_rect_180_angle_0_texture(), ViewResources::kRectBorder,
                       kDensity, look.installSize);
    SetRoundOutlineColor(*mc_butInstall->_spRen(), look.installRadius, look.installOutline, kWhite);
    SetTextMeshInfo(*mc_butInstall->_text(), TextAnchor::MiddleCenter, look.installFont, 0,
                    look.installCaptionY);
}

void ViewGoSpecialOffer::PlaceVideo(float bottom, Vec2 size) {
    constexpr float kLift = 0.02f;  // as a share of the box's height
    const float boxHeight = mh_spRenBg->Size().y;
    // Halfway between `bottom` and the box's top, then a little up: for a height of 1.6 and a
    // bottom of -0.2 that is 0.3 + 0.032 = 0.332.
    const Vec2 middle{0, (boxHeight / 2 + bottom) / 2 + boxHeight * kLift};
    mh_spRenScreen->Object().SetLocalXY(middle);
    mh_renderVideo->Object().SetLocalXY(middle);
    // Must be stored before SetScreen(), which sizes the picture by it.
    m_sizeVideo = size;
    SetScreen();
    IVideoMotor::_this->SetOrientation(GetLife(), m_sizeVideo);
}

void ViewGoSpecialOffer::SetBgPattern() {
    constexpr Color kColor{0, 0.7216f, 1, 0.0862f};
    constexpr Vec3 kBeforeBox{0, 0, -0.01f};
    IViewsParent::_this->SetBgPatternShow(&mh_spRenBg->Object(), kBeforeBox, mh_spRenBg->Size(), kColor);
}

void ViewGoSpecialOffer::SetOrientationForCategory() {
    constexpr float kStackY = -0.25f;
    constexpr float kLineDrop = 0.28f;  // as a share of the box's height
    constexpr float kLineGap = 0.03f;
    const Vec2 box = mh_spRenBg->Size();
    // A layout can run before an offer has been found, and then the rule passed here is null. The
    // tags are filled before they are arranged below.
    _tags.Fill(m_ruleOffer.get(), _look->tags, box.x * kContentWidth);
    if (KibuViews::_isScreenPortrait()) {
        _tags.Stack(kStackY);
    } else {
        _tags.Line(kBoxY - kLineDrop * box.y, kLineGap);
    }
}

void ViewGoSpecialOffer::SetScreen() {
    // Converted to float so that the ratio below isn't cut to a whole number.
    const auto width = static_cast<float>(m_textureScreen->Width());
    const auto height = static_cast<float>(m_textureScreen->Height());
    // In portrait the height follows the picture, but never beyond that of a horizontal screenshot.
    const Vec2 box{m_sizeVideo.x, m_sizeVideo.x * GamePicture::kHorizontal.y / GamePicture::kHorizontal.x};
    // Using the height in pixels as the density makes the sprite one unit tall, whatever its
    // resolution. In portrait an 800 by 400 picture at a width of 1.6 asks for a height of 0.8; in
    // landscape the picture takes the video's size regardless of its own shape.
    ViewResources::SetSliced(
        *mh_spRenScreen, ViewResources::CreateSprite(m_textureScreen, height),
        ByOrientation(ViewResources::FitWithin(Vec2(m_sizeVideo.x, m_sizeVideo.x * height / width), box),
                      m_sizeVideo));
}

}  // namespace kibu
