// The baker's list of pictures (its format is in tools/bake/atlas.py). A line is parsed when first asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/sprite.h"

namespace kibu {

class PictureIndex {
public:
    PictureIndex();
    PictureIndex(const PictureIndex&) = delete;
    PictureIndex& operator=(const PictureIndex&) = delete;

    /// Null when there is no such picture.
    SpritePtr Find(std::string_view name);
    std::vector<SpritePtr> AllIn(std::string_view folder);

private:
    struct Entry {
        std::shared_ptr<const Page> page;
        std::string_view numbers;
        SpritePtr sprite;
    };

    std::string _text;
    std::unordered_map<std::string_view, Entry> _entries;
};

}  // namespace kibu
