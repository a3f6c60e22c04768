/*
 * Runs the hand as a chain of callbacks: wait, show clip, gesture, hide clip, and then the same
 * again after the loop delay. The gesture itself belongs to one of three movers, chosen by a Set
 * method before Play, and it reports its end back here. Init must come before those methods,
 * because it gives the movers the object they move. Hide breaks the chain wherever it stands.
 */
#include "framework/widgets/tutorial_finger.h"

#include "framework/animation/animator_player.h"

namespace kibu {

static const ComponentType<TutorialFinger> kFinger{"TutorialFinger"};

void TutorialFinger::Describe(Fields& f) {
    f.Own("_transform", _transform)("_containerGO", _containerGO).Own("_player", _player);
    f("_moveDrag", _moveDrag)("_moveTouch", _moveTouch)("_moveRotation", _moveRotation);
    f("_loopShowDelay", _loopShowDelay);
}

void TutorialFinger::Init() {
    _player->Init("");
    const Ref<TutorialFinger_MoveMain> movers[] = {_moveDrag, _moveTouch, _moveRotation};
    for (const Ref<TutorialFinger_MoveMain>& mover : movers) {
        if (mover) {
            // The callbacks are in place before the mover learns of the hand. A mover that is not
            // assigned is skipped, and its Set method must then not be used.
            mover->OnMove_Start = {this, &TutorialFinger::OnMove_Start};
            mover->OnMove_Complete = {this, &TutorialFinger::OnMove_Complete};
            mover->Init(*this);
        }
    }
    _containerGO->SetActive(false);
}

void TutorialFinger::Play(float delay) {
    // Done while the hand is out of sight between repetitions, so its jump back to the start is
    // not seen.
    ResetMover();
    Show(delay);
}

void TutorialFinger::Show(float delay) {
    _isShow = true;
    StartRoutine(OnShow_Delay(delay));
}

void TutorialFinger::Hide() {
    // Stops a wait that is still running, which would otherwise bring the hand back after its
    // delay.
    StopAllRoutines();
    ResetMover();
    // With no mover, a show clip that still reports its end starts no gesture. The reset has to
    // come first, as it needs the mover.
    _mover = nullptr;
    _player->Stop();
    _containerGO->SetActive(false);
    _isShow = false;
}

void TutorialFinger::Set_Drag(std::vector<Ref<SceneObject>> points) {
    // SetParams already moves the hand to the first point; choosing the mover afterwards makes
    // later resets and plays go to it.
    _moveDrag->SetParams(std::move(points));
    _mover = _moveDrag;
}

void TutorialFinger::Set_Touch(std::vector<Ref<SceneObject>> points) {
    _moveTouch->SetParams(std::move(points));
    _mover = _moveTouch;
}

void TutorialFinger::Set_Rotation(Ref<SceneObject> point, float rotationTime, float radius, float startAngle,
                                  float turnCount) {
    _moveRotation->SetParams(point, rotationTime, radius, startAngle, turnCount);
    _mover = _moveRotation;
}

Routine TutorialFinger::OnShow_Delay(float delay) {
    // A delay of 0 or less goes straight to the clip without giving up the frame.
    if (delay > 0) {
        co_await RealSeconds(delay);
    }
    PlayClip(ANIM_TYPE::Tutorial_Show, {this, &TutorialFinger::OnAnimation_ShowStart},
             {this, &TutorialFinger::OnAnimation_ShowComplete});
}

void TutorialFinger::PlayClip(ANIM_TYPE clip, Callback<> onStart, Callback<> onComplete) {
    // The clip is found by the enumerator's spelling, so renaming one without its animation clip
    // breaks the link.
    _player->Play(std::move(onStart), std::move(onComplete),
                  Animator_Player::Names{std::string(EnumName(clip))});
}

void TutorialFinger::ResetMover() {
    if (_mover) {
        _mover->Reset();
    }
}

void TutorialFinger::OnAnimation_ShowComplete() {
    if (_mover) {
        _mover->Play();
    }
}

void TutorialFinger::OnMove_Complete() {
    // The gesture of an earlier step may end after the hand was hidden; it must not bring it back.
    if (_isShow) {
        PlayClip(ANIM_TYPE::Tutorial_Hide, {this, &TutorialFinger::OnAnimation_HideStart},
                 {this, &TutorialFinger::OnAnimation_HideComplete});
    }
}

void TutorialFinger::OnAnimation_HideComplete() {
    _containerGO->SetActive(false);
    // Closes the loop. The mover is kept, so the same gesture repeats, and the show flag stays
    // true through the wait.
    Play(_loopShowDelay);
}

}  // namespace kibu
