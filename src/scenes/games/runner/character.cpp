/*
 * Passes the level's orders on to the mover and the animation, and chains the exit: taps are
 * refused first, then the hide animation plays, and its end leaves the touch hub, switches the
 * object off and reports to the level.
 */
#include "scenes/games/runner/character.h"

#include "framework/animation/object_animation.h"
#include "scenes/games/runner/mover.h"

namespace kibu {

static const ComponentType<Runner_Character> kCharacter{"Runner_Character"};

void Runner_Character::Describe(Fields& f) {
    f.Own("_objectAnimation", _objectAnimation).Own("_mover", _mover);
}

void Runner_Character::Init() {
    _mover->Init();
    _objectAnimation->Init();
}

void Runner_Character::SetComplete() {
    _mover->SetComplete();
    _objectAnimation->Hide({this, &Runner_Character::OnHide_Complete});
}

void Runner_Character::SetFast(bool flag) { _mover->SetFast(flag); }

void Runner_Character::OnHide_Complete(ObjectAnimation&) {
    _mover->LeaveTouchHub();
    Object().SetActive(false);
    OnCharacter_LevelComplete();
}

}  // namespace kibu
