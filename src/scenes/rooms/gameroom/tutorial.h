// Makes the hand drag the toy that the baby has just wished for.
#pragma once

#include "framework/widgets/tutorial_controller.h"
#include "scenes/rooms/gameroom/toy.h"

namespace kibu {

class Gameroom_General;
class Mound_Main;

/// Its first step must be a drag.
class Gameroom_TutorialController final : public TutorialController {
public:
    void Init() override;
    void Show() override;

private:
    TOY_TYPE WishedToy() const;

    Ref<Gameroom_General> _gameroom;
    Ref<Mound_Main> _mound;
};

}  // namespace kibu
