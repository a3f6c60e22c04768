/*
 * Runs rounds in which toys are sorted into boxes by colour. The boxes come first; once they
 * stand, `SetObjectsShow` deals a toy to each place, and from then on the callbacks of the toys
 * drive play: a drop starts a flight into a box or sends the toy back, and the landing that leaves
 * no toy active deals the next round. `_isTimeOut` turns the next deal into the end of play, and
 * later landings into late scores. `Init` must run before `Play`, since it draws the colours and
 * wires the callbacks.
 */
#include "scenes/games/sort_by_color/room_controller.h"

#include <algorithm>
#include <array>

#include "framework/animation/object_animator.h"
#include "framework/sound/audio_controller.h"
#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "scenes/games/sort_by_color/box.h"
#include "scenes/games/sort_by_color/object.h"

namespace kibu {

static const ComponentType<Game4_RoomController> kRoomController{"Game4_RoomController"};

namespace {

constexpr std::array kAllColors{Game4_ColorType::r, Game4_ColorType::g, Game4_ColorType::b,
                                Game4_ColorType::y};

}  // namespace

void Game4_RoomController::Describe(Fields& f) {
    f("_objects", _objects)("_boxes", _boxes)("_objectSkins", _objectSkins);
    _timeBonus.Describe(f);
}

void Game4_RoomController::CheckFields() const {
    // Boxes and toys share `_colors` by index, so the counts must match. More than four would make
    // the resize in `DrawColors` pad the list with a colour that was never drawn.
    if (_boxes.size() != _objects.size() || _objects.size() > kAllColors.size()) {
        throw ContentError("_boxes and _objects must be as many, and at most four");
    }
    // Even with fewer than four boxes each colour needs a set, because the draw may pick any of
    // them.
    for (const COLOR_TYPE color : kAllColors) {
        if (std::ranges::count(_objectSkins, color, &Game4_ObjectSkins::_colorType) == 0) {
            throw ContentError("_objectSkins needs a set for every colour");
        }
    }
    std::ranges::for_each(_objectSkins, &Game4_ObjectSkins::Check);
}

void Game4_RoomController::Init() {
    _timeBonus.Init();
    DrawColors();
    for (const auto& obj : _objects) {
        obj->OnObject_ShowComplete = {this, &Game4_RoomController::OnObject_ShowComplete};
        obj->OnObject_TouchMove = {this, &Game4_RoomController::OnObject_TouchMove};
        obj->OnObject_TouchUp = {this, &Game4_RoomController::OnObject_TouchUp};
        obj->OnObject_PathComplete = {this, &Game4_RoomController::OnObject_PathComplete};
        obj->Init();
    }
    for (std::size_t i = 0; i < _boxes.size(); ++i) {
        _boxes[i]->Init(_colors[i]);
    }
}

void Game4_RoomController::DrawColors() {
    // Shuffling the four colours and then cutting the list keeps them distinct: with three toys,
    // one colour at random sits out the whole game.
    _colors.assign(kAllColors.begin(), kAllColors.end());
    Random::Shuffle(_colors);
    _colors.resize(_objects.size());
}

void Game4_RoomController::SetBoxesShow() {
    AudioController::instance->PlaySound(SOUND_TYPE::Game4_BoxesShow);
    for (const auto& box : _boxes) {
        box->Show({this, &Game4_RoomController::OnBoxShow_Complete});
    }
}

void Game4_RoomController::OnBoxShow_Complete(ObjectAnimation&) {
    const auto isShown = [](const auto& box) { return box->AnimationState() == ANIMATION_STATE::show; };
    // Each box reports here, and the early reports find others still on their way and do nothing.
    if (std::ranges::all_of(_boxes, isShown)) {
        SetObjectsShow();
        OnRoomController_PlayStart();
    }
}

void Game4_RoomController::SetObjectsShow() {
    if (_isTimeOut) {
        for (const auto& box : _boxes) {
            box->Hide();
        }
        OnRoomController_PlayComplete();
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game4_ItemsShow);
    // Only the order changes, so the toys still match the painted boxes one to one, but a toy's
    // place no longer hints at its box.
    Random::Shuffle(_colors);
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        Game4_ObjectSkins& skin = GetObjectSkin(_colors[i]);
        const int id = skin.GetSpriteRndId();
        _objects[i]->Show(skin._sprites[id], skin._soundsType[id], _colors[i]);
    }
}

Game4_ObjectSkins& Game4_RoomController::GetObjectSkin(COLOR_TYPE colorType) {
    // Dereferenced without a test for the end, which holds because `CheckFields` demands a set for
    // each colour.
    return *std::ranges::find(_objectSkins, colorType, &Game4_ObjectSkins::_colorType);
}

void Game4_RoomController::SetTimeOut() {
    // A repeated time-out stops here, so the end of play is not announced twice.
    if (std::exchange(_isTimeOut, true)) {
        return;
    }
    for (const auto& obj : _objects) {
        obj->Hide();
    }
    DeselectBoxes();  // a toy that is taken out of the hand is never let go
    SetObjectsShow();
}

void Game4_RoomController::DeselectBoxes() {
    for (const auto& box : _boxes) {
        box->Select(false);
    }
}

void Game4_RoomController::OnObject_TouchMove(Game4_Object& obj) {
    for (const auto& box : _boxes) {
        box->Select(box->CheckIntesection(obj.Position()));
    }
}

void Game4_RoomController::OnObject_TouchUp(Game4_Object& obj) {
    DeselectBoxes();
    bool isOverBox = false;
    for (const auto& box : _boxes) {
        // The path is both the verdict and the route: the first box to give one takes the toy, and
        // the return skips the wrong sound and the way back.
        if (const auto path = box->GetPath(obj.ColorType(), obj.Position())) {
            AudioController::instance->PlaySound(SOUND_TYPE::Game4_ItemRight);
            obj.SetPath(path, box);
            return;
        }
        isOverBox = isOverBox || box->CheckIntesection(obj.Position());
    }
    // A toy dropped clear of the boxes goes back without the wrong sound.
    if (isOverBox) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game4_ItemWrong);
    }
    obj.SetBack();
}

void Game4_RoomController::OnObject_PathComplete(Game4_Object& obj) {
    // A late landing earns no time bonus and must not deal another round.
    if (_isTimeOut) {
        OnRoomController_LateScore();
        return;
    }
    _timeBonus.Count(obj.BonusPosition());
    if (std::ranges::none_of(_objects, [](const auto& toy) { return toy->Object().IsActiveSelf(); })) {
        SetObjectsShow();
    }
}

}  // namespace kibu
