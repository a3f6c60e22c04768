/*
 * Lays the foods out at random points and passes them on to the table. Each food reports its
 * release to the controller, which offers it to the table: if accepted, it leaves the list and is
 * destroyed, and if refused it goes back. That list also answers which foods can still be wished
 * for and where the tutorial hand should point.
 */
#include "scenes/rooms/kitchen/tray.h"

#include <algorithm>

#include "framework/animation/object_position.h"
#include "framework/sound/audio_controller.h"
#include "platform/scene/random.h"
#include "scenes/rooms/kitchen/general.h"
#include "scenes/rooms/kitchen/table.h"

namespace kibu {

static const ComponentType<Kitchen_TrayFood> kTrayFood{"Kitchen_TrayFood"};
static const ComponentType<Kitchen_TrayPoint> kTrayPoint{"Kitchen_TrayPoint"};
static const ComponentType<Kitchen_TrayController> kTray{"Kitchen_TrayController"};

void Kitchen_TrayFood::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject);
    f("_foodType", _foodType)("_tutorialPoints", _tutorialPoints);
}

void Kitchen_TrayFood::Init() {
    // The food must already be at its point, which is why the controller places it before calling
    // this.
    _startPos = _transform->Position();
    _touchObject->AddTouchController();
}

void Kitchen_TrayFood::Destroy() {
    // The hand may have come while the food was held, and would go on following it.
    GameMainClass::instance->TutorialHide();
    _touchObject->RemoveTouchController();
    Object().Destroy();
}

void Kitchen_TrayFood::OnTouch_Down(TouchObject&, Touches) {
    GameMainClass::instance->TutorialHide();
    // Lifted out of its parent, so that while held it moves on its own.
    _transform->SetParent(&GameMainClass::instance->Object());
}

void Kitchen_TrayFood::OnTouch_UpUniversal(TouchObject&, Touches) {
    AudioController::instance->PlaySound(SOUND_TYPE::common_click);
    OnTrayFood_TouchUp(*this);
}

Ref<SceneObject> Kitchen_TrayPoint::GetTransform(FOOD_TYPE foodType) const {
    const auto info = std::ranges::find(_pointsInfo, foodType, &Kitchen_TrayPointInfo::_foodType);
    // Null when the point has no entry for that kind. Layout uses the result at once, so each
    // point needs an entry for each food that may land there.
    return info != _pointsInfo.end() ? info->_transform : nullptr;
}

void Kitchen_TrayController::Describe(Fields& f) {
    f.Own("_objectPosition", _objectPosition)("_points", _points)("_foods", _foods);
}

void Kitchen_TrayController::Init(Kitchen_General& kitchen) {
    _objectPosition->Init();
    for (const auto& food : _foods) {
        food->_transform->SetPosition(GetPoint(food->_foodType)->Position());
        food->OnTrayFood_TouchUp = {this, &Kitchen_TrayController::OnTrayFood_TouchUp};
        food->Init();
    }
    _tableController = kitchen._tableController;
}

Ref<Kitchen_TrayFood> Kitchen_TrayController::FindFood(FOOD_TYPE foodType) const {
    const auto found =
        std::ranges::find_if(_foods, [&](const auto& food) { return food->_foodType == foodType; });
    return found != _foods.end() ? *found : nullptr;
}

std::vector<Ref<SceneObject>> Kitchen_TrayController::GetTutorialPoints(FOOD_TYPE foodType) const {
    const Ref<Kitchen_TrayFood> food = FindFood(foodType);
    // An empty list once that food has left the tray.
    return food ? food->_tutorialPoints : std::vector<Ref<SceneObject>>{};
}

Ref<SceneObject> Kitchen_TrayController::GetPoint(FOOD_TYPE foodType) {
    const Ref<Kitchen_TrayPoint> point = Random::Pick(_points);
    // Each point is used once, so two foods never share one. There must be at least as many points
    // as foods: four foods and five points leave one over. The list is used up by this, so the
    // layout can't simply be run again.
    std::erase(_points, point);
    return point->GetTransform(foodType);
}

void Kitchen_TrayController::OnTrayFood_TouchUp(Kitchen_TrayFood& food) {
    // Refused while the baby's face is dirty or when the table has no such food left.
    if (_tableController->SetFood(food._foodType)) {
        // Removed before it is destroyed, so that `FindFood`, which looks into each entry, doesn't
        // meet a food that is gone.
        std::erase(_foods, Ref<Kitchen_TrayFood>(&food));
        food.Destroy();
    } else {
        food.SetBack();
    }
}

}  // namespace kibu
