// Decides which one of several overlapping objects gets a new finger.
#pragma once

#include <vector>

#include "framework/touch/touch_model.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

/// The best candidate for one finger so far.
struct TouchController_SortStruct {
    TouchController_SortStruct(TouchController_TouchesStruct& entry, float value) {
        UpdateValue(entry, value);
    }

    TouchController_TouchesStruct* touchesStruct = nullptr;
    float mindist = kNoTouchDistance;

    void UpdateValue(TouchController_TouchesStruct& entry, float value) {
        touchesStruct = &entry;
        mindist = value;
    }
};

/// Between equals, the object that was registered later wins.
class TouchController_ObjectSort : public Component {
public:
    enum class OBJECT_RETURN_MODE { all, z_order_front, distance_min };
    friend std::span<const EnumEntry> EnumMembers(OBJECT_RETURN_MODE) {
        using enum OBJECT_RETURN_MODE;
        static constexpr EnumEntry kNames[]{
            {"all", all}, {"z_order_front", z_order_front}, {"distance_min", distance_min}};
        return kNames;
    }

    OBJECT_RETURN_MODE objectReturnMode = OBJECT_RETURN_MODE::z_order_front;

    void Describe(Fields& f) override { f("objectReturnMode", objectReturnMode); }

    virtual void OnTouch_Move(const PositionStruct& /*prevPos*/, const PositionStruct& /*curPos*/) {}
    virtual void OnTouch_End_ListSort(std::vector<Ref<TouchObject>>& /*touchUp*/,
                                      std::vector<Ref<TouchObject>>& /*touchUpOutside*/) {}
    /// Where several objects were hit, leaves each winner with one finger and drops the rest from the list.
    virtual void OnTouch_Began_ListSort(TouchedObjects& list);

    /// How `object` would rank for a finger that came down at `screenPos`; the smallest wins.
    float RankAt(const TouchObject& object, Vec2 screenPos) const;
};

}  // namespace kibu
