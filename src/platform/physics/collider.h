// Flat shapes on an object's transform, for point queries and triggers.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class Collider : public Component {
public:
    /// Of the shape's centre, in the object's own units.
    Vec2 offset{0, 0};

    void Describe(Fields& f) override { f("offset", offset); }

    // These look at the shape alone, enabled or not. A shape that is scaled to nothing touches nothing.
    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;
    /// In the world.
    Rect Bounds() const;

protected:
    virtual Rect LocalBounds() const = 0;
    virtual bool ContainsLocal(Vec2 point) const = 0;
    /// The corners, relative to `offset`.
    virtual std::vector<Vec2> Outline() const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    std::vector<Vec2> WorldOutline() const;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    void Describe(Fields& f) override;

private:
    Rect LocalBounds() const override { return Rect::Around({0, 0}, size); }
    bool ContainsLocal(Vec2 point) const override { return LocalBounds().Contains(point); }
    std::vector<Vec2> Outline() const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& f) override;

private:
    Rect LocalBounds() const override { return Rect::Around({0, 0}, Vec2(2 * radius)); }
    bool ContainsLocal(Vec2 point) const override { return Length(point) <= radius; }
    std::vector<Vec2> Outline() const override;
};

class PolygonCollider final : public Collider {
public:
    /// The corners in order; the shape need not be convex.
    std::vector<Vec2> points;

    void Describe(Fields& f) override;

private:
    Rect LocalBounds() const override;
    bool ContainsLocal(Vec2 point) const override;
    std::vector<Vec2> Outline() const override { return points; }
};

}  // namespace kibu
