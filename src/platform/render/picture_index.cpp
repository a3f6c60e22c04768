/*
 * Splits the text of the baked index into lines and files each picture line by name, with the page
 * line it came after. Its numbers stay unparsed until Find is first asked for that name; the
 * sprite is then kept in the entry, and AllIn goes through Find, so both hand out the same
 * objects. Names and numbers are views into _text, which must stay unchanged as long as _entries
 * is used.
 */
#include "platform/render/picture_index.h"

#include <algorithm>
#include <charconv>

#include "platform/base/log.h"
#include "platform/render/page.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

constexpr std::string_view kIndexFile = "pictures.index";

// Without a separator it takes all that is left, which is how a loop over the text ends: "a b"
// gives "a", then "b", and is then empty.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

class NumberReader {
public:
    explicit NumberReader(std::string_view text) : _rest(text) {}

    float Number() {
        const std::string_view word = TakeUntil(_rest, ' ');
        float value = 0;
        // A line with too few numbers fails here too, since an empty word does not parse.
        if (std::from_chars(word.data(), word.data() + word.size(), value).ec != std::errc()) {
            throw ContentError(std::string(kIndexFile) + " is damaged");
        }
        return value;
    }
    int Whole() { return static_cast<int>(Number()); }
    Vec2 Pair() { return Vec2{Number(), Number()}; }
    Rect Corners() {
        // Read in a statement of its own because the order in which call arguments are evaluated
        // is not fixed; the braces in Pair do go left to right.
        const Vec2 min = Pair();
        return Rect::Between(min, Pair());
    }

private:
    std::string_view _rest;
};

SpritePtr ReadSprite(std::string_view name, std::shared_ptr<const Page> page, NumberReader reader) {
    // From here on the reads follow the order of the numbers in the line, so these statements
    // cannot be swapped.
    Texture::Source source{std::move(page), reader.Pair()};
    SpriteCut cut;
    cut.pivot = reader.Pair();
    cut.pixelsPerUnit = reader.Number();
    cut.border = Vec4{reader.Pair(), reader.Pair()};
    source.isOpaque = reader.Whole() != 0;
    source.drawn = reader.Corners();
    source.uv = reader.Corners();
    source.patches.resize(reader.Whole());
    std::ranges::generate(source.patches, [&] { return reader.Corners(); });
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(source)), cut,
                                    std::string(name.substr(name.rfind('/') + 1)));
}

}  // namespace

PictureIndex::PictureIndex() : _text(Assets::Read(kIndexFile).value_or("")) {
    std::shared_ptr<const Page> page;
    for (std::string_view rest = _text; !rest.empty();) {
        const std::string_view kind = TakeUntil(rest, '\t');
        const std::string_view name = TakeUntil(rest, '\t');
        const std::string_view numbers = TakeUntil(rest, '\n');
        if (kind == "page") {
            NumberReader reader(numbers);
            const glm::ivec2 size(reader.Pair());
            page = std::make_shared<Page>(Assets::PathOf(name), size, reader.Whole());
        } else if (page) {
            // A name that comes twice keeps its first line, as emplace does not overwrite.
            _entries.emplace(name, Entry{page, numbers});
        }
    }
}

SpritePtr PictureIndex::Find(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.sprite) {
        entry.sprite = ReadSprite(name, entry.page, NumberReader(entry.numbers));
    }
    return entry.sprite;
}

std::vector<SpritePtr> PictureIndex::AllIn(std::string_view folder) {
    // The slash keeps "icons" from matching "icons_big/apple".
    const std::string prefix = std::string(folder) + '/';
    std::vector<std::string_view> names;
    for (const auto& [name, entry] : _entries) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    std::vector<SpritePtr> sprites(names.size());
    std::ranges::transform(names, sprites.begin(), [this](std::string_view name) { return Find(name); });
    return sprites;
}

}  // namespace kibu
