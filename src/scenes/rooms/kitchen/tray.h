// The tray at the edge of the screen, its places and the foods that wait on it. It never refills.
#pragma once

#include <string>
#include <vector>

#include "framework/touch/touch_object.h"
#include "scenes/rooms/kitchen/food_type.h"

namespace kibu {

class Kitchen_General;
class Kitchen_TableController;
class ObjectPosition;

/// Letting go of it, wherever that is, offers it to the table.
class Kitchen_TrayFood final : public Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actionTrayFood = Callback<Kitchen_TrayFood&>;

    actionTrayFood OnTrayFood_TouchUp;
    Ref<SceneObject> _transform;
    FOOD_TYPE _foodType = FOOD_TYPE::apple;
    /// Where the tutorial hand starts, and where it ends.
    std::vector<Ref<SceneObject>> _tutorialPoints;

    void Describe(Fields& f) override;

    void Init();
    void SetBack() { _transform->SetPosition(_startPos); }
    void Destroy();

    void OnTouch_Down(TouchObject&, Touches) override;
    void OnTouch_UpUniversal(TouchObject&, Touches) override;

private:
    Ref<TouchObject> _touchObject;
    Vec3 _startPos;  // in the world
};

/// Where one kind of food stands in a place of the tray.
struct Kitchen_TrayPointInfo {
    void Describe(Fields& f) { f("_name", _name)("_transform", _transform)("_foodType", _foodType); }

    std::string _name;  // a label for the designer
    Ref<SceneObject> _transform;
    FOOD_TYPE _foodType = FOOD_TYPE::apple;
};

/// One place of the tray, with a spot for every kind of food.
class Kitchen_TrayPoint final : public Component {
public:
    void Describe(Fields& f) override { f.Own("_transform", _transform)("_pointsInfo", _pointsInfo); }

    /// None for a kind that has no spot.
    Ref<SceneObject> GetTransform(FOOD_TYPE foodType) const;

private:
    Ref<SceneObject> _transform;
    std::vector<Kitchen_TrayPointInfo> _pointsInfo;
};

class Kitchen_TrayController final : public Component {
public:
    void Describe(Fields& f) override;

    /// Deals the foods out to random places.
    void Init(Kitchen_General& kitchen);

    const std::vector<Ref<Kitchen_TrayFood>>& Foods() const { return _foods; }
    bool IsEmpty() const { return _foods.empty(); }
    /// None when that kind has left the tray.
    Ref<Kitchen_TrayFood> FindFood(FOOD_TYPE foodType) const;
    /// Empty when that kind has left the tray.
    std::vector<Ref<SceneObject>> GetTutorialPoints(FOOD_TYPE foodType) const;

private:
    /// Uses up one of the free places.
    Ref<SceneObject> GetPoint(FOOD_TYPE foodType);
    void OnTrayFood_TouchUp(Kitchen_TrayFood& food);

    Ref<ObjectPosition> _objectPosition;
    /// At least as many as there are foods.
    std::vector<Ref<Kitchen_TrayPoint>> _points;
    /// At most one of each kind.
    std::vector<Ref<Kitchen_TrayFood>> _foods;
    Ref<Kitchen_TableController> _tableController;
};

}  // namespace kibu
