// The baby's table, which holds one food at a time.
#pragma once

#include <vector>

#include "scenes/rooms/kitchen/table_food.h"

namespace kibu {

class Kitchen_Character;
class Kitchen_General;
class Kitchen_Napkinbox;
class ObjectPosition;

class Kitchen_TableController final : public Component {
public:
    Ref<Kitchen_Character> _character;

    void Describe(Fields& f) override;

    void Init(Kitchen_General& kitchen);
    void OnSceneComplete();

    /// Serves that food in place of what was there, finished or not. False while the baby's face is dirty.
    bool SetFood(FOOD_TYPE foodType);
    Ref<Kitchen_TableFood> SelectedFood() const { return _selectedFood; }
    /// Something unfinished is on the table.
    bool HasFood() const { return _selectedFood && !_selectedFood->IsEating(); }
    /// None unless `HasFood`.
    Ref<SceneObject> GetTutorialPoint() const;

private:
    void OnTableFood_EatStart(Kitchen_TableFood& food);

    Ref<SceneObject> _tableTransform;
    Ref<Kitchen_Napkinbox> _napkinbox;
    Ref<ObjectPosition> _objectPosition;
    /// One of each kind, inactive until it is served. Those that are gone read as absent.
    std::vector<Ref<Kitchen_TableFood>> _tableFoods;
    Ref<Kitchen_TableFood> _selectedFood;
};

}  // namespace kibu
