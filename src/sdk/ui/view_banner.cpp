/*
 * Draws an ad beside the running game and answers the taps that land on it. Show keeps the ad at
 * once and queues the drawing; a change of orientation takes the new height and queues the layout.
 * The layout derives all sizes and pixel densities from that height and then builds the sprites
 * again, so the ad and the height may arrive in either order. UpdateVisibility alone decides
 * whether the banner is seen, from the state, the loader and the height, and tells the colliders
 * the same.
 */
#include "sdk/ui/view_banner.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/dispatcher.h"
#include "sdk/api/vidu_zev.h"
#include "sdk/core/ksdk.h"
#include "sdk/core/plugin/client_ad_unit.h"
#include "sdk/ui/colliders.h"

namespace kibu {
namespace {

constexpr float kScreenHeight = 2;

// In banner heights.
constexpr float kHalfWidth = 3.2f;
// Leaves 1.01 heights at the right end, where the install picture stands.
constexpr float kIconRight = kHalfWidth - 1.01f;
constexpr float kTitleY = 0.6f;
constexpr float kTitleEm = 0.26f;
// The screenshot, 246 by 120, ends at -3.2 + 2.05 = -1.15 and the icon begins at 2.19 - 1 = 1.19.
// That leaves 2.34, so 2.1 keeps the title clear of both.
constexpr float kWidestTitle = 2.1f;  // between the screenshot and the icon
constexpr float kBadgeHeight = 0.1f;

constexpr Vec2 kLowerLeft{0, 0};
constexpr Vec2 kLowerMiddle{0.5f, 0};
constexpr Vec2 kLowerRight{1, 0};

const ComponentType<ViewBanner> kViewBanner{"ViewBanner"};

/// A picture that is too small for the cut is drawn whole, as large as the cut's place allows.
SpritePtr Cut(const TexturePtr& picture, Vec2 size, Vec2 pivot, float pixelsPerUnit) {
    // For a cut of 246 by 120, a picture of 300 by 60 has the shares 1.22 and 0.5. The larger one
    // raises the density, so the picture fills the width, keeps its proportions and is about 49
    // pixels' worth high.
    const Vec2 share = Vec2(picture->Width(), picture->Height()) / size;
    if (share.x < 1 || share.y < 1) {
        return ViewResources::CreateSprite(picture, pivot, pixelsPerUnit * std::max(share.x, share.y));
    }
    // Here the picture is large enough both ways: it is cropped from its origin, not scaled, and
    // what lies beyond the cut is dropped.
    return Sprite::Create(picture,
                          {.rect = Rect::Between({}, size), .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
}

SpritePtr AtHeight(const TexturePtr& picture, Vec2 pivot, float height) {
    // Whatever its resolution, the sprite comes out `height` units tall: 200 pixels at a height of
    // 0.2 make 1000 pixels per unit.
    return ViewResources::CreateSprite(picture, pivot, static_cast<float>(picture->Height()) / height);
}

}  // namespace

void ViewBanner::Describe(Fields& f) {
    f.Own("mh_trans", mh_trans)("mh_coll2DRedirect", mh_coll2DRedirect);
    f("mh_objTypeImageOnly", mh_objTypeImageOnly)("mh_spRenImageOnly", mh_spRenImageOnly);
    f("mh_objTypeStandart", mh_objTypeStandart)("mh_spRenScreen", mh_spRenScreen);
    f("mh_textTitle", mh_textTitle)("mh_spRenIcon", mh_spRenIcon);
    f("mh_spRenButtonInstall", mh_spRenButtonInstall);
    f("mh_spRenBackground", mh_spRenBackground)("mh_spRenViduZev", mh_spRenViduZev);
}

void ViewBanner::Init() {
    if (!_this) {
        _this = this;
        Object().SetActive(false);
    }
}

// The banner doesn't hold the updater's slot, so it starts OnViewUpdate itself from the engine's
// update.
void ViewBanner::OnUpdate() {
    // A tap on another screen's button is that screen's to answer.
    if (Input::PointerWentDown()) {
        const Ref<Collider> hit = ColliderAt(Input::PointerPosition());
        if (hit && hit->Object().IsInside(Object())) {
            OnViewUpdate();
        }
    }
}

void ViewBanner::Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
                      const std::string& urlClick) {
    ViewAdUnits::Show(loader, clientAdUnit, urlClick);
    if (_state == State::hidden) {  // the next ad of a paused banner waits for the pause's end
        _state = State::shown;
    }
    const auto draw = [this] {
        SetSprites();
        UpdateVisibility();
    };
    // A Hide or a pause may come before the queue runs. UpdateVisibility reads the state only
    // then, so the late drawing doesn't bring the banner back.
    Dispatcher::Main().Enqueue({this, draw});
}

void ViewBanner::Hide() {
    _state = State::hidden;
    UpdateVisibility();
}

void ViewBanner::SetPause(bool isPause) {
    if (_state != State::hidden) {
        _state = isPause ? State::paused : State::shown;
        UpdateVisibility();
    }
}

void ViewBanner::StepBack() {
    if (!IsFullScreenViewActive()) {
        _gamePause->onResume();
    }
}

void ViewBanner::UpdateVisibility() {
    // All three are needed: an ad shown before the first layout has no height yet and appears once
    // the layout has run.
    const bool isVisible = _state == State::shown && mi_onLoaderAdUnit && m_bannerHeight > 0;
    Object().SetActive(isVisible);
    IColliders::_this->SetBanner(isVisible);
}

void ViewBanner::OnClosing() {
    // Unlike the base, this leaves the background, the slot and the blocker alone, as the banner
    // takes none of them. It also leaves the state as it is; Hide changes that.
    if (const Ref<IOnClientAdUnit> adUnit = std::exchange(mi_onClientAdUnit, nullptr)) {
        adUnit->OnDestroy();
    }
}

void ViewBanner::SetOrientation() {
    // The plugin gives a share of the screen's height: 0.08 becomes 0.16 units.
    m_bannerHeight = kScreenHeight * KSDK::_this->BannerGetHeight();
    const auto layOut = [this] {
        if (m_bannerHeight > 0) {
            LayOut();
        }
        // A hidden or paused banner needs nothing here, since its next change of state checks the
        // height again.
        if (_state == State::shown) {
            UpdateVisibility();
        }
    };
    Dispatcher::Main().Enqueue({this, layOut});
}

void ViewBanner::LayOut() {
    const float height = m_bannerHeight;
    const Vec2 size{2 * kHalfWidth * height, height};
    // At a height of 0.16 the 96 pixels of the icon give 600 pixels per unit, so the icon is
    // exactly as high as the banner.
    m_iconHeightUnit = m_bannerSize._iconHeight / height;
    m_screenHeightUnit = m_bannerSize._screenHeight / height;
    m_screenIOHeightUnit = m_bannerSizeIO._screenHeight / height;

    const Ref<IViewResources_ViduZev> badges = IViewResources::_this->_iViduZev();
    mh_spRenButtonInstall->sprite = AtHeight(badges->_bannerInstall(), kLowerRight, height);
    mh_spRenViduZev->sprite = AtHeight(badges->_viduZev(), kLowerMiddle, kBadgeHeight * height);
    ViewResources::SetSliced(*mh_spRenBackground,
                             IViewResources::_this->_rect_180_angle_0_pivol_bottonCenter(), size);
    mh_textTitle->Object().SetLocalY(kTitleY * height);
    // The same text is set again because its font size depends on the height.
    SetTitle(mh_textTitle->text);
    SetSprites();

    mh_coll2DRedirect->size = size;
    // The origin is on the lower edge, so the collider's middle lies half a height above it.
    mh_coll2DRedirect->offset = {0, height / 2};
    mh_spRenScreen->Object().SetLocalXY({-kHalfWidth * height, 0});
    mh_spRenIcon->Object().SetLocalXY({kIconRight * height, 0});
    mh_spRenButtonInstall->Object().SetLocalXY({kHalfWidth * height, 0});
    IColliders::_this->SetBannerSize();
    SetGravity(IViduZevGet::_thisAdsGet->_eBannerGravity());
}

bool ViewBanner::SetSprites() {
    if (!mi_onLoaderAdUnit) {
        return false;
    }
    const TexturePtr icon = mi_onLoaderAdUnit->GetIcon();
    const TexturePtr screen = mi_onLoaderAdUnit->GetScreen();
    // The standard form needs both pictures; if one is missing, the single wide picture is tried.
    // With none of them, the sprites and the chosen form stay as they were.
    const bool isStandard = icon && screen;
    if (isStandard) {
        mh_spRenIcon->sprite = Cut(icon, Vec2(m_bannerSize._iconHeight), kLowerRight, m_iconHeightUnit);
        mh_spRenScreen->sprite = Cut(screen, m_bannerSize.Screen(), kLowerLeft, m_screenHeightUnit);
        SetTitle(mi_onLoaderAdUnit->GetTitle());
    } else if (const TexturePtr picture = mi_onLoaderAdUnit->GetScreenOnly()) {
        mh_spRenImageOnly->sprite = Cut(picture, m_bannerSizeIO.Screen(), kLowerMiddle, m_screenIOHeightUnit);
    } else {
        return true;
    }
    mh_objTypeStandart->SetActive(isStandard);
    mh_objTypeImageOnly->SetActive(!isStandard);
    return true;
}

void ViewBanner::SetTitle(const std::string& title) {
    mh_textTitle->text = title;
    // Starts from the full size for each title, since FitText can't undo an earlier shrinking.
    mh_textTitle->fontSize = static_cast<int>(kTitleEm * m_bannerHeight / TextMesh::kUnitsPerFontPixel);
    FitText(*mh_textTitle, kWidestTitle * m_bannerHeight);
}

void ViewBanner::SetGravity(EGravity gravity) {
    const float extra = kScreenHeight * KSDK::_this->BannerGetHeightExtra(gravity);
    const float left = IKibuViews::_this->_xLeft() + kHalfWidth * m_bannerHeight;
    // The place is that of the lower edge: at a height of 0.16 and no extra, the top banner sits
    // at 0.84 and the bottom one at -1.
    const float top = 1 - m_bannerHeight - extra;
    const float bottom = extra - 1;
    // In the order of `EGravity`.
    const Vec2 places[] = {{0, top}, {0, bottom}, {left, top}, {-left, top}, {left, bottom}, {-left, bottom}};
    // A value outside the list leaves the banner where it is; a negative one turns into a huge
    // index and is caught too.
    if (const auto index = static_cast<std::size_t>(gravity); index < std::size(places)) {
        mh_trans->SetLocalXY(places[index]);
    }
    IColliders::_this->SetBannerPosition(mh_trans->LocalPosition().x, mh_trans->LocalPosition().y);
}

}  // namespace kibu
