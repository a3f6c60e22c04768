// Pixels that can be drawn. They reach the graphics card only when they first are.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/image.h"
#include "platform/scene/fields.h"

namespace kibu {

class Page;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    /// Where the pixels are. Rectangles are in the texture's pixels, from its lower left corner.
    struct Source {
        std::shared_ptr<const Page> page;
        Vec2 size;
        Rect drawn;  // all beyond it is clear, and not on the page
        Rect uv;     // the place of `drawn` on the page
        bool isOpaque = false;
        std::vector<Rect> patches;  // when there are any, all beyond them is clear too
    };

    explicit Texture(Source source) : _source(std::move(source)) {}

    static TexturePtr FromImage(Image image);
    /// A picture of one colour all over, of `size` pixels (at least one a side), drawn as one of that size
    /// made with `FromImage` would be; its page holds one pixel.
    static TexturePtr Plain(glm::ivec2 size, Color color);
    /// Null for bytes that are neither PNG nor JPG.
    static TexturePtr FromBytes(std::string_view bytes);
    /// For a picture from a server: also null, and logged, when it says it is larger than the graphics card
    /// takes or `kLargestOutsideSide` on a side. One of over `kLargestOutsidePage` is kept at half its size,
    /// or less, though it keeps its width and height. It takes long enough to be worth a background thread.
    /// Its page is one from outside: it may show a few frames after it is first drawn.
    static TexturePtr FromOutside(std::string_view bytes);
    static constexpr int kLargestOutsideSide = 4096;
    static constexpr int kLargestOutsidePage = 1024;
    /// The bytes worth keeping of a picture made by `FromOutside(bytes)`: those same bytes, unless they are
    /// far more than its pixels take unpacked; then its page encoded again as PNG, which is smaller.
    std::string ToKeep(std::string_view bytes) const;
    /// The baked picture of that name; null when there is none.
    static TexturePtr Find(std::string_view name);

    int Width() const { return static_cast<int>(std::lround(_source.size.x)); }
    int Height() const { return static_cast<int>(std::lround(_source.size.y)); }
    Image ToImage() const;
    /// New pixels, as for the next frame of a video.
    void Replace(Image image);

    const Source& GetSource() const { return _source; }
    bool IsUntrimmed() const;
    bool FillsPage() const;
    Vec2 UvAt(Vec2 point) const {
        return _source.uv.Min() + (point - _source.drawn.Min()) / _source.drawn.Size() * _source.uv.Size();
    }

private:
    static TexturePtr FromBytes(std::string_view bytes, int largestSide);
    /// Whether `bytes` of a picture of `size` pixels are mostly padding: more than its rows take unpacked,
    /// and room for what a PNG or JPG may carry beside them.
    static bool IsPadded(std::size_t bytes, glm::ivec2 size);

    Source _source;
};

/// In a template: the picture's name.
template <>
struct FieldTraits<TexturePtr> {
    static void Load(TexturePtr& texture, const Json& json, SceneObject& owner);
};

}  // namespace kibu
