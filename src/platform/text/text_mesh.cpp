/*
 * Lays out a text when its layout is first needed and draws the visible runs as textured quads.
 * Bounds and drawing both go through Layout, which keeps its result until the text, style or
 * layout rules change. Drawing asks the run cache for a picture of a run at its size in the view
 * and maps the picture's corners there; an outline adds an earlier pass for the stroke.
 */
#include "platform/text/text_mesh.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/storage/assets.h"
#include "platform/text/font_library.h"
#include "platform/text/run_cache.h"

namespace kibu {
namespace {

const ComponentType<TextMesh> kTextMesh{"TextMesh"};

struct Typesetter {
    FontLibrary fonts{Assets::PathOf("fonts")};
    RunCache runs;
};

/// Where the anchor lies in the text's box: from 0 to 1, across and down.
Vec2 AnchorShare(TextAnchor anchor) {
    // The anchors are listed row by row, three to a row. LowerCenter is 7, so 7 % 3 = 1 and 7 / 3
    // = 2 give (0.5, 1).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.0f;
}

float AlignmentShare(TextAlignment alignment, TextAnchor anchor) {
    switch (alignment) {
        case TextAlignment::left: return 0;
        case TextAlignment::center: return 0.5f;
        case TextAlignment::right: return 1;
        default: return AnchorShare(anchor).x;
    }
}

/// From a picture's pixels, counted from its top left, to the view. Where the two are equally large, they
/// are made to coincide.
Affine PictureToView(const RunCache::Picture& picture, const TextRun& run, const Affine& layoutToView) {
    constexpr float kSameScale = 0.005f;
    const float scale = run.style.size / picture.pixelSize;
    // Read from the right: the picture's pen goes to the origin, its pixels are scaled to font
    // pixels with y turned up, then the run's pen and the layout's place are applied. Size 100 in
    // a picture of pixel size 50 gives a scale of 2.
    Affine map = layoutToView * Affine::From(run.pen, 0, {scale, -scale}) * Affine{.origin = -picture.pen};
    if (Distance(map.xAxis, {1, 0}) < kSameScale && Distance(map.yAxis, {0, -1}) < kSameScale) {
        map = {{1, 0}, {0, -1}, {std::round(map.origin.x), std::round(map.origin.y)}};
    }
    return map;
}

}  // namespace

struct TextMesh::Typeset {
    /// All that the layout depends on, but for the text.
    struct Key {
        // The object's colour and the outline are left out: they enter while drawing, so changing
        // them needs no new layout.
        TextStyle style;
        LayoutRules rules;
        bool isRich;

        bool operator==(const Key&) const = default;
    };

    std::string text;
    Key key;
    TextLayout layout;
};

void TextMesh::Describe(Fields& f) {
    Renderer::Describe(f);
    f("text", text)("fontSize", fontSize)("anchor", anchor)("alignment", alignment);
    f("isBold", isBold)("isRich", isRich)("wrapWidth", wrapWidth);
    f("outlineWidth", outlineWidth)("outlineColor", outlineColor);
}

const TextLayout& TextMesh::Layout() const {
    const auto size = static_cast<float>(std::max(0, fontSize));
    const Typeset::Key key{
        {size, isBold}, {size, wrapWidth / kUnitsPerFontPixel, AlignmentShare(alignment, anchor)}, isRich};
    if (!_typeset || _typeset->key != key || _typeset->text != text) {
        const StyledText styled = isRich ? RichText(text, key.style) : PlainText(text, key.style);
        _typeset =
            std::make_shared<Typeset>(text, key, LayOut(styled, key.rules, Service<Typesetter>().fonts));
    }
    return _typeset->layout;
}

Rect TextMesh::LocalBounds() const {
    const Vec2 size = Layout().size * kUnitsPerFontPixel;
    const Vec2 share = AnchorShare(anchor);
    // The top has share 0 and y points up, so an upper anchor hangs the box below the object.
    // MiddleCenter with 0.2 by 0.1 units gives {-0.1, -0.05, 0.2, 0.1}.
    return {-size.x * share.x, size.y * (share.y - 1), size.x, size.y};
}

void TextMesh::Submit(DrawList& list) const {
    if (color.a <= 0) {
        return;
    }
    if (outlineWidth > 0) {
        SubmitRuns(list, outlineWidth);
    }
    SubmitRuns(list, 0);
}

void TextMesh::SubmitRuns(DrawList& list, float outline) const {
    const Rect box = LocalBounds();
    const Affine toView = list.WorldToView() * Object().ToWorld() *
                          Affine::From({box.x, box.Max().y}, 0, Vec2(kUnitsPerFontPixel));
    const float scale = std::max(Length(toView.xAxis), Length(toView.yAxis));
    for (const TextRun& run : Layout().runs) {
        const float size = run.style.size;
        // An em to spare at both sides and below, and two above the baseline, keep slanted or
        // overhanging letters from vanishing at the view's edge.
        const Rect reach{run.pen.x - size, run.pen.y - size, run.width + 2 * size, 3 * size};
        if (run.width <= 0 || !list.IsInView(toView.Bounds(reach))) {
            continue;
        }
        const RunCache::Picture& picture =
            Service<Typesetter>().runs.Get(run, size * scale, outline, list.FrameNumber());
        if (!picture.page) {
            continue;
        }
        const Affine map = PictureToView(picture, run, toView);
        const auto corner = [&](Vec2 uv) {
            return DrawList::Corner{map.Point(uv * Vec2(picture.page->Size())), uv};
        };
        // A run's own colour goes before the object's, but the object's alpha still fades it: 0.5
        // of 0.5 leaves 0.25.
        const std::optional<Color> own = outline > 0 ? outlineColor : run.style.color;
        list.AddQuad(*this, *picture.page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     Object().Position().z, own ? own->WithAlpha(own->a * color.a) : color);
    }
}

}  // namespace kibu
