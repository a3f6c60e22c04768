// The bathroom's controller: the baby in her bath, the tools beside it, and the toys in it.
#pragma once

#include "framework/flow/game_main_class.h"

namespace kibu {

class Bathroom_BathController;
class Bathroom_Character;
class Bathroom_ToolsController;

/// It has no music of its own: what plays goes on.
class Bathroom_General final : public GameMainClass {
public:
    Ref<Bathroom_ToolsController> _toolsController;
    Ref<Bathroom_BathController> _bathController;
    Ref<Bathroom_Character> _character;

    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override { TutorialShow(); }
};

}  // namespace kibu
