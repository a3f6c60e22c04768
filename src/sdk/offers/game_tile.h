// A game's picture in a scroll list, made at run time.
#pragma once

#include "sdk/ui/scroll_main.h"

namespace kibu {

class GameTile : public Component, public IScrollRowOrItem, public IScrollItemCliker {
public:
    Ref<SceneObject> _trans() const override { return &Object(); }
    float _height() const override { return Size().y; }
    float _width() const override { return Size().x; }
    void SetLanguage() override {}
    void SetStatusCollider(bool status) override { mh_collider->SetEnabled(status); }

protected:
    void AddPictureAndCollider() {
        mh_spRenIcon = Object().Add<SpriteRenderer>();
        mh_collider = Object().Add<BoxCollider>();
        mh_collider->SetEnabled(false);
    }
    /// The tap area follows the picture.
    void SetSprite(SpritePtr sprite) {
        mh_collider->size = sprite ? sprite->Size() : Vec2(0);
        mh_spRenIcon->sprite = std::move(sprite);
    }

    Ref<SpriteRenderer> mh_spRenIcon;
    TexturePtr mr_texture2D;  // null until the game's picture is known

private:
    Vec2 Size() const { return mh_spRenIcon ? mh_spRenIcon->Bounds().Size() : Vec2(0); }

    Ref<BoxCollider> mh_collider;
};

}  // namespace kibu
