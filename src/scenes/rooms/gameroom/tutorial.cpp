/*
 * Makes the hand start from the toy pictured in the mound: Show reads the icon, finds the matching
 * toy, and sets that toy's point as the start of step 0 before the base class shows the hand.
 */
#include "scenes/rooms/gameroom/tutorial.h"

#include <algorithm>

#include "framework/widgets/mound.h"
#include "framework/widgets/tutorial_steps.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/rooms/gameroom/character.h"
#include "scenes/rooms/gameroom/general.h"

namespace kibu {

static const ComponentType<Gameroom_TutorialController> kTutorial{"Gameroom_TutorialController"};

void Gameroom_TutorialController::Init() {
    _gameroom = GameMainClass::instance->Object().Get<Gameroom_General>();
    _mound = _gameroom->_character->_mound;
    TutorialController::Init();
}

void Gameroom_TutorialController::Show() {
    const auto& toys = _gameroom->_toys;
    // Searches from the back, so of two toys of one kind the later one counts. WishedToy runs
    // once, when the lambda is made.
    const auto toy = std::find_if(toys.rbegin(), toys.rend(), [wished = WishedToy()](const auto& each) {
        return each->_toyType == wished;
    });
    // If the room has no such toy, the hand is not shown.
    if (toy != toys.rend()) {
        InfoAt(0)->Object().Get<TutorialController_InfoDrag>()->_pointsFrom = {(*toy)->_tutorialPoint};
        TutorialController::Show();
    }
}

TOY_TYPE Gameroom_TutorialController::WishedToy() const {
    // The mound must have a current icon with a sprite by the time Show is called.
    const std::string& icon = _mound->CurIco()->_spriteRenderer->sprite->Name();
    if (icon == "ico_drum") {
        return TOY_TYPE::drum;
    }
    // The games icon gives the ball too, so the hand never leads the child out of the room.
    return icon == "ico_rattle" ? TOY_TYPE::rattle : TOY_TYPE::ball;
}

}  // namespace kibu
