// Draws UTF-8 text, anchored at its object.
#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/render/renderer.h"

namespace kibu {

struct TextLayout;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline std::span<const EnumEntry> EnumMembers(TextAnchor) {
    using enum TextAnchor;
    static constexpr EnumEntry kNames[]{
        {"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
        {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
        {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
    return kNames;
}

/// How the lines of one text stand to each other; `anchor` follows the anchor's side.
enum class TextAlignment { anchor, left, center, right };

inline std::span<const EnumEntry> EnumMembers(TextAlignment) {
    using enum TextAlignment;
    static constexpr EnumEntry kNames[]{
        {"anchor", anchor}, {"left", left}, {"center", center}, {"right", right}};
    return kNames;
}

class TextMesh final : public Renderer {
public:
    static constexpr float kUnitsPerFontPixel = 0.001f;

    std::string text;
    /// The height of an em, in font pixels.
    int fontSize = 100;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::anchor;
    bool isBold = false;
    /// Reads <b>, <i>, <size=…> and <color=…>. Never for a text that came from a server.
    bool isRich = false;
    /// Lines break at this width, in units; 0 breaks only at line ends.
    float wrapWidth = 0;
    /// In font pixels.
    float outlineWidth = 0;
    Color outlineColor;

    /// The public members by their names.
    void Describe(Fields& f) override;

    /// Of the laid-out text, in the object's own units.
    float Width() const { return LocalBounds().width; }
    float PreferredHeight() const { return LocalBounds().height; }

    Rect LocalBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Typeset;

    const TextLayout& Layout() const;
    /// The letters, or with an `outline` above 0 the stroke round them.
    void SubmitRuns(DrawList& list, float outline) const;

    mutable std::shared_ptr<const Typeset> _typeset;  // made again when a member above has changed
};

}  // namespace kibu
