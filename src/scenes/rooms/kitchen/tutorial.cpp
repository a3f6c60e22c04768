/*
 * Picks the drag hint that fits the state of the kitchen and gives its name to the base
 * controller. Init fetches the kitchen's controllers and has to run first, since GetInfo reads
 * their state afresh at each Show.
 */
#include "scenes/rooms/kitchen/tutorial.h"

#include "framework/widgets/tutorial_steps.h"
#include "scenes/rooms/kitchen/character.h"
#include "scenes/rooms/kitchen/general.h"
#include "scenes/rooms/kitchen/table.h"
#include "scenes/rooms/kitchen/tray.h"

namespace kibu {

static const ComponentType<Kitchen_TutorialController> kTutorial{"Kitchen_TutorialController"};

void Kitchen_TutorialController::Init() {
    _kitchen = Kitchen_General::Current();
    _trayController = _kitchen->_trayController;
    _tableController = _kitchen->_tableController;
    _character = _tableController->_character;
    TutorialController::Init();
}

void Kitchen_TutorialController::Show() {
    if (const auto step = GetInfo()) {
        Steep(step->InfoName());
        TutorialController::Show();
    }
}

Ref<TutorialController_InfoDrag> Kitchen_TutorialController::GetInfo() const {
    if (_character->IsDirty()) {
        return DragStep("drag_napkin");
    }
    if (_tableController->HasFood()) {
        const auto step = DragStep("drag_food_table");
        // Only the start is set; _pointsTo keeps what the step already holds.
        step->_pointsFrom = {_tableController->GetTutorialPoint()};
        return step;
    }
    if (!_trayController->IsEmpty()) {
        const auto points = _trayController->GetTutorialPoints(_kitchen->GetWantedFood());
        const auto step = DragStep("drag_food_tray");
        // GetTutorialPoints gives an empty list for a kind that has left the tray, and at() throws
        // on a missing index. So the wanted food must still be waiting there, with both a start
        // and an end.
        step->_pointsFrom = {points.at(0)};
        step->_pointsTo = {points.at(1)};
        return step;
    }
    return nullptr;
}

Ref<TutorialController_InfoDrag> Kitchen_TutorialController::DragStep(std::string_view name) const {
    return TutorialController::GetInfo(name)->Object().Get<TutorialController_InfoDrag>();
}

}  // namespace kibu
