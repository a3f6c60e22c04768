#include "platform/render/damage.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/render/page.h"

namespace kibu {
namespace {

/// How many quads on either side of a difference are searched for the quad that ends it.
constexpr std::size_t kLookAhead = 8;
/// From this share of the view on, drawing it whole costs no more than drawing its parts.
constexpr float kWholeShare = 0.6f;
/// Pixels round a quad that its smoothed edges may reach.
constexpr int kMargin = 1;

/// One quad of a frame, with all that decides its pixels. Whatever order the calls come in, a pixel whose
/// quads are the same, in the same order, before and after, is the same.
struct Quad {
    const GpuFrame::Call* call;
    const Vertex* corners;
    bool clearsMasks;  // before it is drawn

    bool operator==(const Quad& other) const {
        return std::equal(corners, corners + 4, other.corners) && clearsMasks == other.clearsMasks &&
               call->state == other.call->state && call->effect == other.call->effect;
    }
};

std::vector<Quad> QuadsOf(const GpuFrame& frame) {
    std::vector<Quad> quads;
    quads.reserve(frame.vertices.size() / 4);
    for (const GpuFrame::Call& call : frame.calls) {
        for (int quad = call.firstQuad; quad < call.firstQuad + call.quads; ++quad) {
            quads.push_back(
                {&call, &frame.vertices[std::size_t{4} * quad], call.clearsMasks && quad == call.firstQuad});
        }
    }
    return quads;
}

/// The parts of the view that are to be drawn again, kept apart while they are few and small.
class Areas {
public:
    explicit Areas(glm::ivec2 view) : _view(view) {}

    bool IsWhole() const { return _isWhole; }

    void Add(const Quad& quad) {
        if (_isWhole) {
            return;
        }
        // Clearing the masks changes every pixel that a mask decides.
        if (quad.clearsMasks) {
            _isWhole = true;
            return;
        }
        Vec2 low = quad.corners[0].position;
        Vec2 high = low;
        for (const Vertex& corner : std::span(quad.corners, 4)) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(low)) - kMargin, glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(high)) + kMargin, _view);
        if (glm::all(glm::lessThan(from, to))) {
            Join({from, to});
        }
    }

    std::vector<PixelRect> Result() const {
        if (_isWhole) {
            return {{0, 0, _view}};
        }
        std::vector<PixelRect> result;
        for (const Area& area : _areas) {
            result.emplace_back(area.from, area.to - area.from);
        }
        return result;
    }

private:
    struct Area {
        glm::ivec2 from;
        glm::ivec2 to;

        bool Touches(const Area& other) const {
            return glm::all(glm::lessThanEqual(from, other.to)) &&
                   glm::all(glm::lessThanEqual(other.from, to));
        }
        Area JoinedWith(const Area& other) const {
            return {glm::min(from, other.from), glm::max(to, other.to)};
        }
        long Pixels() const { return long{to.x - from.x} * (to.y - from.y); }
    };

    void Join(Area area) {
        for (auto touching = std::ranges::find_if(_areas, [&](const Area& a) { return a.Touches(area); });
             touching != _areas.end();
             touching = std::ranges::find_if(_areas, [&](const Area& a) { return a.Touches(area); })) {
            area = area.JoinedWith(*touching);
            _areas.erase(touching);
        }
        _areas.push_back(area);
        if (_areas.size() > ShownFrame::kMostAreas) {
            Area all = _areas.front();
            for (const Area& each : _areas) {
                all = all.JoinedWith(each);
            }
            _areas = {all};
        }
        long pixels = 0;
        for (const Area& each : _areas) {
            pixels += each.Pixels();
        }
        _isWhole = static_cast<float>(pixels) >= kWholeShare * static_cast<float>(_view.x * _view.y);
    }

    glm::ivec2 _view;
    std::vector<Area> _areas;
    bool _isWhole = false;
};

}  // namespace

void ShownFrame::Keep(GpuFrame& frame, glm::ivec2 viewSize) {
    _pages.clear();
    for (const GpuFrame::Call& call : frame.calls) {
        _pages.push_back(call.state.page->shared_from_this());
    }
    std::swap(_frame, frame);
    _viewSize = viewSize;
    _isKept = true;
}

void ShownFrame::Forget() {
    _isKept = false;
    _pages.clear();
}

std::vector<PixelRect> ShownFrame::Changes(const GpuFrame& frame, glm::ivec2 viewSize) const {
    Areas areas(viewSize);
    const bool showsBackground = !frame.isCovered || !_frame.isCovered;
    if (!_isKept || viewSize != _viewSize || (showsBackground && frame.background != _frame.background)) {
        return {{0, 0, viewSize}};
    }
    const std::vector<Quad> before = QuadsOf(_frame);
    const std::vector<Quad> after = QuadsOf(frame);
    std::size_t old = 0;
    std::size_t next = 0;
    // Each quad is matched with the same one, or taken as changed: in either case, in order.
    while (old < before.size() && next < after.size() && !areas.IsWhole()) {
        if (before[old] == after[next]) {
            ++old;
            ++next;
            continue;
        }
        std::size_t gone = 0;
        std::size_t come = 0;
        for (std::size_t ahead = 1; ahead <= kLookAhead && gone + come == 0; ++ahead) {
            if (old + ahead < before.size() && before[old + ahead] == after[next]) {
                gone = ahead;
            } else if (next + ahead < after.size() && before[old] == after[next + ahead]) {
                come = ahead;
            }
        }
        if (gone + come == 0) {
            gone = come = 1;
        }
        for (const std::size_t end = old + gone; old < end; ++old) {
            areas.Add(before[old]);
        }
        for (const std::size_t end = next + come; next < end; ++next) {
            areas.Add(after[next]);
        }
    }
    for (; old < before.size(); ++old) {
        areas.Add(before[old]);
    }
    for (; next < after.size(); ++next) {
        areas.Add(after[next]);
    }
    return areas.Result();
}

}  // namespace kibu
