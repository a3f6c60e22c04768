/*
 * Sizes, places and switches the boxes that take touches over the banner, the game offer and the
 * full screen. They are laid out in local space, or scaled and moved in the world by the second
 * set of overloads, which leave the boxes' own sizes as they are. `Init` publishes the first
 * instance as the shared one, and a later one does not replace it.
 */
#include "sdk/ui/colliders.h"

#include "sdk/api/vidu_zev.h"
#include "sdk/api/views.h"

namespace kibu {
namespace {

constexpr float kBannerAspect = 6.4f;

const ComponentType<Colliders> kColliders{"Colliders"};

void ScaleAndMove(BoxCollider& box, float scale, Vec3 position) {
    SceneObject& object = box.Object();
    // Multiplies the present scale, so repeated calls build up: 2 applied twice gives 4.
    object.SetLocalScaleXY(Vec2(object.LocalScale()) * scale);
    object.SetPosition(position);
}

}  // namespace

void Colliders::Describe(Fields& f) {
    f("mh_colliderBanner2D", mh_colliderBanner2D)("mh_colliderFullScreen2D", mh_colliderFullScreen2D);
    f("mh_colliderGameOffer2D", mh_colliderGameOffer2D);
    f("mh_colliderGameOfferIcon2D", mh_colliderGameOfferIcon2D);
}

void Colliders::Init() {
    if (!_this) {
        _this = this;
    }
}

void Colliders::CloseEarly() {
    SetBanner(false);
    SetGameOffer(false);
    SetFullScreen(false);
}

void Colliders::SetBanner(bool isActive) { mh_colliderBanner2D->Object().SetActive(isActive); }

void Colliders::SetBannerPosition(float posX, float posY) {
    mh_colliderBanner2D->Object().SetLocalXY({posX, posY});
}

void Colliders::SetBannerSize() {
    // A banner share of 0.1 on a screen 10 units high gives a box 6.4 by 1, raised by 0.5 so that
    // the object's origin lies on its lower edge.
    const float height = IViduZev::_thisAds->BannerGetHeight() * IKibuViews::_this->_screenFullSize().y;
    mh_colliderBanner2D->size = {kBannerAspect * height, height};
    mh_colliderBanner2D->offset = {0, height / 2};
}

void Colliders::SetGameOffer(bool isActive) { mh_colliderGameOffer2D->Object().SetActive(isActive); }

void Colliders::SetGameOfferPosition(float posX, float posY) {
    mh_colliderGameOffer2D->Object().SetLocalXY({posX, posY});
}

void Colliders::SetGameOfferPositionIcon(float posX, float posY) {
    mh_colliderGameOfferIcon2D->Object().SetLocalXY({posX, posY});
}

void Colliders::SetGameOfferSize(Vec2 size, Vec2 offset) {
    mh_colliderGameOffer2D->size = size;
    mh_colliderGameOffer2D->offset = offset;
}

void Colliders::SetGameOfferSizeIcon(Vec2 size) { mh_colliderGameOfferIcon2D->size = size; }

void Colliders::SetFullScreen(bool isActive) { mh_colliderFullScreen2D->Object().SetActive(isActive); }

void Colliders::SetFullScreenSize() { mh_colliderFullScreen2D->size = IKibuViews::_this->_screenFullSize(); }

void Colliders::SetBanner(float scale, const SceneObject& trans) {
    const Vec3 at = trans.Position();
    // Uses the box's unscaled height, so `SetBannerSize` must come first. A height of 1 at scale 4
    // gives 1 * 4 / 2 - 4 = -2, whatever the y of `trans`.
    const float y = mh_colliderBanner2D->size.y * scale / 2 - scale;
    ScaleAndMove(*mh_colliderBanner2D, scale, {at.x, y, at.z + 1});
}

void Colliders::SetGameOffer(float scale, Vec3 transPosFix) {
    ScaleAndMove(*mh_colliderGameOffer2D, scale, transPosFix);
}

void Colliders::SetFullScreen(float scale, Vec3 transPosFix) {
    ScaleAndMove(*mh_colliderFullScreen2D, scale, transPosFix);
}

}  // namespace kibu
