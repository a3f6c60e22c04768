/*
 * Lays out the offer bar for either orientation, keeps the featured picture on its button and
 * slides the strip in and out. SetPortrait and SetLandscape set the two ends of the slide and
 * MovePanel blends between them, so a layout has to come before the first Show. Layouts and slides
 * also report sizes, positions and visibility to IColliders, which must stay in step with the
 * strip. The handle in _slide holds the current slide, and a new one starts only after the old one
 * is stopped.
 */
#include "sdk/offers/main_panel.h"

#include <algorithm>
#include <array>

#include "sdk/offers/game_offers.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/view_resources.h"

namespace kibu {

/// What differs between portrait and landscape. The densities are in pixels per unit.
struct MainPanel::Look {
    // The point of the strip that lies on its position, as shares of its size: {0.5, 0} is the
    // middle of the bottom edge, {0, 0.5} the middle of the left one.
    Vec2 stripPivot;
    float stripDensity, iconDensity, pictureDensity;
    int captionFont;
    float captionY;
};

namespace {

constexpr float kSlideSpeed = 5.5f;  // slides a second
constexpr float kCornerRadius = 34;
constexpr Color kGrey{0.5411f, 0.5411f, 0.5411f, 1};
constexpr Color kOrange{1, 0.4706f, 0, 1};

const ComponentType<MainPanel> kMainPanel{"MainPanel"};

}  // namespace

void MainPanel::Describe(Fields& f) {
    f("mh_transPanel", mh_transPanel)("mh_spRenBgShort", mh_spRenBgShort);
    f("mh_colliderPanel", mh_colliderPanel)("mh_butSetting", mh_butSetting);
    f("mh_butCategory", mh_butCategory)("mh_butMyGames", mh_butMyGames);
    f("mh_butSpecialOffer", mh_butSpecialOffer)("m_texture2DSpecialOffer", m_texture2DSpecialOffer);
}

void MainPanel::Init() {
    if (!_this) {
        _this = this;
    }
}

void MainPanel::SetLanguage() {
    mh_butSetting->SetLanguage("Settings");
    mh_butCategory->SetLanguage("Category");
    mh_butMyGames->SetLanguage("My Games");
}

void MainPanel::SetGrayType(float value) {
    for (const Ref<AButton>& button : {mh_butSetting, mh_butCategory, mh_butMyGames}) {
        // Only an exact 0 gives grey. The icons are tinted, while the picture below gets the value
        // itself through its material.
        button->_spRen()->color = value == 0 ? kGrey : kOrange;
    }
    mh_butSpecialOffer->_spRen()->material._ColorMode = value;
}

void MainPanel::SetPortrait() {
    constexpr Look kLook{.stripPivot = {0.5f, 0},
                         .stripDensity = 680,
                         .iconDensity = 720,
                         .pictureDensity = 880,
                         .captionFont = 28,
                         .captionY = -0.084f};
    constexpr float kHeight = 0.24f;
    constexpr float kHiddenY = -1.34f;
    constexpr float kButtonY = 0.144f;
    constexpr float kPictureY = 0.16f;
    // As shares of the screen's width.
    constexpr float kFirstButton = 0.08f;
    constexpr float kButtonStep = 0.16f;
    constexpr float kCaption = 0.145f;
    constexpr float kPicture = 0.8f;

    const float width = IKibuViews::_this->_screenFullSize().x;
    const float left = IKibuViews::_this->_xLeft();
    PlaceStrip(kLook, {0, -1}, {width, kHeight});
    AView::SetRound(mh_spRenBgShort->material, kCornerRadius, 1, 1, 0, 0);
    // The pivot is on the bottom edge, so the shown strip reaches from -1 to -0.76. Hidden, its
    // top is at -1.1, below where the shown strip begins.
    _hiddenAt = {0, kHiddenY};
    // The buttons stand at 8, 24 and 40 per cent of the width from the left, and the picture at
    // 80.
    PlaceButtons(kLook, {left + width * kFirstButton, kButtonY}, {width * kButtonStep, 0});
    // Has to follow PlaceButtons, which sets the font size anew. The limit of 14.5 per cent is
    // less than the step of 16, which leaves a gap between neighbours.
    FitCaptions(width * kCaption);
    PlacePicture(kLook, {left + width * kPicture, kPictureY});
}

void MainPanel::SetLandscape() {
    constexpr Look kLook{.stripPivot = {0, 0.5f},
                         .stripDensity = 340,
                         .iconDensity = 360,
                         .pictureDensity = 540,
                         .captionFont = 56,
                         .captionY = -0.17f};
    constexpr float kWidth = 0.64f;
    constexpr float kSquareWidth = 0.5f;
    constexpr float kWidthOverButtonX = 1.8f;
    constexpr float kFirstButtonY = 0.85f;
    constexpr float kButtonStep = -0.35f;
    constexpr float kPictureY = -0.7f;

    const float width = IKibuViews::_this->_isSquare() ? kSquareWidth : kWidth;
    const float left = IKibuViews::_this->_xLeft();
    PlaceStrip(kLook, {left, 0}, {width, IKibuViews::_this->_screenFullSize().y});
    AView::SetRound(mh_spRenBgShort->material, kCornerRadius, 0, 1, 1, 0);
    // One full width further left, so that the strip's right edge ends at the screen's left edge.
    _hiddenAt = {left - width, 0};
    // Slightly more than half the width: 0.64 / 1.8 is about 0.356, where half would be 0.32.
    const float x = width / kWidthOverButtonX;
    // The negative step goes downwards, to 0.85, 0.5 and 0.15.
    PlaceButtons(kLook, {x, kFirstButtonY}, {0, kButtonStep});
    PlacePicture(kLook, {x, kPictureY});
}

void MainPanel::PlaceStrip(const Look& look, Vec2 position, Vec2 size) {
    // MovePanel reads both ends on each call, so a slide that is running when the layout changes
    // heads for the new place from its next frame.
    _shownAt = position;
    mh_transPanel->SetLocalXY(position);
    const SpritePtr strip =
        ViewResources::CreateSprite(IViewResources::_this->_rect_180_angle_0_texture(), look.stripPivot,
                                    ViewResources::kRectBorder, look.stripDensity);
    ViewResources::SetSliced(*mh_spRenBgShort, strip, size);
    mh_colliderPanel->size = size;
    // Leads from the pivot to the strip's middle. A pivot of {0, 0.5} and a size of {0.64, 2} give
    // {0.32, 0}.
    mh_colliderPanel->offset = (Vec2(0.5f) - look.stripPivot) * size;
    IColliders::_this->SetGameOfferSize(size, mh_colliderPanel->offset);
    IColliders::_this->SetGameOfferPosition(position.x, position.y);
}

void MainPanel::PlaceButtons(const Look& look, Vec2 first, Vec2 step) {
    const IGameOffers_Resources& icons = *GameOffers::_thisResources;
    const auto place = [&look](AButton& button, TexturePtr icon, Vec2 at) {
        button.Set(at.x, at.y, std::move(icon), look.iconDensity);
        AView::SetTextMeshInfo(*button._text(), TextAnchor::MiddleCenter, look.captionFont, 0, look.captionY);
    };
    place(*mh_butSetting, icons._iconSetting(), first);
    place(*mh_butCategory, icons._iconCategory(), first + step);
    place(*mh_butMyGames, icons._iconMyGames(), first + step + step);
}

void MainPanel::FitCaptions(float maxWidth) {
    const std::array captions{mh_butSetting->_text(), mh_butCategory->_text(), mh_butMyGames->_text()};
    // All captions have just been given the same font size, so the first one's serves as the upper
    // limit.
    int smallest = captions.front()->fontSize;
    for (const Ref<TextMesh>& caption : captions) {
        AView::FitText(*caption, maxWidth);
        smallest = std::min(smallest, caption->fontSize);
    }
    // A second pass, because the smallest size is known only once each caption has been fitted:
    // 28, 24 and 26 all become 24.
    for (const Ref<TextMesh>& caption : captions) {
        caption->fontSize = smallest;
    }
}

void MainPanel::PlacePicture(const Look& look, Vec2 position) {
    mh_butSpecialOffer->_trans()->SetLocalXY(position);
    IColliders::_this->SetGameOfferPositionIcon(position.x, position.y);
    // Also marks the layout as done, without which SetButSpecialOfferSprite draws nothing.
    _picturePixelsPerUnit = look.pictureDensity;
    SetButSpecialOfferSprite();
}

void MainPanel::SetButSpecialOfferSprite() {
    // A picture that arrives before the first layout is only stored; PlacePicture calls this again
    // and draws it then.
    if (_picturePixelsPerUnit > 0) {
        // The bar is laid out for a square screenshot; a larger picture must not cover the screen with its
        // tap area.
        const Vec2 box = GamePicture::kSquare / _picturePixelsPerUnit;
        mh_butSpecialOffer->_spRen()->sprite =
            ViewResources::CreateSpriteWithin(m_texture2DSpecialOffer, _picturePixelsPerUnit, box);
        // Read after the sprite is set, since the tap area has to match the new picture.
        mh_butSpecialOffer->_boxCollider()->size = mh_butSpecialOffer->_spRen()->Size();
        IColliders::_this->SetGameOfferSizeIcon(mh_butSpecialOffer->_boxCollider()->size);
    }
}

void MainPanel::SetTextureIconSpecialOffer(const std::string& urlScreenSquare) {
    const auto onLoaded = [this](const TexturePtr& picture) {
        // Without a picture the button keeps the one it has.
        if (picture) {
            m_texture2DSpecialOffer = picture;
            SetButSpecialOfferSprite();
        }
    };
    IdbTexture::_this->LoadMax(urlScreenSquare, {this, onLoaded});
}

void MainPanel::MovePanel(float step) {
    // A straight blend: in portrait, a step of 0.5 puts y at -1.17, halfway between -1.34 and -1.
    mh_transPanel->SetLocalXY(_hiddenAt + (_shownAt - _hiddenAt) * step);
}

void MainPanel::Show() {
    _slide.Stop();
    Object().SetActive(true);
    // The slide in starts from the hidden end, even if it interrupts another one halfway.
    _slide = StartTask(this, IEShow());
}

Routine MainPanel::IEShow() {
    // Reported at the start of the slide, whereas m_isShowingPanel turns true only at its end.
    IColliders::_this->SetGameOffer(true);
    // A slide takes 1 / 5.5, or about 0.18 seconds. At 60 frames a second t grows by about 0.092,
    // which makes 11 steps.
    for (float t = 0; t < 1; t += Time::Delta() * kSlideSpeed) {
        MovePanel(t);
        co_await NextFrame();
    }
    // The loop ends without drawing the step that reaches 1, so the exact end is set here.
    MovePanel(1);
    m_isShowingPanel = true;
}

void MainPanel::Hide(DL_OnDone onDone) {
    _slide.Stop();
    if (Object().IsActiveInHierarchy()) {
        // A task, so that the caller gets its answer even if the bar is deactivated on the way.
        _slide = StartTask(this, IEHide(std::move(onDone)));
    } else {
        // The bar is fully hidden before the callback runs, so a Show made from inside it is not
        // undone. Here the answer comes before Hide returns.
        SetHide();
        onDone();
    }
}

Routine MainPanel::IEHide(DL_OnDone onDone) {
    // A bar that is deactivated on the way leaves the loop early instead of sliding on unseen.
    for (float t = 1; t > 0 && Object().IsActiveInHierarchy(); t -= Time::Delta() * kSlideSpeed) {
        MovePanel(t);
        co_await NextFrame();
    }
    SetHide();
    onDone();
}

void MainPanel::SetHide() {
    // Stopped first, so that no running slide moves the strip away from its hidden end again.
    _slide.Stop();
    MovePanel(0);
    m_isShowingPanel = false;
    IColliders::_this->SetGameOffer(false);
    Object().SetActive(false);
}

}  // namespace kibu
