/*
 * A visit starts with the cat's slide out, whose end opens the window to taps and starts a random
 * stay. A catch or the end of the stay, whichever comes first, sends the cat back. The end of that
 * slide empties the window and tells the castle, which starts another visit only then.
 */
#include "scenes/games/cats/point.h"

#include "framework/touch/touch_object.h"
#include "platform/scene/random.h"
#include "scenes/games/cats/cat.h"

namespace kibu {

static const ComponentType<Game7_Point> kPoint{"Game7_Point"};

namespace {

constexpr Vec2 kStaySeconds{1, 2};

}  // namespace

void Game7_Point::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_touchObject", _touchObject);
    f("_pointFrom", _pointFrom)("_pointTo", _pointTo)("_maskGO", _maskGO);
}

void Game7_Point::Init() {
    _maskGO->SetActive(false);
    _touchObject->Init();
}

void Game7_Point::Show(Game7_Cat& cat) {
    _cat = &cat;
    cat.Show(*this, {this, &Game7_Point::OnCat_ShowComplete});
    // The mask opens after Show has moved the cat to this window's hiding place.
    _maskGO->SetActive(true);
}

void Game7_Point::Hide() {
    // After a catch, the stay must not run out and hide the cat a second time.
    _hideWait.Stop();
    _touchObject->SetTouchable(false);
    _cat->Hide({this, &Game7_Point::OnCat_HideComplete});
}

void Game7_Point::OnTouch_Down(TouchObject&, Touches touches) {
    const TouchStruct* finger = _touchObject->GetTouchStruct(touches.front().fingerId, true);
    // A tap that misses changes nothing, so the player may try again during the same stay.
    if (finger && _cat->CheckTouch(finger->curPositionStruct.WorldPos())) {
        Hide();
        OnPointCat_TouchDown(*this);
    }
}

void Game7_Point::OnCat_ShowComplete() {
    Restart(_hideWait, OnHideWait());
    _touchObject->SetTouchable(true);
}

Routine Game7_Point::OnHideWait() {
    co_await Seconds(Random::Float(kStaySeconds));
    Hide();
}

void Game7_Point::OnCat_HideComplete() {
    _maskGO->SetActive(false);
    // Cleared before the report, so a listener that asks for the cat finds the window empty.
    _cat = nullptr;
    OnPointCat_HideComplete(*this);
}

}  // namespace kibu
