// The bathroom's hand: it points at the shower while there is foam, and otherwise shows any other lesson.
#pragma once

#include "framework/widgets/tutorial_controller.h"

namespace kibu {

class Bathroom_Character;
class Bathroom_Character_FoamController;
class Bathroom_General;

/// It needs a step named "shower_touch", and at least one more.
class Bathroom_TutorialController final : public TutorialController {
public:
    void Init() override;
    /// Does nothing while the baby is busy with a toy or the shower.
    void Show() override;

    /// The step to show next; when there is a choice, never the last one.
    int GetSteep() const;
    /// 0 for an unknown name.
    int GetSteepByName(std::string_view name) const;

private:
    Ref<Bathroom_General> _bathroom;
    Ref<Bathroom_Character> _character;
    Ref<Bathroom_Character_FoamController> _foamController;
};

}  // namespace kibu
