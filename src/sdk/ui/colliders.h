// The invisible boxes that keep touches from the game wherever the kit covers the screen.
#pragma once

#include "platform/physics/collider.h"

namespace kibu {

/// Positions are local. The icon's box is a child of the panel's, and comes and goes with it.
class IColliders {
public:
    static inline Ref<IColliders> _this;
    virtual ~IColliders() = default;

    virtual void SetBanner(bool isActive) = 0;
    /// Of the middle of its lower edge.
    virtual void SetBannerPosition(float posX, float posY) = 0;
    /// Follows `IViduZev::BannerGetHeight`.
    virtual void SetBannerSize() = 0;

    virtual void SetGameOffer(bool isActive) = 0;
    virtual void SetGameOfferPosition(float posX, float posY) = 0;
    virtual void SetGameOfferPositionIcon(float posX, float posY) = 0;
    virtual void SetGameOfferSize(Vec2 size, Vec2 offset) = 0;
    virtual void SetGameOfferSizeIcon(Vec2 size) = 0;

    virtual void SetFullScreen(bool isActive) = 0;
    virtual void SetFullScreenSize() = 0;
};

/// For a game that wants the boxes in its own space: each call multiplies a box's scale and moves it in the
/// world.
class ICollidersSetFromOutSideData {
public:
    virtual ~ICollidersSetFromOutSideData() = default;

    virtual void SetBanner(float scale, const SceneObject& trans) = 0;
    virtual void SetGameOffer(float scale, Vec3 transPosFix) = 0;
    virtual void SetFullScreen(float scale, Vec3 transPosFix) = 0;
};

class Colliders final : public Component, public IColliders, public ICollidersSetFromOutSideData {
public:
    void Describe(Fields& f) override;
    void Init();
    void CloseEarly();

    void SetBanner(bool isActive) override;
    void SetBannerPosition(float posX, float posY) override;
    void SetBannerSize() override;
    void SetGameOffer(bool isActive) override;
    void SetGameOfferPosition(float posX, float posY) override;
    void SetGameOfferPositionIcon(float posX, float posY) override;
    void SetGameOfferSize(Vec2 size, Vec2 offset) override;
    void SetGameOfferSizeIcon(Vec2 size) override;
    void SetFullScreen(bool isActive) override;
    void SetFullScreenSize() override;

    void SetBanner(float scale, const SceneObject& trans) override;
    void SetGameOffer(float scale, Vec3 transPosFix) override;
    void SetFullScreen(float scale, Vec3 transPosFix) override;

private:
    Ref<BoxCollider> mh_colliderBanner2D;
    Ref<BoxCollider> mh_colliderGameOffer2D;
    Ref<BoxCollider> mh_colliderGameOfferIcon2D;
    Ref<BoxCollider> mh_colliderFullScreen2D;
};

}  // namespace kibu
