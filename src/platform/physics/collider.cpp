/*
 * Places flat shapes in the world and tests them against points and each other. A shape knows only
 * its bounds, its inside and its outline around its own centre; the base class adds the offset and
 * the object's transform. Colliders enter the physics service when enabled and leave it when
 * disabled.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics.h"

namespace kibu {

static const ComponentType<BoxCollider> kBoxCollider{"BoxCollider"};
static const ComponentType<CircleCollider> kCircleCollider{"CircleCollider"};
static const ComponentType<PolygonCollider> kPolygonCollider{"PolygonCollider"};

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Each segment must have the other's ends on different sides of its line. An end exactly on the
// line counts with the negative side, so segments along one line never cross.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return (Cross(b - a, c - a) > 0) != (Cross(b - a, d - a) > 0) &&
           (Cross(d - c, a - c) > 0) != (Cross(d - c, b - c) > 0);
}

// A transform with a determinant of 0 has no inverse, so Contains asks this before it inverts.
bool HasArea(const Collider& collider) { return collider.Object().ToWorld().Determinant() != 0; }

}  // namespace

void Collider::OnEnable() { Service<Physics>().Add(*this); }

// The service keeps a plain pointer, which must not outlive the collider.
void Collider::OnDisable() { Service<Physics>().Remove(*this); }

bool Collider::Contains(Vec2 worldPoint) const {
    // The point moves into the shape's space, not the shape into the world, so scale and angle
    // need no care in ContainsLocal.
    return HasArea(*this) && ContainsLocal(Object().ToWorld().Inverse().Point(worldPoint) - offset);
}

Rect Collider::Bounds() const {
    const Rect local = LocalBounds();
    return Object().ToWorld().Bounds(Rect::Around(local.Center() + offset, local.Size()));
}

std::vector<Vec2> Collider::WorldOutline() const {
    std::vector<Vec2> corners = Outline();
    for (Vec2& corner : corners) {
        corner = Object().ToWorld().Point(corner + offset);
    }
    return corners;
}

bool Collider::Overlaps(const Collider& other) const {
    // The bounds of a turned shape can be larger than the shape, so they can only rule an overlap
    // out.
    if (!HasArea(*this) || !HasArea(other) || !Bounds().Overlaps(other.Bounds())) {
        return false;
    }
    const std::vector<Vec2> own = WorldOutline();
    const std::vector<Vec2> theirs = other.WorldOutline();
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t j = 0; j < theirs.size(); ++j) {
            if (SegmentsCross(own[i], own[(i + 1) % own.size()], theirs[j],
                              theirs[(j + 1) % theirs.size()])) {
                return true;
            }
        }
    }
    // Without crossing edges, the shapes are apart or one lies inside the other, which its corners
    // then show.
    return std::ranges::any_of(own, [&](Vec2 corner) { return other.Contains(corner); }) ||
           std::ranges::any_of(theirs, [&](Vec2 corner) { return Contains(corner); });
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("size", size);
}

std::vector<Vec2> BoxCollider::Outline() const {
    const Vec2 half = size / 2.0f;
    // Neighbours in the list form the edges, so the corners must go round the box, not across it.
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("radius", radius);
}

std::vector<Vec2> CircleCollider::Outline() const {
    constexpr int kCorners = 24;  // within 1% of the true circle
    std::vector<Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        corners.push_back(Direction(360.0f * static_cast<float>(i) / kCorners) * radius);
    }
    return corners;
}

void PolygonCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f("points", points);
}

Rect PolygonCollider::LocalBounds() const {
    // minmax needs at least one element.
    if (points.empty()) {
        return {};
    }
    const auto [left, right] = std::ranges::minmax(points, {}, [](Vec2 p) { return p.x; });
    const auto [bottom, top] = std::ranges::minmax(points, {}, [](Vec2 p) { return p.y; });
    return Rect::Between({left.x, bottom.y}, {right.x, top.y});
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
    bool isInside = false;  // flips at each edge that a ray to the right crosses
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Counting a corner at the point's height with one side only keeps a ray through it from
        // flipping twice by mistake. It also skips level edges, for which the division below would
        // be by 0. In a unit square, the ray from (0.5, 0.5) crosses one edge, so the point is
        // inside; from (-1, 0.5) it crosses two.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            isInside = !isInside;
        }
    }
    return isInside;
}

}  // namespace kibu
