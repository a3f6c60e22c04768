// Keeps the pages that are being drawn on the graphics card, and drops others to stay within a budget.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/render/gpu.h"

namespace kibu {

class PageCache {
public:
    explicit PageCache(Gpu& gpu) : _gpu(gpu) {}
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    /// Gives each call the texture of its page. What one frame needs, and what is to be `ready` for a later
    /// one, is loaded even beyond the budget. Gives the number of pages that it uploaded.
    int Prepare(std::span<GpuFrame::Call> calls, std::span<const std::shared_ptr<const Page>> ready);

    bool IsLoaded(const Page& page) const {
        const auto entry = _entries.find(&page);
        return entry != _entries.end() && entry->second.texture != 0 && !entry->second.page.expired();
    }

private:
    struct Entry {
        std::weak_ptr<const Page> page;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        GpuTextureId texture = 0;
        bool hasHalfSizeCopy = false;  // which the card keeps beside the page, and is counted in `bytes`
    };
    using Entries = std::unordered_map<const Page*, Entry>;

    Entries::iterator Drop(Entries::iterator entry);
    void MarkUsed(const Page& page, bool readsHalfSizeCopy = false);
    void MakeRoom();
    GpuTextureId TextureOf(const Page& page);
    GpuTextureId Upload(const Page& page);

    Gpu& _gpu;
    Entries _entries;
    int _uploads = 0;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
};

}  // namespace kibu
