// Draws a ribbon through a list of points, with bands of colour that run along it.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace kibu {

class Page;

class LineRenderer final : public Renderer {
public:
    /// In the object's own units.
    std::vector<Vec2> points;
    float width = 0.1f;
    /// Equally wide, from the left edge to the right, looking along the line. Without any it is `color`.
    std::vector<Color> bands;

    void Describe(Fields& f) override;
    Rect LocalBounds() const override;
    void Submit(DrawList& list) const override;

private:
    mutable std::shared_ptr<const Page> _crossSection;
    mutable std::vector<Color> _drawnBands;  // what `_crossSection` shows
};

}  // namespace kibu
