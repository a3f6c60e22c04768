/*
 * Links the foods on the table with the baby who eats them. `SetFood` brings out the matching food
 * and listens for its bites, and each bite is passed to the character. The table itself hangs from
 * a bone of her skeleton until the scene is complete.
 */
#include "scenes/rooms/kitchen/table.h"

#include <algorithm>

#include "framework/animation/object_position.h"
#include "framework/flow/game_main_class.h"
#include "scenes/rooms/kitchen/character.h"
#include "scenes/rooms/kitchen/napkin.h"

namespace kibu {

static const ComponentType<Kitchen_TableController> kTable{"Kitchen_TableController"};

void Kitchen_TableController::Describe(Fields& f) {
    f("_tableTransform", _tableTransform)("_character", _character)("_napkinbox", _napkinbox);
    f.Own("_objectPosition", _objectPosition)("_tableFoods", _tableFoods);
}

void Kitchen_TableController::Init(Kitchen_General&) {
    _objectPosition->Init();
    _character->Init();
    _tableTransform->SetParent(_character->Bone("table"));
    _napkinbox->Init(_character);
}

void Kitchen_TableController::OnSceneComplete() {
    _tableTransform->SetParent(&GameMainClass::instance->Object());
}

bool Kitchen_TableController::SetFood(FOOD_TYPE foodType) {
    // Foods that were destroyed read as absent and are skipped, so a kind that is gone counts as
    // not found.
    const auto served = std::ranges::find_if(
        _tableFoods, [&](const auto& food) { return food && food->_foodType == foodType; });
    if (_character->IsDirty() || served == _tableFoods.end()) {
        return false;
    }
    // An eaten apple has already destroyed itself and reads as absent here, but a finished cake is
    // merely hidden and is removed now.
    if (_selectedFood) {
        _selectedFood->Destroy();
    }
    _selectedFood = *served;
    // Set before `Init` makes the food touchable, so that no bite goes unheard.
    _selectedFood->OnTableFood_EatStart = {this, &Kitchen_TableController::OnTableFood_EatStart};
    _selectedFood->Init();
    return true;
}

Ref<SceneObject> Kitchen_TableController::GetTutorialPoint() const {
    return HasFood() ? _selectedFood->_tutorialPoint : nullptr;
}

void Kitchen_TableController::OnTableFood_EatStart(Kitchen_TableFood& food) {
    _character->Eat(food._foodType);
}

}  // namespace kibu
