/*
 * Turns the shapes of each camera into a frame's draw calls. The Add functions put quads into one
 * shared vertex list and describe each run of them by an item, whose state tells which shader,
 * blending and mipmaps it gets. `EndCamera` then sorts the items, drops what a full cover hides,
 * joins items that look alike into batches and copies their vertices into the frame. `BeginFrame`
 * must come first, since the view size it sets scales every camera, and shapes belong between
 * `BeginCamera` and `EndCamera`.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/render/page.h"

namespace kibu {
namespace {

/// From this share of the view on, cheaper pixels are worth a draw call of their own.
constexpr float kLargeShare = 0.1f;
/// The same for the quick shader, whose calls the next picture of the page can often join.
constexpr float kQuickShare = 0.004f;
/// From this share of the view on, a picture between the first and the second mipmap's shrink is worth a
/// copy of its page's half-size level.
constexpr float kHalfSizeShare = 0.02f;
/// The shaders turn to a smaller mipmap at this many texels per pixel.
constexpr float kFirstMipmapShrink = 2;
/// How far the smoothing of an outline reaches, in pixels.
constexpr float kEdgeSmoothing = 2;
// Bounds the work for each item. Stopping early costs at most an extra draw call, since an item
// that finds no batch starts a new one at the end, where the order is right.
constexpr std::ptrdiff_t kBatchesSearched = 24;

Vec4 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

// Adding a half before the conversion cuts off the fraction rounds to the nearest byte: white at
// alpha 0.5 gives 127.5 + 0.5 = 128 in all four bytes. The clamping in `Premultiplied` keeps each
// within 255, so none spills into its neighbour.
std::uint32_t Pack(Color color) {
    const glm::uvec4 bytes(Premultiplied(color) * 255.0f + 0.5f);
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

DrawState StateFor(const Renderer& source, const Page& page, bool skipsUnseenWork) {
    return {.page = &page,
            .isMasked = source.maskMode == MaskMode::visibleInside,
            .mipmaps = !skipsUnseenWork || page.Levels() > 1};
}

bool HasEffect(const Material& material) {
    return material._CornerRadius > 0 || material._OutlineThickness > 0 || material._ColorMode != 1 ||
           material._Arc2 > 0;
}

Effect EffectOf(const Material& material, const SpriteShape& shape) {
    const Vec2 half = shape.size * shape.sprite.PixelsPerUnit() / 2.0f;
    const Vec4 corners(material._RoundTopLeft, material._RoundTopRight, material._RoundBottomRight,
                       material._RoundBottomLeft);
    // The radius is held to half the shorter side, so that two corners never overlap: at 100 by 40
    // texture pixels, a radius of 30 becomes 20. The corner values then scale it one by one, and 0
    // leaves a corner square.
    return {.halfSize = half,
            .radii = corners * std::min({material._CornerRadius, half.x, half.y}),
            .outlineThickness = material._OutlineThickness,
            .outlineColor = Premultiplied(material._OutlineColor),
            .saturation = Clamp01(material._ColorMode),
            .hiddenArc = Clamp01(material._Arc2 / 360)};
}

// An exact test: a mirrored shape passes, but one turned by a quarter does not.
bool IsUpright(const Affine& map) { return map.xAxis.y == 0 && map.yAxis.x == 0; }

float PixelsPerUnit(const Affine& toView) { return std::min(Length(toView.xAxis), Length(toView.yAxis)); }

/// Of the page's full-size level, on the axis where it is shrunk the most.
float TexelsPerPixel(const SpriteShape& shape, const Affine& toView) {
    const Texture::Source& source = shape.sprite.GetTexture()->GetSource();
    // Page texels for each pixel of the drawn part. With `uv.width` 0.25 on a page 2048 wide and a
    // drawn width of 512 it is 1; at 100 pixels per unit shown at 50, the result is then 2.
    const float density = source.uv.width * static_cast<float>(source.page->Size().x) / source.drawn.width;
    // A sliced shape smaller than its sprite squeezes the texture further, so half the width
    // counts double. The floor of 1 below keeps a stretched one from lowering the result.
    const Vec2 squeeze = shape.mode == DrawMode::sliced ? shape.sprite.Size() / shape.size : Vec2(1);
    const float texelsPerUnit =
        shape.sprite.PixelsPerUnit() * density * std::max({1.0f, squeeze.x, squeeze.y});
    return texelsPerUnit / PixelsPerUnit(toView);
}

/// Below the first mipmap's shrink the shaders read the full-size level anyway, and faster without mipmaps.
bool NeedsMipmaps(const SpriteShape& shape, const Affine& toView, bool skipsUnseenWork) {
    if (skipsUnseenWork && shape.sprite.GetTexture()->GetSource().page->Levels() <= 1) {
        return false;
    }
    return TexelsPerPixel(shape, toView) >= kFirstMipmapShrink;
}

/// Between the first mipmap's shrink and the second's, the shaders read only the half-size level, which
/// they read as well, and faster, from a copy of its own without mipmaps. Upright and not sliced, the
/// shrink is the same in every pixel; the margin keeps clear of where the card's rounding could choose the
/// level either way.
bool ReadsOnlyHalfSize(const SpriteShape& shape, const Affine& toView) {
    // Narrows the range to shrinks from 2.04 to about 3.92.
    constexpr float kMargin = 1.02f;
    const float texelsPerPixel = TexelsPerPixel(shape, toView);
    return IsUpright(toView) && shape.mode != DrawMode::sliced &&
           shape.sprite.GetTexture()->GetSource().page->Levels() > 1 &&
           texelsPerPixel >= kFirstMipmapShrink * kMargin &&
           texelsPerPixel <= kFirstMipmapShrink * kFirstMipmapShrink / kMargin;
}

}  // namespace

bool DrawList::IsInView(const Rect& viewBounds) const {
    // Bounds without area are turned away here, even inside the view.
    return viewBounds.width > 0 && viewBounds.height > 0 && viewBounds.Overlaps(Rect::Between({}, _viewSize));
}

void DrawList::AddSprite(const Renderer& source, const Sprite& sprite, const Affine& toWorld, float z,
                         Color tint) {
    AddShape(source, {sprite, DrawMode::simple, sprite.Size()}, toWorld, z, tint);
}

void DrawList::AddShape(const Renderer& source, const SpriteShape& shape, const Affine& toWorld, float z,
                        Color tint) {
    const Affine toView = _worldToView * toWorld;
    const Rect bounds = toView.Bounds(shape.sprite.BoundsAt(shape.size));
    // Also guards the arithmetic further on, where `TexelsPerPixel` divides by the shape's size.
    if (tint.a <= 0 || shape.size.x <= 0 || shape.size.y <= 0 || !IsInView(bounds)) {
        return;
    }
    const Texture& texture = *shape.sprite.GetTexture();
    const Placed placed{shape, toView, Pack(tint),
                        _cutter.Cut(shape, source.material._OffSet, IsUpright(toView))};
    const bool hasEffect = HasEffect(source.material);
    // Taken from the whole bounding box, including what lies outside the view, so it can exceed 1.
    const float share = bounds.width * bounds.height / (_viewSize.x * _viewSize.y);
    const bool isLarge = share >= kLargeShare;

    Item item{z, StateFor(source, *texture.GetSource().page, skipsUnseenWork)};
    item.state.repeat = ShapeCutter::Repeats(shape);
    if (isLarge || skipsUnseenWork) {
        item.state.mipmaps = NeedsMipmaps(shape, toView, skipsUnseenWork);
    }
    if (isLarge) {
        // Blending can be left out only when every pixel replaces what is behind it: an opaque
        // source, a full tint and no mask.
        item.state.blend = !texture.GetSource().isOpaque || tint.a < 1 || item.state.isMasked;
        // The quarter pixel of slack forgives rounding at the view's edges. Pixel centres lie half
        // a pixel in, so a picture that reaches this far still covers all of them.
        item.hidesAllBehind = !item.state.blend && !hasEffect && IsUpright(toView) && texture.IsUntrimmed() &&
                              bounds.Contains(Vec2(0.25f)) && bounds.Contains(_viewSize - 0.25f);
    }
    // The quick shader would draw these quicker still, but it rounds by up to 3 of 255 otherwise than the
    // plain one does with mipmaps.
    if (share >= kHalfSizeShare && skipsUnseenWork && item.state.mipmaps &&
        ReadsOnlyHalfSize(shape, toView)) {
        item.state.mipmaps = false;
        item.state.firstLevel = 1;
    } else if (share >= kQuickShare && IsUpright(toView) && !item.state.isMasked &&
               !NeedsMipmaps(shape, toView, skipsUnseenWork)) {
        item.state.shader = DrawState::Shader::quick;
        item.state.mipmaps = false;
        // The tint becomes part of the state, so quick shapes join one call only when their tints
        // are equal.
        item.state.tint = Premultiplied(tint);
    }
    if (hasEffect) {
        AddWithEffect(item, placed, EffectOf(source.material, shape), isLarge);
    } else {
        AddPieces(_items, item, placed);
    }
}

void DrawList::AddWithEffect(Item item, const Placed& placed, const Effect& effect, bool isLarge) {
    // Copied before the changes below, so that the inside of a panel keeps its own shader,
    // blending and tint.
    const Item plain = item;
    item.state.shader = DrawState::Shader::effect;
    item.state.blend = true;
    // This shader takes its colour from the vertices. A tint left in the state would only keep
    // shapes apart that could share a call.
    item.state.tint = {};
    item.effect = static_cast<int>(_effects.size());
    _effects.push_back(effect);

    const Rect all = placed.shape.sprite.BoundsAt(placed.shape.size);
    const Vec4& radii = effect.radii;
    // In the sprite's units: a radius of 20 at 100 texture pixels per unit, shown at 50 pixels per
    // unit, gives 0.2 + 2 / 50 = 0.24.
    const float rim = std::max({radii.x, radii.y, radii.z, radii.w, effect.outlineThickness}) /
                          placed.shape.sprite.PixelsPerUnit() +
                      kEdgeSmoothing / PixelsPerUnit(placed.toView);
    const Rect inner = Rect::Between(all.Min() + rim, all.Max() - rim);
    // Saturation and the hidden arc change pixels in the middle too, so with either the whole
    // shape needs the effect shader.
    const bool touchesOnlyRim = effect.saturation == 1 && effect.hiddenArc == 0;
    if (!isLarge || !touchesOnlyRim || !IsUpright(placed.toView) || inner.width <= 0 || inner.height <= 0) {
        AddPieces(_items, item, placed);
        return;
    }
    // The inside of a large panel is spared the costly shader.
    AddPieces(_items, plain, placed, &inner);
    // Bottom and top strips take the full width, left and right ones only the height between them.
    // None overlap, so no translucent pixel is blended twice.
    for (const Rect& side :
         {Rect::Between(all.Min(), {all.Max().x, inner.y}), Rect::Between({all.x, inner.Max().y}, all.Max()),
          Rect::Between({all.x, inner.y}, {inner.x, inner.Max().y}),
          Rect::Between({inner.Max().x, inner.y}, {all.Max().x, inner.Max().y})}) {
        AddPieces(_items, item, placed, &side);
    }
}

void DrawList::AddPieces(std::vector<Item>& to, Item item, const Placed& placed, const Rect* clip) {
    const Sprite& sprite = placed.shape.sprite;
    const Texture& texture = *sprite.GetTexture();
    // The middle of the whole shape, even when only a strip is added, so that the effect's
    // coordinates run on unbroken across the strips.
    const Vec2 center = sprite.BoundsAt(placed.shape.size).Center();
    const auto addCorner = [&](Vec2 point, Vec2 uv) {
        _vertices.push_back(
            {placed.toView.Point(point), uv, (point - center) * sprite.PixelsPerUnit(), placed.color});
    };
    item.firstQuad = QuadCount();
    // Each piece is a copy, since clipping changes it and the same pieces are used again for the
    // next strip.
    for (ShapeCutter::Piece piece : placed.pieces) {
        if (clip == nullptr || ShapeCutter::Clip(piece, *clip)) {
            const auto& [x, y] = piece;
            const Vec2 low = texture.UvAt({x.textureFrom, y.textureFrom});
            const Vec2 high = texture.UvAt({x.textureTo, y.textureTo});
            addCorner({x.from, y.from}, low);
            addCorner({x.to, y.from}, {high.x, low.y});
            addCorner({x.to, y.to}, high);
            addCorner({x.from, y.to}, {low.x, high.y});
        }
    }
    // An item clipped away entirely is not added; `BoundsOf` relies on each item having a vertex.
    item.quads = QuadCount() - item.firstQuad;
    if (item.quads > 0) {
        to.push_back(item);
    }
}

void DrawList::AddQuad(const Renderer& source, const Page& page, const std::array<Corner, 4>& corners,
                       float z, Color tint) {
    if (tint.a <= 0) {
        return;
    }
    // No test against the view is made here; a caller can ask `IsInView` first.
    _items.push_back(
        {.z = z, .state = StateFor(source, page, skipsUnseenWork), .firstQuad = QuadCount(), .quads = 1});
    for (const Corner& corner : corners) {
        _vertices.push_back({corner.position, corner.uv, {}, Pack(tint)});
    }
}

void DrawList::AddMask(const Sprite& sprite, const Affine& toWorld) {
    const SpriteShape shape{sprite, DrawMode::simple, sprite.Size()};
    const Affine toView = _worldToView * toWorld;
    if (IsInView(toView.Bounds(sprite.Bounds()))) {
        const DrawState state{.page = sprite.GetTexture()->GetSource().page.get(),
                              .shader = DrawState::Shader::mask,
                              .mipmaps = !skipsUnseenWork || NeedsMipmaps(shape, toView, skipsUnseenWork)};
        // Masks share the vertex list with the items but keep a list of their own, which is drawn
        // in the order of adding.
        AddPieces(_masks, {.state = state}, {shape, toView, 0, _cutter.Cut(shape, {}, false)});
    }
}

void DrawList::BeginFrame(Vec2 viewSize) {
    _viewSize = viewSize;
    ++_frameNumber;
    StartOver(kBlack);
}

void DrawList::BeginCamera(const Affine& worldToViewport, std::optional<Color> clearColor) {
    // Stretches the viewport to pixels: 0.5 across a view 800 wide becomes 400.
    _worldToView = Affine::From({}, 0, _viewSize) * worldToViewport;
    _vertices.clear();
    _items.clear();
    _masks.clear();
    _effects.clear();
    if (clearColor) {
        // Clearing also throws away the calls of earlier cameras, which this one would paint over.
        // Without a clear colour, its calls are added after theirs.
        StartOver(*clearColor);
    }
}

void DrawList::EndCamera() {
    const auto isMasked = [](const Item& item) { return item.state.isMasked; };
    if (_masks.empty()) {
        // With no mask in view, such items could show nowhere.
        std::erase_if(_items, isMasked);
    }
    // The greatest z is drawn first, and equal ones keep the order in which they were added.
    std::ranges::stable_sort(_items, std::greater{}, &Item::z);

    std::span<const Item> visible = _items;
    const auto cover =
        std::find_if(visible.rbegin(), visible.rend(), [](const Item& i) { return i.hidesAllBehind; });
    if (cover != visible.rend()) {
        // The search from the end finds the topmost cover. With five items and the cover at index
        // 2, the distance is 2 and the last 3 stay.
        visible = visible.last(cover - visible.rbegin() + 1);
        StartOver(_frame.background);
        // Set after `StartOver`, which resets it.
        _frame.isCovered = skipsUnseenWork;
    }
    // Asked only after the cut, so that masks are not drawn for items that a cover hides. Masked
    // items left here mean that `_masks` is not empty, so the call at `first` exists.
    if (std::ranges::any_of(visible, isMasked)) {
        const std::size_t first = _frame.calls.size();
        AppendCalls(_masks);
        _frame.calls[first].clearsMasks = true;
    }
    AppendCalls(visible);
}

void DrawList::StartOver(Color background) {
    _frame.vertices.clear();
    _frame.calls.clear();
    _frame.background = background;
    _frame.isCovered = false;
}

Rect DrawList::BoundsOf(const Item& item) const {
    const auto vertices = VerticesOf(item);
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::Between(min, max);
}

std::span<const Vertex> DrawList::VerticesOf(const Item& item) const {
    return std::span(_vertices).subspan(std::size_t{4} * item.firstQuad, std::size_t{4} * item.quads);
}

bool DrawList::LookAlike(const Item& a, const Item& b) const {
    // Effects are compared by value, since each shape adds its own entry even when the settings
    // are the same.
    return a.state == b.state && (a.effect < 0 || _effects[a.effect] == _effects[b.effect]);
}

// An item joins an earlier batch when nothing that it would jump over touches it.
std::vector<DrawList::Batch> DrawList::FormBatches(std::span<const Item> items) {
    std::vector<Batch> batches;
    _nextInBatch.resize(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Rect bounds = BoundsOf(items[index]);
        const auto fits = [&](const Batch& batch) { return LookAlike(items[batch.first], items[index]); };
        const auto limit = batches.rbegin() + std::min(kBatchesSearched, std::ssize(batches));
        // Goes back from the newest batch to the first that matches or touches. If item 2 looks
        // like item 0 and is clear of item 1, it joins item 0; if it touches item 1, it starts a
        // new batch.
        const auto found = std::find_if(batches.rbegin(), limit, [&](const Batch& batch) {
            return fits(batch) || batch.bounds.Overlaps(bounds);
        });
        if (found != limit && fits(*found)) {
            // The old last item must be linked before `last` moves on. The entry of a batch's last
            // item may be stale, so a chain ends at `last` and not at a marker.
            _nextInBatch[found->last] = index;
            found->last = index;
            // The joint box can also cover gaps between items. That may prevent a join but never
            // allows a wrong one.
            found->bounds = Rect::Between(glm::min(found->bounds.Min(), bounds.Min()),
                                          glm::max(found->bounds.Max(), bounds.Max()));
        } else {
            batches.push_back({index, index, bounds});
        }
    }
    return batches;
}

void DrawList::AppendCalls(std::span<const Item> items) {
    for (const Batch& batch : FormBatches(items)) {
        const Item& first = items[batch.first];
        GpuFrame::Call call{.state = first.state,
                            .firstQuad = static_cast<int>(_frame.vertices.size() / 4),
                            .effect = first.effect < 0 ? Effect{} : _effects[first.effect]};
        // Copies the chain's vertices side by side, as a call draws one unbroken run of quads. It
        // must finish before `FormBatches` runs again and overwrites the links.
        for (std::size_t index = batch.first;; index = _nextInBatch[index]) {
            const auto vertices = VerticesOf(items[index]);
            _frame.vertices.insert(_frame.vertices.end(), vertices.begin(), vertices.end());
            call.quads += items[index].quads;
            if (index == batch.last) {
                break;
            }
        }
        _frame.calls.push_back(call);
    }
}

}  // namespace kibu
