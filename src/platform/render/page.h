// One texture of the graphics card, as it is kept in main memory or on disk. It never changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/render/image.h"

namespace kibu {

class Page : public std::enable_shared_from_this<Page> {
public:
    static constexpr int kMipmapLevels = 4;

    /// Whole rows of one level, as premultiplied RGBA.
    struct Strip {
        int level;
        int width;
        int firstRow;
        std::span<const std::uint8_t> pixels;
    };

    /// Where the pixels came from. The app's own pages go to the card when the levels plan it; a picture from
    /// outside, which may come at any time and in any number, may wait a few frames for its turn.
    enum class Origin : std::uint8_t { app, outside };

    /// A file that the baker wrote.
    Page(std::string path, glm::ivec2 size, int levels);
    Page(Image image, int mostLevels, Origin origin = Origin::app);
    /// Keeps only `encoded`, the PNG or JPG that `image` came from: most such pictures are never drawn.
    Page(const Image& image, int mostLevels, std::string encoded, Origin origin = Origin::app);

    glm::ivec2 Size() const { return _size; }
    int Levels() const { return _levels; }
    bool IsFromOutside() const { return _origin == Origin::outside; }
    /// What it takes on the card.
    std::size_t Bytes() const;

    /// Hands over all levels a strip at a time, so that a large page needs no second copy in memory.
    /// Throws `ContentError` for a damaged file.
    void Read(const std::function<void(const Strip&)>& take) const;
    Image ToImage() const;

private:
    glm::ivec2 LevelSize(int level) const { return _size / (1 << level); }
    void ReadFile(const std::function<void(const Strip&)>& take) const;
    void ReadImage(const std::function<void(const Strip&)>& take) const;

    glm::ivec2 _size;
    int _levels = 1;
    Origin _origin = Origin::app;
    std::string _path;
    // Without a path, one of these two
    Image _image;
    std::string _encoded;
};

}  // namespace kibu
