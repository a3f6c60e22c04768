// Works out where an object stands when it is shown and when it is hidden, against the edges of the view.
#pragma once

#include "framework/animation/visible_state.h"
#include "framework/flow/camera_controller.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class ObjectSize;

class ObjectPosition final : public Component {
public:
    /// Shown, the object's box lies inside that edge by the offset; hidden, outside it by the offset. `None`
    /// keeps the position, `Current` adds the offset to it, and `Center` adds the offset to the view's
    /// centre.
    enum class MARGIN_TYPE {
        None,
        Left,
        Right,
        Top,
        Bottom,
        Top_left,
        Top_right,
        Bottom_left,
        Bottom_right,
        Center,
        Current
    };
    friend std::span<const EnumEntry> EnumMembers(MARGIN_TYPE) {
        using enum MARGIN_TYPE;
        static constexpr EnumEntry kNames[]{{"None", None},
                                            {"Left", Left},
                                            {"Right", Right},
                                            {"Top", Top},
                                            {"Bottom", Bottom},
                                            {"Top_left", Top_left},
                                            {"Top_right", Top_right},
                                            {"Bottom_left", Bottom_left},
                                            {"Bottom_right", Bottom_right},
                                            {"Center", Center},
                                            {"Current", Current}};
        return kNames;
    }
    /// With `outside_…` a shown position only ever moves inwards, and a hidden one only outwards.
    enum class USING_TYPE { allways, outside_x, outside_y, outside_xy, never };
    friend std::span<const EnumEntry> EnumMembers(USING_TYPE) {
        using enum USING_TYPE;
        static constexpr EnumEntry kNames[]{{"allways", allways},
                                            {"outside_x", outside_x},
                                            {"outside_y", outside_y},
                                            {"outside_xy", outside_xy},
                                            {"never", never}};
        return kNames;
    }

    /// By default this object.
    Ref<SceneObject> _transform;
    /// By default this object's. The edges and corners need it.
    Ref<ObjectSize> _objectSize;
    CAMERA_TYPE _useCameraType = CAMERA_TYPE::Main;
    MARGIN_TYPE _showMarginType = MARGIN_TYPE::None;
    USING_TYPE _showUsingType = USING_TYPE::allways;
    /// Applied to the shown position.
    MARGIN_TYPE _hideMarginType = MARGIN_TYPE::None;
    USING_TYPE _hideUsingType = USING_TYPE::allways;
    Vec2 _showOffset;
    Vec2 _hideOffset;
    /// Where `Init` puts the object.
    VISIBLE_STATE _startVisibleState = VISIBLE_STATE::show;
    /// Both positions are the local position plus their offset; margins and filters do not apply.
    bool _isLocal = false;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Works out both positions and places the object; only the first time.
    void Init();
    void ReInit();
    void CalculateShowPos();
    void CalculateHidePos();

    Vec3 ShowPos() const { return _showPos; }
    Vec3 HidePos() const { return _hidePos; }
    // These store a position and move nothing.
    void SetShowPos(Vec3 position) { _showPos = position; }
    void SetHidePos(Vec3 position) { _hidePos = position; }
    // These move the object to the stored position.
    void SetShowPos() { MoveTo(_showPos); }
    void SetHidePos() { MoveTo(_hidePos); }

    /// `position` after the margin rule and the filter of that look.
    Vec3 GetPos(MARGIN_TYPE type, VISIBLE_STATE visibleType, Vec3 position) const;
    Vec3 CheckByUsing(Vec3 newpos, Vec3 oldpos, VISIBLE_STATE visibleType) const;
    Vec3 GetCameraPosition() const;

private:
    Vec2 OffsetOf(VISIBLE_STATE look) const {
        return look == VISIBLE_STATE::show ? _showOffset : _hideOffset;
    }
    Vec3 ApplyMargin(MARGIN_TYPE type, VISIBLE_STATE look, Vec3 position) const;
    float AtEdge(IntVec2 edge, VISIBLE_STATE look) const;
    void MoveTo(Vec3 position);

    bool _isInit = false;
    Vec3 _showPos;
    Vec3 _hidePos;
};

}  // namespace kibu
