/*
 * Carries a pooled object through one life: AppearAt resets it and makes it touchable, and a tap
 * swaps its picture for the burst animation, whose end returns it to the pool.
 */
#include "scenes/rooms/bathroom/poppable.h"

#include "framework/flow/camera_controller.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "platform/tween/tween.h"

namespace kibu {

void Bathroom_Poppable::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f.Own("_touchObject", _touchObject)("_spriteRenderer", _spriteRenderer)("_bangAnimation", _bangAnimation);
}

void Bathroom_Poppable::AppearAt(Ref<SceneObject> point) {
    _transform->SetParent(point);
    _transform->SetLocalPosition({0, 0, 0});
    _bangAnimation->Stop();
    _bangAnimation->_spriteRenderer->SetEnabled(false);
    _spriteRenderer->SetEnabled(true);
    _isTouchDown = false;
    _touchObject->AddTouchController();
}

float Bathroom_Poppable::OffScreenY() const {
    // Half the view plus half the picture: a view 10 high and a picture 2 high give 6.
    return (CameraController::CameraSize().y + _spriteRenderer->Bounds().height) / 2;
}

void Bathroom_Poppable::OnTouch_Down(TouchObject&, Touches) {
    if (std::exchange(_isTouchDown, true)) {
        return;
    }
    AudioController::instance->PlaySound(PopSound());
    // Otherwise a move still under way could complete and pool the object in the middle of its
    // burst.
    Tween::Stop(Object());
    _spriteRenderer->SetEnabled(false);
    _bangAnimation->Play({this, &ObjectPoolItem::SetPool});
    _touchObject->RemoveTouchController();
}

// Needed for an object that goes back without having been tapped.
void Bathroom_Poppable::SetPool_Virtual() { _touchObject->RemoveTouchController(); }

}  // namespace kibu
