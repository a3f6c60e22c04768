#include "platform/render/page_cache.h"

#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/page.h"

namespace kibu {
namespace {

// Three backgrounds: a level and the hub it was entered from. A software driver keeps textures in main
// memory, where more would raise the peak of every change of level.
constexpr std::size_t kBudgetBytes = 45 << 20;

}  // namespace

PageCache::~PageCache() {
    while (!_entries.empty()) {
        Drop(_entries.begin());
    }
}

int PageCache::Prepare(std::span<GpuFrame::Call> calls, std::span<const std::shared_ptr<const Page>> ready) {
    ++_frame;
    _uploads = 0;
    // First, since a new page may have the address of one that is gone.
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = entry->second.page.expired() ? Drop(entry) : std::next(entry);
    }
    for (const GpuFrame::Call& call : calls) {
        MarkUsed(*call.state.page, call.state.firstLevel > 0);
    }
    for (const auto& page : ready) {
        MarkUsed(*page);
    }
    MakeRoom();
    for (GpuFrame::Call& call : calls) {
        call.texture = TextureOf(*call.state.page);
    }
    for (const auto& page : ready) {
        TextureOf(*page);
    }
    return _uploads;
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

GpuTextureId PageCache::TextureOf(const Page& page) {
    GpuTextureId& texture = _entries.at(&page).texture;
    if (texture == 0) {
        texture = Upload(page);
    }
    return texture;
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

}  // namespace kibu
