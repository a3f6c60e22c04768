/*
 * Looks baked pictures up through the one PictureIndex service and works out the geometry of a
 * sprite from its cut. Sprites made with Create are not entered in the index, so Find does not
 * return them, and their name is empty.
 */
#include "platform/render/sprite.h"

#include "platform/base/log.h"
#include "platform/render/picture_index.h"
#include "platform/scene/engine_static.h"

namespace kibu {

Sprite::Sprite(TexturePtr texture, const SpriteCut& cut, std::string name)
    : _texture(std::move(texture)), _cut(cut), _name(std::move(name)) {}

SpritePtr Sprite::Find(std::string_view name) { return Service<PictureIndex>().Find(name); }

SpritePtr Sprite::Load(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite) {
        throw ContentError("there is no picture " + std::string(name));
    }
    return sprite;
}

std::vector<SpritePtr> Sprite::AllIn(std::string_view folder) {
    return Service<PictureIndex>().AllIn(folder);
}

SpritePtr Sprite::Create(TexturePtr texture, const SpriteCut& cut) {
    return texture ? std::make_shared<Sprite>(std::move(texture), cut, "") : nullptr;
}

Rect Sprite::TextureRect() const {
    // A cut without width or height stands for the whole texture; sprites from the index rely on
    // this, as their rect is left unset.
    const bool isCut = _cut.rect.width > 0 && _cut.rect.height > 0;
    return isCut ? _cut.rect : Rect::Between({}, _texture->GetSource().size);
}

Rect Sprite::BoundsAt(Vec2 size) const {
    // A pivot of (0.5, 0.5) and a size of (2, 4) give a corner at (-1, -2).
    return {-_cut.pivot.x * size.x, -_cut.pivot.y * size.y, size.x, size.y};
}

void FieldTraits<SpritePtr>::Load(SpritePtr& sprite, const Json& json, SceneObject&) {
    sprite = json.HasValue() ? Sprite::Load(json.AsString()) : nullptr;
}

}  // namespace kibu
