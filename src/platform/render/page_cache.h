// Keeps the pages that are being drawn on the graphics card, and drops others to stay within a budget.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "platform/render/gpu.h"
#include "platform/scene/handle.h"

namespace kibu {

/// Pages from outside come in any number, and each may take tens of milliseconds to decode: their pixels are
/// made ready in the background, a few pages at a time, and sent to the card a bounded share a frame. Until
/// then the calls that draw them are left out of the frame.
class PageCache final : public Tracked {
public:
    /// Of the pages from outside, at most this many bytes go to the card in one frame, or one page larger
    /// than that.
    static constexpr std::size_t kOutsideBytesAtOnce = 12 << 20;
    /// Pages from outside that are being made ready or wait for the card, at most, so that their pixels take
    /// little memory beside what they came from.
    static constexpr int kMostOutsideInHand = 4;

    struct Prepared {
        int uploaded = 0;  // pages
        int leftOut = 0;   // calls
    };

    explicit PageCache(Gpu& gpu) : _gpu(gpu) {}
    ~PageCache() override;
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    /// Gives each call of `frame` the texture of its page. What one frame needs, and what is to be `ready`
    /// for a later one, is loaded even beyond the budget. A page from outside, though, is sent only once its
    /// pixels are ready, within the frame's share, unless `takesAll`: a call whose page is not on the card
    /// yet is left out of `frame`, so that it is drawn as new when the page is there. A mask's page never
    /// waits, since the calls after it depend on it.
    Prepared Prepare(GpuFrame& frame, std::span<const std::shared_ptr<const Page>> ready,
                     bool takesAll = false);

    bool IsLoaded(const Page& page) const {
        const auto entry = _entries.find(&page);
        return entry != _entries.end() && entry->second.texture != 0 && !entry->second.page.expired();
    }

private:
    struct Pixels;
    struct Entry {
        std::weak_ptr<const Page> page;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        GpuTextureId texture = 0;
        bool hasHalfSizeCopy = false;  // which the card keeps beside the page, and is counted in `bytes`
        // Of a page from outside, until it is on the card
        bool isMaking = false;
        std::shared_ptr<const Pixels> pixels;
    };
    using Entries = std::unordered_map<const Page*, Entry>;

    Entries::iterator Drop(Entries::iterator entry);
    void MarkUsed(const Page& page, bool readsHalfSizeCopy = false);
    void MakeRoom();
    GpuTextureId TextureOf(const Page& page, bool mustLoad);
    /// Whether `bytes` more fit this frame's share of sending pages from outside; takes them if so.
    bool TakesShare(std::size_t bytes);
    /// Has the pixels of `page` made ready in the background.
    void MakeReady(const Page& page);
    int InHand() const;
    /// Takes out of `frame` the quads of calls that it no longer has.
    static void DropUnusedQuads(GpuFrame& frame);
    GpuTextureId Upload(const Page& page);
    GpuTextureId Upload(const Page& page, const Pixels& pixels);

    Gpu& _gpu;
    Entries _entries;
    int _uploads = 0;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    bool _takesAll = false;
    std::size_t _outsideBytesLeft = 0;  // of this frame's share
};

}  // namespace kibu
