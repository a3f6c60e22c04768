#include "platform/render/page_cache.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/page.h"
#include "platform/scene/background.h"

namespace kibu {
namespace {

// Three backgrounds: a level and the hub it was entered from. A software driver keeps textures in main
// memory, where more would raise the peak of every change of level.
constexpr std::size_t kBudgetBytes = 45 << 20;

}  // namespace

/// A page's levels as `Page::Read` hands them over, ready for the card.
struct PageCache::Pixels {
    struct Strip {
        int level;
        int width;
        int firstRow;
        std::vector<std::uint8_t> pixels;
    };

    std::vector<Strip> strips;
};

PageCache::~PageCache() {
    while (!_entries.empty()) {
        Drop(_entries.begin());
    }
}

PageCache::Prepared PageCache::Prepare(GpuFrame& frame, std::span<const std::shared_ptr<const Page>> ready,
                                       bool takesAll) {
    ++_frame;
    _uploads = 0;
    _takesAll = takesAll;
    _outsideBytesLeft = kOutsideBytesAtOnce;
    // First, since a new page may have the address of one that is gone.
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = entry->second.page.expired() ? Drop(entry) : std::next(entry);
    }
    for (const GpuFrame::Call& call : frame.calls) {
        MarkUsed(*call.state.page, call.state.firstLevel > 0);
    }
    for (const auto& page : ready) {
        MarkUsed(*page);
    }
    // What is ready of a page that is not drawn any more is let go, so that those that are drawn take its
    // place.
    for (auto& [page, entry] : _entries) {
        if (entry.lastFrame != _frame) {
            entry.pixels.reset();
        }
    }
    MakeRoom();
    for (GpuFrame::Call& call : frame.calls) {
        call.texture = TextureOf(*call.state.page, call.state.shader == DrawState::Shader::mask);
    }
    for (const auto& page : ready) {
        TextureOf(*page, false);
    }
    const auto waits = [](const GpuFrame::Call& call) { return call.texture == 0; };
    if (!frame.calls.empty() && waits(frame.calls.front())) {
        frame.isCovered = false;  // the background shows where the cover will be
    }
    const auto leftOut = std::erase_if(frame.calls, waits);
    if (leftOut != 0) {
        DropUnusedQuads(frame);
    }
    return {_uploads, static_cast<int>(leftOut)};
}

void PageCache::DropUnusedQuads(GpuFrame& frame) {
    // The calls' quads stay the frame's quads in order, as the layer of still pictures counts them.
    std::size_t vertices = 0;
    for (GpuFrame::Call& call : frame.calls) {
        const auto first = frame.vertices.begin() + std::ptrdiff_t{4} * call.firstQuad;
        const auto to = frame.vertices.begin() + static_cast<std::ptrdiff_t>(vertices);
        if (to != first) {
            std::copy(first, first + std::ptrdiff_t{4} * call.quads, to);  // to an earlier place
        }
        call.firstQuad = static_cast<int>(vertices / 4);
        vertices += std::size_t{4} * call.quads;
    }
    frame.vertices.resize(vertices);
}

void PageCache::MarkUsed(const Page& page, bool readsHalfSizeCopy) {
    const auto [entry, isNew] = _entries.try_emplace(&page);
    if (isNew) {
        entry->second = {page.weak_from_this(), page.Bytes()};
        _bytes += page.Bytes();
    }
    // The card makes the copy the first time it is read, and drops it with the page.
    if (readsHalfSizeCopy && !std::exchange(entry->second.hasHalfSizeCopy, true)) {
        const glm::ivec2 half = page.Size() / 2;
        const std::size_t copyBytes = Image::kChannels * half.x * half.y;
        entry->second.bytes += copyBytes;
        _bytes += copyBytes;
    }
    entry->second.lastFrame = _frame;
}

GpuTextureId PageCache::TextureOf(const Page& page, bool mustLoad) {
    Entry& entry = _entries.at(&page);
    if (entry.texture != 0) {
        return entry.texture;
    }
    if (!page.IsFromOutside() || mustLoad || _takesAll) {
        entry.texture = Upload(page);
        entry.isMaking = false;
        entry.pixels.reset();
    } else if (entry.pixels) {
        if (TakesShare(entry.bytes)) {
            entry.texture = Upload(page, *entry.pixels);
            entry.pixels.reset();
        }
    } else if (!entry.isMaking && InHand() < kMostOutsideInHand) {
        MakeReady(page);
        entry.isMaking = true;
    }
    return entry.texture;
}

bool PageCache::TakesShare(std::size_t bytes) {
    // The first of a frame goes however large it is, so that every page comes in the end.
    const bool isFirst = _outsideBytesLeft == kOutsideBytesAtOnce;
    if (bytes > _outsideBytesLeft && !isFirst) {
        return false;
    }
    _outsideBytesLeft -= std::min(bytes, _outsideBytesLeft);
    return true;
}

void PageCache::MakeReady(const Page& page) {
    // Held by both, so that no other page can take its address before the pixels come.
    std::shared_ptr<const Page> held = page.shared_from_this();
    Background::Run<std::shared_ptr<const Pixels>>(
        [held] {
            auto pixels = std::make_shared<Pixels>();
            held->Read([&pixels](const Page::Strip& strip) {
                pixels->strips.push_back(
                    {strip.level, strip.width, strip.firstRow, {strip.pixels.begin(), strip.pixels.end()}});
            });
            return std::shared_ptr<const Pixels>(std::move(pixels));
        },
        {this, [this, held](const std::shared_ptr<const Pixels>& pixels) {
             const auto entry = _entries.find(held.get());
             if (entry == _entries.end() || !entry->second.isMaking) {
                 return;  // dropped meanwhile, or sent to the card whole
             }
             entry->second.isMaking = false;
             // A page that cannot be read has its fault logged in the background, and is sent empty.
             entry->second.pixels = pixels ? pixels : std::make_shared<const Pixels>();
         }});
}

int PageCache::InHand() const {
    return static_cast<int>(std::ranges::count_if(
        _entries, [](const auto& entry) { return entry.second.isMaking || entry.second.pixels; }));
}

PageCache::Entries::iterator PageCache::Drop(Entries::iterator entry) {
    _gpu.DeleteTexture(entry->second.texture);
    _bytes -= entry->second.bytes;
    return _entries.erase(entry);
}

void PageCache::MakeRoom() {
    while (_bytes > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) {
            return;
        }
        Drop(oldest);
    }
}

GpuTextureId PageCache::Upload(const Page& page) {
    ++_uploads;
    const GpuTextureId texture = _gpu.CreateTexture(page.Size(), page.Levels());
    Guarded([&] {
        page.Read([&](const Page::Strip& strip) {
            _gpu.Upload(texture, strip.level, strip.width, strip.firstRow, strip.pixels);
        });
    });
    return texture;
}

GpuTextureId PageCache::Upload(const Page& page, const Pixels& pixels) {
    ++_uploads;
    const GpuTextureId texture = _gpu.CreateTexture(page.Size(), page.Levels());
    for (const Pixels::Strip& strip : pixels.strips) {
        _gpu.Upload(texture, strip.level, strip.width, strip.firstRow, strip.pixels);
    }
    return texture;
}

}  // namespace kibu
