// Pixels that can be drawn. They reach the graphics card only when they first are.
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/image.h"
#include "platform/scene/fields.h"

namespace kibu {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    static TexturePtr FromImage(Image image);
    /// Null for bytes that are neither PNG nor JPG.
    static TexturePtr FromBytes(std::string_view bytes);
    /// The baked picture of that name, which must be `data-alone` or `data-export`; null when there is none.
    static TexturePtr Find(std::string_view name);

    int Width() const;
    int Height() const;
    Image ToImage() const;
    /// New pixels, as for the next frame of a video.
    void Replace(Image image);
};

/// In a template: the picture's name.
template <>
struct FieldTraits<TexturePtr> {
    static void Load(TexturePtr& texture, const Json& json, SceneObject& owner);
};

}  // namespace kibu
