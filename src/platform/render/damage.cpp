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
/// How many pictures that hide what is below them are looked at, at most.
constexpr std::size_t kMostCovers = 16;
/// What drawing one more area costs beyond its pixels, in pixels: two areas are drawn as the one rectangle
/// round both where that adds fewer.
constexpr long kAreaCost = 64 * 64;

/// Whole pixels of the view, from `from` up to `to`, which is outside.
struct Area {
    glm::ivec2 from;
    glm::ivec2 to;

    bool IsEmpty() const { return !glm::all(glm::lessThan(from, to)); }
    Area JoinedWith(const Area& other) const { return {glm::min(from, other.from), glm::max(to, other.to)}; }
    Area CutTo(const Area& other) const { return {glm::max(from, other.from), glm::min(to, other.to)}; }
    long Pixels() const { return long{to.x - from.x} * (to.y - from.y); }
};

/// Adds to `parts` the pieces of `area` outside `hole`: below it, above it, and beside it.
void Subtract(const Area& area, const Area& hole, std::vector<Area>& parts) {
    const Area common = area.CutTo(hole);
    if (common.IsEmpty()) {
        parts.push_back(area);
        return;
    }
    for (const Area& piece :
         {Area{area.from, {area.to.x, common.from.y}}, Area{{area.from.x, common.to.y}, area.to},
          Area{{area.from.x, common.from.y}, {common.from.x, common.to.y}},
          Area{{common.to.x, common.from.y}, {area.to.x, common.to.y}}}) {
        if (!piece.IsEmpty()) {
            parts.push_back(piece);
        }
    }
}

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

    std::pair<Vec2, Vec2> Bounds() const {
        Vec2 low = corners[0].position;
        Vec2 high = low;
        for (const Vertex& corner : std::span(corners, 4)) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        return {low, high};
    }

    /// Without blending, what it draws takes the place of what is below: its pixels no longer depend on
    /// anything drawn before it. The masks' quads draw into the masks, not the picture; a masked or effect
    /// quad leaves pixels as they were where the mask or its edge says so.
    bool PaintsOver() const {
        const Vec2 a = corners[0].position;
        const Vec2 b = corners[1].position;
        const Vec2 c = corners[2].position;
        const Vec2 d = corners[3].position;
        const bool isUpright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                               (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
        const DrawState::Shader shader = call->state.shader;
        const bool isPlain = shader == DrawState::Shader::plain || shader == DrawState::Shader::quick;
        return !call->state.blend && isPlain && !call->state.isMasked && isUpright;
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

/// The quads of a frame in the order they are drawn, and what each hides of the picture below it.
class FrameQuads {
public:
    FrameQuads(const GpuFrame& frame, glm::ivec2 view) : _view(view) {
        _quads.reserve(frame.vertices.size() / 4);
        for (const GpuFrame::Call& call : frame.calls) {
            for (int quad = call.firstQuad; quad < call.firstQuad + call.quads; ++quad) {
                _quads.push_back({&call, &frame.vertices[std::size_t{4} * quad],
                                  call.clearsMasks && quad == call.firstQuad});
                if (_quads.back().PaintsOver()) {
                    AddCover(_quads.size() - 1);
                }
            }
        }
    }

    std::span<const Quad> Quads() const { return _quads; }

    /// The pixels that the quad at `index` decides, in pieces that do not overlap: those that it may reach,
    /// but for those that quads drawn after it paint over.
    std::vector<Area> SeenPartsOf(std::size_t index) const {
        const auto [low, high] = _quads[index].Bounds();
        std::vector<Area> parts{Area{glm::max(glm::ivec2(glm::floor(low)) - kMargin, glm::ivec2(0)),
                                     glm::min(glm::ivec2(glm::ceil(high)) + kMargin, _view)}};
        if (parts.front().IsEmpty()) {
            return {};
        }
        // A mask decides the pixels of masked pictures drawn later, over any cover.
        if (_quads[index].call->state.shader == DrawState::Shader::mask) {
            return parts;
        }
        std::vector<Area> rest;
        for (const Cover& cover : _covers) {
            if (cover.first > index) {
                rest.clear();
                for (const Area& part : parts) {
                    Subtract(part, cover.pixels, rest);
                }
                std::swap(parts, rest);
            }
        }
        return parts;
    }

private:
    /// Quads side by side that paint over what is below them, such as the pieces of a sliced picture. A
    /// pixel on the edge between two of them is painted by one, so the pixels are those of the whole.
    struct Cover {
        std::size_t first;
        std::size_t last;
        Vec2 low;
        Vec2 high;
        Area pixels;  // whose middles are inside

        bool JoinsOnto(const Cover& next) const {
            const bool isBeside = high.x == next.low.x && low.y == next.low.y && high.y == next.high.y;
            const bool isBelow = high.y == next.low.y && low.x == next.low.x && high.x == next.high.x;
            return last + 1 == next.first && (isBeside || isBelow);
        }
    };

    void AddCover(std::size_t index) {
        const auto [low, high] = _quads[index].Bounds();
        Cover cover{index, index, low, high};
        while (!_covers.empty() && _covers.back().JoinsOnto(cover)) {
            cover.first = _covers.back().first;
            cover.low = _covers.back().low;
            _covers.pop_back();
        }
        // Only the pixels that lie wholly inside are surely painted.
        cover.pixels = {glm::max(glm::ivec2(glm::ceil(cover.low)), glm::ivec2(0)),
                        glm::min(glm::ivec2(glm::floor(cover.high)), _view)};
        _covers.push_back(cover);
        // Every changed quad is cut by every cover: past a few, the smallest are let go, which only means
        // that more is drawn.
        if (_covers.size() > kMostCovers) {
            _covers.erase(std::ranges::min_element(_covers, {}, [](const Cover& each) {
                return each.pixels.IsEmpty() ? 0 : each.pixels.Pixels();
            }));
        }
    }

    glm::ivec2 _view;
    std::vector<Quad> _quads;
    std::vector<Cover> _covers;
};

/// The parts of the view that are to be drawn again: apart while that costs less than their joins.
class Areas {
public:
    explicit Areas(glm::ivec2 view) : _view(view) {}

    bool IsWhole() const { return _isWhole; }

    void Add(const FrameQuads& frame, std::size_t index) {
        if (_isWhole) {
            return;
        }
        // Clearing the masks changes every pixel that a mask decides.
        if (frame.Quads()[index].clearsMasks) {
            _isWhole = true;
            return;
        }
        for (const Area& part : frame.SeenPartsOf(index)) {
            Join(part);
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
    /// What drawing the two as one adds to drawing them apart, where the pixels they share are drawn twice.
    static long Added(const Area& a, const Area& b) {
        return a.JoinedWith(b).Pixels() - a.Pixels() - b.Pixels() - kAreaCost;
    }

    void Join(Area area) {
        const auto isCheaperJoined = [&area](const Area& other) { return Added(other, area) <= 0; };
        for (auto found = std::ranges::find_if(_areas, isCheaperJoined); found != _areas.end();
             found = std::ranges::find_if(_areas, isCheaperJoined)) {
            area = area.JoinedWith(*found);
            _areas.erase(found);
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

    /// Joins the two areas whose join adds the fewest pixels, and what the join is then cheaper with.
    void JoinCheapestPair() {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        long fewest = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < _areas.size(); ++a) {
            for (std::size_t b = a + 1; b < _areas.size(); ++b) {
                if (const long added = Added(_areas[a], _areas[b]); added < fewest) {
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

/// Which quads of a frame a still layer holds, or could: each one such that every quad drawn before it that
/// reaches it is in the layer too, so that at every pixel the layer's quads come before all others.
class LayerQuads {
public:
    LayerQuads(std::span<const Quad> quads, glm::ivec2 view) : _quads(quads), _view(view) {}

    /// Whether the quads marked in `marks` may stand for a layer: none that is not marked, drawn before a
    /// marked one, reaches it.
    bool Holds(std::span<const std::uint8_t> marks) const {
        Reached loose;
        for (std::size_t index = 0; index < _quads.size(); ++index) {
            const Area reach = Reach(index);
            if (marks[index] != 0) {
                if (loose.Touches(reach)) {
                    return false;
                }
            } else if (IsPicture(index)) {
                loose.Add(reach);
            }
        }
        return true;
    }

    /// Marks the quads that have been steady for long enough and that nothing unmarked reaches from below.
    std::vector<std::uint8_t> Steady(std::span<const std::uint16_t> steady) const {
        std::vector<std::uint8_t> marks(_quads.size());
        Reached loose;
        for (std::size_t index = 0; index < _quads.size(); ++index) {
            const Quad& quad = _quads[index];
            const Area reach = Reach(index);
            const bool mayKeep =
                IsPicture(index) && !quad.call->state.isMasked && steady[index] >= ShownFrame::kSteadyFrames;
            if (mayKeep && !loose.Touches(reach)) {
                marks[index] = 1;
            } else if (IsPicture(index)) {
                loose.Add(reach);
            }
        }
        return marks;
    }

    /// Of the view, how many pixels the marked quads cover, those that overlap counted more than once.
    long Pixels(std::span<const std::uint8_t> marks) const {
        long pixels = 0;
        for (std::size_t index = 0; index < _quads.size(); ++index) {
            if (marks[index] != 0) {
                const Area inView = Reach(index).CutTo({glm::ivec2(0), _view});
                pixels += inView.IsEmpty() ? 0 : inView.Pixels();
            }
        }
        return pixels;
    }

private:
    /// Areas that quads reach, with the rectangle round them all to skip most comparisons.
    class Reached {
    public:
        void Add(const Area& area) {
            _round = _areas.empty() ? area : _round.JoinedWith(area);
            _areas.push_back(area);
        }
        bool Touches(const Area& area) const {
            return !_areas.empty() && !_round.CutTo(area).IsEmpty() &&
                   std::ranges::any_of(_areas, [&](const Area& each) { return !each.CutTo(area).IsEmpty(); });
        }

    private:
        std::vector<Area> _areas;
        Area _round{};
    };

    /// A mask's quads draw into the masks, not into the picture.
    bool IsPicture(std::size_t index) const {
        return _quads[index].call->state.shader != DrawState::Shader::mask;
    }

    Area Reach(std::size_t index) const {
        const auto [low, high] = _quads[index].Bounds();
        return {glm::ivec2(glm::floor(low)) - kMargin, glm::ivec2(glm::ceil(high)) + kMargin};
    }

    std::span<const Quad> _quads;
    glm::ivec2 _view;
};

/// A layer costs about a whole drawing to build: only one that covers this share of the view is worth it.
constexpr float kLayerWorthShare = 0.5f;
/// Frames between two builds at the least, so that pictures that come and go cannot have one built in
/// every frame.
constexpr int kFramesBetweenBuilds = 30;
/// A layer that still holds is built again, with what has stood still for `kSteadyFramesToGrow` frames since,
/// when that covers this share of the view, and not sooner than this many frames after the last.
constexpr float kLayerGrowthShare = 0.05f;
constexpr int kFramesBetweenGrowths = 120;
/// What joins a layer that holds must have stood still this many frames: a picture that rests between its
/// moves, as a title that hops every few seconds, would drop the layer again at its next move, and each drop
/// costs another build, a whole drawing, besides the frames drawn without a layer until then. The first build
/// after a drop takes all that has stood still for `ShownFrame::kSteadyFrames`.
constexpr std::uint16_t kSteadyFramesToGrow = 300;
constexpr int kFramesInPartsBeforeBuild = 30;

}  // namespace

void ShownFrame::Keep(GpuFrame& frame, glm::ivec2 viewSize, FramePlan plan, StillLayer::Step done) {
    _pages.clear();
    for (const GpuFrame::Call& call : frame.calls) {
        _pages.push_back(call.state.page->shared_from_this());
    }
    _steady = std::move(plan.steady);
    if (!plan.isSame) {
        _framesInParts = plan.isDrawnInParts ? _framesInParts + 1 : 0;
    }
    if (done == StillLayer::Step::build) {
        _kept = std::move(plan.layer.kept);
        _layerBackground = frame.background;
        _isLayerCovered = frame.isCovered;
        _framesSinceBuild = 0;
    } else {
        _kept = _isLayerOff ? std::vector<std::uint8_t>() : std::move(plan.stillKept);
        ++_framesSinceBuild;
    }
    std::swap(_frame, frame);
    _viewSize = viewSize;
    _isKept = true;
}

void ShownFrame::Forget() {
    _isKept = false;
    _pages.clear();
    _kept.clear();
}

void ShownFrame::TurnLayerOff() {
    _isLayerOff = true;
    _kept.clear();
}

FramePlan ShownFrame::Plan(const GpuFrame& frame, glm::ivec2 viewSize, bool mayBuild) const {
    FramePlan plan;
    Areas areas(viewSize);
    const FrameQuads afterFrame(frame, viewSize);
    const std::span<const Quad> after = afterFrame.Quads();
    plan.steady.assign(after.size(), 0);
    const bool showsBackground = !frame.isCovered || !_frame.isCovered;
    if (!_isKept || viewSize != _viewSize) {
        plan.areas = {{0, 0, viewSize}};
        return plan;
    }
    const FrameQuads beforeFrame(_frame, viewSize);
    const std::span<const Quad> before = beforeFrame.Quads();
    // Of the layer's quads in the last frame, how many this one has too.
    std::size_t keptFound = 0;
    std::vector<std::uint8_t> stillKept(_kept.empty() ? 0 : after.size());
    const auto match = [&](std::size_t old, std::size_t next) {
        plan.steady[next] = static_cast<std::uint16_t>(
            std::min<int>(_steady[old] + 1, std::numeric_limits<std::uint16_t>::max()));
        if (!_kept.empty() && _kept[old] != 0) {
            stillKept[next] = 1;
            ++keptFound;
        }
    };
    std::size_t old = 0;
    std::size_t next = 0;
    // Each quad is matched with the same one, or taken as changed: in either case, in order. A pixel that
    // no changed quad reaches unhidden shows the same quads from the last that paints over it on.
    std::optional<QuadIndex> index;
    while (old < before.size() && next < after.size()) {
        if (before[old] == after[next]) {
            match(old++, next++);
            continue;
        }
        // Once the whole view is drawn again, only the quads that go on alike are worth matching, for the
        // layer: in a fade of everything, searching would cost every frame dearly.
        if (areas.IsWhole()) {
            break;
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
            areas.Add(beforeFrame, old);
        }
        for (const std::size_t end = next + come; next < end; ++next) {
            areas.Add(afterFrame, next);
        }
    }
    for (; old < before.size(); ++old) {
        areas.Add(beforeFrame, old);
    }
    for (; next < after.size(); ++next) {
        areas.Add(afterFrame, next);
    }
    plan.areas = showsBackground && frame.background != _frame.background
                     ? std::vector{PixelRect(0, 0, viewSize)}
                     : areas.Result();

    const LayerQuads layer(after, viewSize);
    const bool isBackgroundAsKept =
        frame.isCovered == _isLayerCovered && (frame.isCovered || frame.background == _layerBackground);
    if (!_kept.empty() && keptFound == static_cast<std::size_t>(std::ranges::count(_kept, 1)) &&
        isBackgroundAsKept && layer.Holds(stillKept)) {
        plan.stillKept = std::move(stillKept);
    }
    // A build waits for the card to draw what the layer holds before the frame goes on: a fade or a reveal,
    // which draws the whole view, must not stop for that, nor the first moments of the screen after it, when
    // it is first touched. It waits until the frames have been drawn in parts for a while.
    plan.isSame = plan.areas.empty();
    plan.isDrawnInParts = !plan.isSame && plan.areas.front() != PixelRect(0, 0, viewSize);
    const bool isSettled = plan.isDrawnInParts && _framesInParts >= kFramesInPartsBeforeBuild;
    if (!isSettled || _isLayerOff || !mayBuild) {
        if (!plan.stillKept.empty() && !plan.areas.empty()) {
            plan.layer = {StillLayer::Step::use, plan.stillKept};
        }
        return plan;
    }
    const long view = long{viewSize.x} * viewSize.y;
    if (!plan.stillKept.empty()) {
        std::vector<std::uint16_t> longSteady = plan.steady;
        for (std::size_t each = 0; each < longSteady.size(); ++each) {
            if (plan.stillKept[each] == 0 && longSteady[each] < kSteadyFramesToGrow) {
                longSteady[each] = 0;
            }
        }
        std::vector<std::uint8_t> grownLayer = layer.Steady(longSteady);
        std::vector<std::uint8_t> grown = grownLayer;
        for (std::size_t each = 0; each < grown.size(); ++each) {
            grown[each] = grown[each] != 0 && plan.stillKept[each] == 0 ? 1 : 0;
        }
        const bool isWorthGrowing =
            _framesSinceBuild >= kFramesBetweenGrowths &&
            static_cast<float>(layer.Pixels(grown)) >= kLayerGrowthShare * static_cast<float>(view);
        plan.layer = isWorthGrowing ? StillLayer{StillLayer::Step::build, std::move(grownLayer)}
                                    : StillLayer{StillLayer::Step::use, plan.stillKept};
    } else if (std::vector<std::uint8_t> steady = layer.Steady(plan.steady);
               _framesSinceBuild >= kFramesBetweenBuilds &&
               static_cast<float>(layer.Pixels(steady)) >= kLayerWorthShare * static_cast<float>(view)) {
        plan.layer = {StillLayer::Step::build, std::move(steady)};
    }
    if (plan.layer.step == StillLayer::Step::build) {
        plan.areas = {{0, 0, viewSize}};
    }
    return plan;
}

}  // namespace kibu
