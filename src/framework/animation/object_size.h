// Measures the upright box, in world units, that covers an object's sprites or box colliders.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class BoxCollider;
class SpriteRenderer;

/// The box is measured on first use and then moves with the object; it does not turn or scale with it. So
/// call `Init` before an animation shrinks the object, or `ReInit` afterwards.
class ObjectSize final : public Component {
public:
    enum class OBJECT_TYPE { none, spriteRender, boxCollider2D };
    friend std::span<const EnumEntry> EnumMembers(OBJECT_TYPE) {
        using enum OBJECT_TYPE;
        static constexpr EnumEntry kNames[]{
            {"none", none}, {"spriteRender", spriteRender}, {"boxCollider2D", boxCollider2D}};
        return kNames;
    }

    OBJECT_TYPE objectType = OBJECT_TYPE::spriteRender;
    /// By default this object. Every part lies on or below it.
    Ref<SceneObject> _transform;
    /// By default this object's. A collider's size counts unscaled.
    std::vector<Ref<BoxCollider>> _boxColliders2D;
    /// By default this object's.
    std::vector<Ref<SpriteRenderer>> _spritesRender;
    /// Measure again on every query.
    bool _isUpdateCalculation = false;
    /// Count inactive parts too.
    bool _isHideObjectCalculation = false;
    bool _isDrawGizmo = true;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    void Init();
    void ReInit();
    void ManualInit(Rect rect);

    Vec2 Size();
    /// A point of the box in the world. Pivots -1, 0 and 1 are left, centre and right, or bottom, centre and
    /// top.
    Vec3 GetObjectPosition(int pivot_x, int pivot_y);
    /// From that point of the box to the object's position.
    Vec3 GetLocalDistance(int pivot_x, int pivot_y);
    /// The box in the world.
    Rect GetObjectRect();

    void CalculateRect();
    void SprtesArraySize();
    void BoxCollider2DArraySize();
    /// How far a part lies from `_transform`, scaled but not turned.
    Vec2 GetObjectLocalPosition(const SceneObject& part) const;

    // Hooks for an editor's drawing; the game draws nothing.
    void Gizmo_Point() const {}
    void Gizmo_Rect() const {}
    void Gizmo_LocalDistance() const {}

private:
    bool Counts(const Component* part) const;
    void Cover(const std::vector<Rect>& parts);

    Vec2 _size;
    Vec3 _center;  // the object's position minus the centre of the box
    Rect _objectRect;
    bool _isInit = false;
};

}  // namespace kibu
