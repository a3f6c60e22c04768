#include "platform/render/damage.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

#include <glm/common.hpp>

#include "platform/render/page.h"

namespace kibu {
namespace {

/// How many quads of the last frame are searched for one that the new frame has too, where they differ.
constexpr std::size_t kLookAhead = 64;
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

struct QuadHash {
    std::size_t operator()(const Quad& quad) const {
        std::size_t hash = std::hash<const Page*>{}(quad.call->state.page);
        for (const Vertex& corner : std::span(quad.corners, 4)) {
            for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y}) {
                hash = hash * kMultiplier + std::hash<float>{}(value);
            }
            hash = hash * kMultiplier + corner.color;
        }
        return hash;
    }

    static constexpr std::size_t kMultiplier = 1099511628211U;
};

/// Where each quad of a frame is, for finding the next that equals a given one.
class QuadIndex {
public:
    explicit QuadIndex(std::span<const Quad> quads) {
        for (std::size_t index = 0; index < quads.size(); ++index) {
            _places[quads[index]].push_back(index);
        }
    }

    /// The first place from `from` on that holds the same quad as `quad`.
    std::optional<std::size_t> Find(const Quad& quad, std::size_t from) const {
        const auto found = _places.find(quad);
        if (found == _places.end()) {
            return std::nullopt;
        }
        const auto place = std::ranges::lower_bound(found->second, from);
        return place == found->second.end() ? std::nullopt : std::optional(*place);
    }

private:
    std::unordered_map<Quad, std::vector<std::size_t>, QuadHash> _places;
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
            JoinCheapestPair();
        }
        long pixels = 0;
        for (const Area& each : _areas) {
            pixels += each.Pixels();
        }
        _isWhole = static_cast<float>(pixels) >= kWholeShare * static_cast<float>(_view.x * _view.y);
    }

    /// Joins the two areas whose join adds the fewest pixels, and what the join then touches.
    void JoinCheapestPair() {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        long fewest = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < _areas.size(); ++a) {
            for (std::size_t b = a + 1; b < _areas.size(); ++b) {
                const long added =
                    _areas[a].JoinedWith(_areas[b]).Pixels() - _areas[a].Pixels() - _areas[b].Pixels();
                if (added < fewest) {
                    fewest = added;
                    cheapest = {a, b};
                }
            }
        }
        const Area joined = _areas[cheapest.first].JoinedWith(_areas[cheapest.second]);
        _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
        Join(joined);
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
    std::optional<QuadIndex> index;
    while (old < before.size() && next < after.size() && !areas.IsWhole()) {
        if (before[old] == after[next]) {
            ++old;
            ++next;
            continue;
        }
        if (!index) {
            index.emplace(after);
        }
        // The nearest place where the two go on alike: `gone` quads of the last frame and `come` of this
        // one lie before it.
        std::optional<std::pair<std::size_t, std::size_t>> nearest;
        for (std::size_t gone = 0; gone < kLookAhead && old + gone < before.size(); ++gone) {
            if (nearest && gone >= nearest->first + nearest->second) {
                break;
            }
            if (const auto found = index->Find(before[old + gone], next)) {
                const std::size_t come = *found - next;
                if (!nearest || gone + come < nearest->first + nearest->second) {
                    nearest.emplace(gone, come);
                }
            }
        }
        const auto [gone, come] = nearest.value_or(std::pair(before.size() - old, after.size() - next));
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
