/*
 * Shows one game over the whole page and lays it out for both orientations. `Show` keeps the game,
 * then either displays the picture it was given or loads the screenshot, after which `StartVideo`
 * hands over to the shared video player. `SetPortrait` and `SetLandscape` both go through `LayOut`
 * and then `PlaceVideo`, the only place that sets `m_sizeVideo`; one of them has to run before a
 * video starts, or its size is still 0 by 0. `_showingNumber` ties a loaded picture to the showing
 * that asked for it.
 */
#include "sdk/offers/category/detail.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "sdk/ads/rules.h"
#include "sdk/api/game_offers.h"
#include "sdk/ui/app_opener.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/video_motor.h"
#include "sdk/ui/view.h"

namespace kibu {

// What differs between the orientations for the install button. `LayOut` may narrow `size`, and
// `captionY` shifts the caption within the button.
struct Detail::InstallLook {
    float y, density;
    Vec2 size;
    float radius, outline;
    int fontSize;
    float captionY;
};

namespace {

constexpr float kTop = 1;
constexpr float kWidthShare = 0.94f;  // of the screen's

const ComponentType<Detail> kDetail{"Detail"};

float ContentWidth() { return IKibuViews::_this->_screenFullSize().x * kWidthShare; }

}  // namespace

void Detail::Describe(Fields& f) {
    f.Own("mh_trans", mh_trans);
    f("mh_spRenScreen", mh_spRenScreen)("mh_renderVideo", mh_renderVideo)("mh_butInstall", mh_butInstall);
    _tags.Describe(f);
}

void Detail::Init() {
    // A detail that is set up while another is registered does not take its place.
    if (!_this) {
        _this = this;
    }
    Object().SetActive(false);
}

void Detail::Show(std::shared_ptr<RuleGameAll> ruleGameAll, TexturePtr texture2D) {
    // If game A is asked for under 1, `Hide` makes it 2 and showing game B makes it 3. A's late
    // picture still carries 1 and is dropped, instead of appearing under B's tags.
    const int number = ++_showingNumber;
    m_ruleGameAll = std::move(ruleGameAll);
    mr_textureScreen = std::move(texture2D);
    SetOrientationForCategory();
    Object().SetActive(true);
    // Both stay hidden until there is something new to show; otherwise the previous game's picture
    // would stand there during the load.
    mh_spRenScreen->Object().SetActive(false);
    mh_renderVideo->Object().SetActive(false);
    // Checked once per showing, so the caption does not follow an installation that happens while
    // the detail is open.
    const bool isInstalled = AppOpener::IsAppInstall(m_ruleGameAll->_package());
    mh_butInstall->SetLanguage(IGameOffers::_this->Localized(isInstalled ? "launchApp" : "itemButInstall"));
    if (mr_textureScreen) {
        ShowScreen();
        return;
    }
    const auto onLoaded = [this, number](const TexturePtr& picture) {
        if (number == _showingNumber) {
            OnLoadScreen(picture);
        }
    };
    IdbTexture::_this->LoadMax(m_ruleGameAll->_urlScreenHorizontal(), {this, onLoaded});
}

void Detail::OnLoadScreen(const TexturePtr& picture) {
    // Without a picture the screenshot stays hidden, but the video is started all the same.
    if (picture) {
        mr_textureScreen = picture;
        ShowScreen();
    }
    StartVideo();
}

void Detail::StartVideo() {
    const auto onOk = [this] {
        mh_spRenScreen->Object().SetActive(false);
        mh_renderVideo->Object().SetActive(true);
    };
    // The screenshot stays in view until the first callback swaps it for the video. The second
    // brings a picture back, and if none was loaded `SetScreen` uses the built-in one.
    IVideoMotor::_this->Show(GetLife(), mh_renderVideo, m_sizeVideo, "PageSpecialOffer",
                             m_ruleGameAll->_kibuAdId(), false, m_ruleGameAll->_urlVideo(),
                             EAdUnitType::_GAME_LIST, {this, onOk}, {this, &Detail::ShowScreen});
}

void Detail::Hide() {
    // A new number also makes a pending load stale, so it cannot start a video on a closed detail.
    ++_showingNumber;
    IVideoMotor::_this->Hide();
    Object().SetActive(false);
}

void Detail::SetAudioMute() { IVideoMotor::_this->SetAudioMute(); }

void Detail::SetPortrait() {
    constexpr InstallLook kLook{.y = -0.55f,
                                .density = 800,
                                .size = {0.89f, 0.18f},
                                .radius = 54,
                                .outline = 10,
                                .fontSize = 61,
                                .captionY = 0.005f};
    constexpr float kVideoShare = 0.84f;  // of the room above the tags
    LayOut(kLook);
    // The upper edge of the first tag. The tags must be placed by then, so `LayOut` comes first.
    const float bottom = _tags.FirstY() + _tags.Height() / 2;
    // With `bottom` at -0.2 the room is 1.2 and the video 1.008 high; being centred, it leaves
    // 0.096 free above and below.
    PlaceVideo(bottom, {ContentWidth(), (kTop - bottom) * kVideoShare});
}

void Detail::SetLandscape() {
    constexpr InstallLook kLook{.y = -0.4f,
                                .density = 500,
                                .size = {1.3f, 0.25f},
                                .radius = 55,
                                .outline = 13,
                                .fontSize = 80,
                                .captionY = 0};
    constexpr float kVideoAspect = 16.0f / 9;
    LayOut(kLook);
    // The button's upper edge: -0.4 + 0.125 = -0.275. The video gets a height of 1.275, a width of
    // about 2.267 and its middle at 0.3625.
    const float bottom = kLook.y + kLook.size.y / 2;
    PlaceVideo(bottom, Vec2(kVideoAspect, 1) * (kTop - bottom));
}

void Detail::LayOut(const InstallLook& look) {
    mh_trans->SetXY(IKibuViews::_this->_camera()->Object().Position());
    const Vec2 size{std::min(look.size.x, ContentWidth()), look.size.y};  // a tall phone is narrower
    mh_butInstall->Set(0, look.y, IViewResources::_this->_rect_180_angle_0_texture(),
                       ViewResources::kRectBorder, look.density, size);
    AView::SetRoundOutlineColor(*mh_butInstall->_spRen(), look.radius, look.outline, kWhite);
    AView::SetTextMeshInfo(*mh_butInstall->_text(), TextAnchor::MiddleCenter, look.fontSize, 0,
                           look.captionY);
    SetOrientationForCategory();
}

void Detail::PlaceVideo(float bottom, Vec2 size) {
    const Vec2 middle{0, (kTop + bottom) / 2};
    m_sizeVideo = size;
    // The sprite's density depends on the orientation, so it is built anew here; the old one would
    // keep the size it had before the turn.
    SetScreen();
    mh_spRenScreen->Object().SetLocalXY(middle);
    mh_renderVideo->Object().SetLocalXY(middle);
    IVideoMotor::_this->SetOrientation(GetLife(), m_sizeVideo);
}

void Detail::SetOrientationForCategory() {
    constexpr float kBackdropScale = 1.1f;
    constexpr GameTags::Look kStacked{40, 640, 0.09f, kBackdropScale};
    constexpr GameTags::Look kInLine{80, 540, 0.12f, kBackdropScale};
    constexpr GameTags::Look kInShortLine{68, 540, 0.12f, kBackdropScale};
    constexpr float kStackY = -0.25f;
    constexpr float kLineY = -0.7f;
    constexpr float kLineGap = 0.069f;
    if (KibuViews::_isScreenPortrait()) {
        // A layout can come before the first `Show`, when there is no game yet and `Fill` gets a
        // null pointer.
        _tags.Fill(m_ruleGameAll.get(), kStacked, ContentWidth());
        _tags.Stack(kStackY);
    } else {
        _tags.Fill(m_ruleGameAll.get(), IKibuViews::_this->_isSquare() ? kInShortLine : kInLine,
                   ContentWidth());
        _tags.Line(kLineY, kLineGap);
    }
}

void Detail::SetScreen() {
    constexpr float kLandscapePicturesPerUnit = 0.84f;  // by their height
    const TexturePtr& picture =
        mr_textureScreen ? mr_textureScreen : dbTexture::_dbTextureResource().front()._888_500();
    // In portrait the picture spans the content width. In landscape its height decides: 500 pixels
    // give a density of 420, so 888 by 500 becomes about 2.11 by 1.19 units.
    const auto densityOf = [](Vec2 pixels) {
        return ByOrientation(pixels.x / ContentWidth(), pixels.y * kLandscapePicturesPerUnit);
    };
    // The place of a horizontal screenshot, which a picture of other proportions must not outgrow.
    const Vec2 box = GamePicture::kHorizontal / densityOf(GamePicture::kHorizontal);
    mh_spRenScreen->sprite =
        ViewResources::CreateSpriteWithin(picture, densityOf(Vec2(picture->Width(), picture->Height())), box);
}

void Detail::ShowScreen() {
    SetScreen();
    mh_spRenScreen->Object().SetActive(true);
}

}  // namespace kibu
