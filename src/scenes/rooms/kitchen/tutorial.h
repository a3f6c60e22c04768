// Chooses what the hand shows in the kitchen: wiping comes first, then feeding, then serving.
#pragma once

#include "framework/widgets/tutorial_controller.h"

namespace kibu {

class Kitchen_Character;
class Kitchen_General;
class Kitchen_TableController;
class Kitchen_TrayController;
class TutorialController_InfoDrag;

class Kitchen_TutorialController final : public TutorialController {
public:
    void Init() override;
    void Show() override;

private:
    /// The step that fits the moment, aimed at its food; none when the meal is over.
    Ref<TutorialController_InfoDrag> GetInfo() const;
    Ref<TutorialController_InfoDrag> DragStep(std::string_view name) const;

    Ref<Kitchen_General> _kitchen;
    Ref<Kitchen_TrayController> _trayController;
    Ref<Kitchen_TableController> _tableController;
    Ref<Kitchen_Character> _character;
};

}  // namespace kibu
