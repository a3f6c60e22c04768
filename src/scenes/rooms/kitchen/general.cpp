/*
 * Starts the tray and the table and settles what the baby wants. An unfinished food on the table
 * outranks the stored wish, which is drawn at random from the tray.
 */
#include "scenes/rooms/kitchen/general.h"

#include "platform/scene/random.h"
#include "scenes/rooms/kitchen/table.h"
#include "scenes/rooms/kitchen/tray.h"

namespace kibu {

static const ComponentType<Kitchen_General> kGeneral{"Kitchen_General"};

void Kitchen_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_trayController", _trayController)("_tableController", _tableController);
}

void Kitchen_General::Init() {
    _trayController->Init(*this);
    _tableController->Init(*this);
    UpdateWantedRndFood();
}

void Kitchen_General::OnSceneComplete() { _tableController->OnSceneComplete(); }

FOOD_TYPE Kitchen_General::GetWantedFood() {
    if (_tableController->HasFood()) {
        return _tableController->SelectedFood()->_foodType;
    }
    // Repeated calls give the same wish until that food leaves the tray; only then is another
    // drawn from the rest.
    if (!_trayController->FindFood(_wantedFood)) {
        UpdateWantedRndFood();
    }
    return _wantedFood;
}

void Kitchen_General::UpdateWantedRndFood() {
    if (!_trayController->IsEmpty()) {
        _wantedFood = Random::Pick(_trayController->Foods())->_foodType;
    }
}

}  // namespace kibu
