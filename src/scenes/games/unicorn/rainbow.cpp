/*
 * Draws each arc as a line of points with a cap at either end, and derives the gaps from the
 * current angles of neighbouring arcs whenever the layer updates.
 */
#include "scenes/games/unicorn/rainbow.h"

#include <algorithm>

#include "platform/render/line_renderer.h"

namespace kibu {

static const ComponentType<Game6_PadialParalax_ItemRainbow> kItem{"Game6_PadialParalax_ItemRainbow"};
static const ComponentType<Game6_PadialParalax_LayerRainbow> kLayer{"Game6_PadialParalax_LayerRainbow"};

void Game6_PadialParalax_ItemRainbow::Describe(Fields& f) {
    Game6_PadialParalax_Item::Describe(f);
    f("_lineRenderer", _lineRenderer)("_angleSteep", _angleSteep);
    f("_startCap", _startCap)("_endCap", _endCap);
}

void Game6_PadialParalax_ItemRainbow::Init_Virtual() { InitScreenBorders(_lineRenderer->width); }

void Game6_PadialParalax_ItemRainbow::Draw_Virtual() {
    const float span = std::abs(_angleBetween.x - _angleBetween.y);
    // Rounds up, so that points are never further apart than `_angleSteep`: a span of 10 with a
    // step of 3 gives 4 steps of 2.5 degrees. The minimum of 1 avoids a division by 0 when the
    // span is 0.
    const int steps = std::max(1, static_cast<int>(std::ceil(span / _angleSteep)));
    _lineRenderer->points.clear();
    for (int i = 0; i <= steps; ++i) {
        const float angle = _angleBetween.x + span * static_cast<float>(i) / static_cast<float>(steps);
        _lineRenderer->points.push_back(Direction(angle) * _radius);
    }
    Place(*_startCap, _angleBetween.x, _radius);
    Place(*_endCap, _angleBetween.y, _radius);
    // Turns nothing, but works out the border angles and the state. Without it the state would
    // stay `none`, and `Generation` would go on adding items.
    Shift(0);
}

void Game6_PadialParalax_LayerRainbow::Update_Virtual() {
    _holes.clear();
    _holesPos.clear();
    for (std::size_t i = 1; _items && i < _items->size(); ++i) {
        // From the older arc's start to the newer one's end: arcs at 100 to 120 and at 80 to 95
        // leave the gap (100, 95).
        const Vec2 hole{(*_items)[i - 1]->ItemBorderAngle().x, (*_items)[i]->ItemBorderAngle().y};
        _holes.push_back(hole);
        _holesPos.emplace_back(GetPos(hole.x), GetPos(hole.y));
    }
}

}  // namespace kibu
