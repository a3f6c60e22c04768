// The kitchen: the child feeds the baby from a tray, and wipes her face when it gets messy.
#pragma once

#include "framework/flow/game_main_class.h"
#include "scenes/rooms/kitchen/food_type.h"

namespace kibu {

class Kitchen_TableController;
class Kitchen_TrayController;

class Kitchen_General final : public GameMainClass {
public:
    Ref<Kitchen_TrayController> _trayController;
    Ref<Kitchen_TableController> _tableController;

    /// The current level, for the kitchen's own parts.
    static Ref<Kitchen_General> Current() { return instance->Object().Get<Kitchen_General>(); }

    void Describe(Fields& f) override;

    /// What is on the table, or else her wish from the tray.
    FOOD_TYPE GetWantedFood();
    /// Keeps the last wish when the tray is empty.
    void UpdateWantedRndFood();

private:
    void Init() override;
    void OnSceneComplete() override;

    FOOD_TYPE _wantedFood = FOOD_TYPE::apple;
};

}  // namespace kibu
