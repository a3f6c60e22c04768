// A rectangle of a texture, with a pivot and a size in units.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace kibu {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// How a sprite is cut from a texture.
struct SpriteCut {
    /// In pixels from the texture's lower left corner; an empty one takes the whole texture.
    Rect rect;
    /// (0, 0) is the lower left corner of `rect` and (1, 1) the upper right.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Nine-slice border in pixels: left, bottom, right, top.
    Vec4 border{0, 0, 0, 0};
};

class Sprite {
public:
    /// The baked picture of that name, or null.
    static SpritePtr Find(std::string_view name);
    /// The same, but throws `ContentError` when there is none.
    static SpritePtr Load(std::string_view name);
    /// Every baked picture below that folder, in the order of their names.
    static std::vector<SpritePtr> AllIn(std::string_view folder);
    /// Null for a null texture.
    static SpritePtr Create(TexturePtr texture, const SpriteCut& cut = {});

    Sprite(TexturePtr texture, const SpriteCut& cut, std::string name);

    /// The last step of its asset name: "icon_apple".
    const std::string& Name() const { return _name; }
    const TexturePtr& GetTexture() const { return _texture; }
    float PixelsPerUnit() const { return _cut.pixelsPerUnit; }
    Vec4 Border() const { return _cut.border; }
    /// In pixels from the texture's lower left corner.
    Rect TextureRect() const;
    /// In units.
    Vec2 Size() const { return TextureRect().Size() / _cut.pixelsPerUnit; }
    /// In units, with the pivot at the origin.
    Rect Bounds() const { return BoundsAt(Size()); }
    /// The same when it is drawn at another size.
    Rect BoundsAt(Vec2 size) const;

private:
    TexturePtr _texture;
    SpriteCut _cut;
    std::string _name;
};

/// In a template: the picture's name.
template <>
struct FieldTraits<SpritePtr> {
    static void Load(SpritePtr& sprite, const Json& json, SceneObject& owner);
};

}  // namespace kibu
