// The base of every component that draws. Smaller z is in front; at equal z, what comes later in the
// hierarchy is.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace kibu {

class DrawList;

enum class MaskMode {
    none,
    /// Drawn only where a `SpriteMask` of the same camera is.
    visibleInside
};

inline std::span<const EnumEntry> EnumMembers(MaskMode) {
    using enum MaskMode;
    static constexpr EnumEntry kNames[]{{"none", none}, {"visibleInside", visibleInside}};
    return kNames;
}

class Renderer : public Component {
public:
    Color color;
    MaskMode maskMode = MaskMode::none;
    Material material;

    void Describe(Fields& f) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// What is drawn, in the object's own units.
    virtual Rect LocalBounds() const = 0;
    /// The same in the world; right at once, also while inactive or in a template.
    Rect Bounds() const { return Object().ToWorld().Bounds(LocalBounds()); }

    virtual void Submit(DrawList& list) const = 0;
    /// The pages of all it may draw, hidden parts too, so that they can be on the card before they show.
    virtual void ListPages(std::vector<std::shared_ptr<const Page>>& /*pages*/) const {}
};

/// The page of the sprite, once.
void AddPageOf(const Sprite* sprite, std::vector<std::shared_ptr<const Page>>& pages);

}  // namespace kibu
