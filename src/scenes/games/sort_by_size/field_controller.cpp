/*
 * Runs rounds in which three copies of one picture are sorted by size onto the trailers of a
 * tractor. The tractor drives in, `ShowObjects` deals a round, and the copies' callbacks decide
 * each drop; the landing that leaves no copy active deals again. After the time-out the same
 * `ShowObjects` sends the tractor away instead, and its departure reports the end. `Init` must
 * come before `Play`, as it fills `_sizes` and wires the callbacks.
 */
#include "scenes/games/sort_by_size/field_controller.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "framework/sound/audio_controller.h"
#include "platform/base/log.h"
#include "platform/scene/random.h"
#include "scenes/games/sort_by_size/object.h"
#include "scenes/games/sort_by_size/tractor.h"

namespace kibu {

static const ComponentType<Game3_FieldController> kFieldController{"Game3_FieldController"};

namespace {

constexpr std::array kAllSizes{TAILER_SIZE::large, TAILER_SIZE::medium, TAILER_SIZE::small};
/// Seconds from one copy's appearance to the next one's.
constexpr float kShowStagger = 0.1f;

}  // namespace

void Game3_FieldController::Describe(Fields& f) {
    f("_tractor", _tractor)("_objects", _objects);
    _timeBonus.Describe(f);
}

void Game3_FieldController::CheckFields() const {
    // `ShowObjects` uses one index for `_objects` and `_sizes`, so a fourth object would read past
    // the end of the sizes.
    if (_objects.size() != kAllSizes.size()) {
        throw ContentError("_objects needs one object for each of the three sizes");
    }
}

void Game3_FieldController::Init() {
    _timeBonus.Init();
    _spritesId.clear();
    _sizes.assign(kAllSizes.begin(), kAllSizes.end());
    _tractor->Init();
    for (const auto& obj : _objects) {
        obj->OnObject_TouchMove = {this, &Game3_FieldController::OnObject_TouchMove};
        obj->OnObject_TouchUp = {this, &Game3_FieldController::OnObject_TouchUp};
        obj->OnObject_CollectComplete = {this, &Game3_FieldController::OnObject_CollectComplete};
        obj->OnObject_ShowComplete = {this, &Game3_FieldController::OnObject_ShowComplete};
        obj->Init();
    }
}

void Game3_FieldController::Play() { _tractor->Show({this, &Game3_FieldController::OnTractorShow_Complete}); }

void Game3_FieldController::OnTractorShow_Complete() {
    ShowObjects();
    OnFieldController_PlayStart();
}

void Game3_FieldController::ShowObjects() {
    if (_isTimeOut) {
        OnFieldController_FailStart();
        _tractor->Hide({this, &Game3_FieldController::OnTractorHide_Complete});
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game3_ItemsShow);
    const int spriteId = GetSpriteId();
    // Each size still occurs once, only in another place. The delays follow the place, not the
    // size: 0, 0.1 and 0.2 seconds.
    Random::Shuffle(_sizes);
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->Show(spriteId, _sizes[i], kShowStagger * static_cast<float>(i));
    }
}

int Game3_FieldController::GetSpriteId() {
    // The first object speaks for the others, as they carry the same pictures. The list 0, 1, 2
    // and so on is rebuilt for each draw, while `_spritesId` remembers across rounds.
    std::vector<int> ids(_objects.front()->SpriteCount());
    std::iota(ids.begin(), ids.end(), 0);
    return Random::PickUnseen(std::move(ids), _spritesId);
}

void Game3_FieldController::SetTimeOut() {
    // The flag must be set before `ShowObjects` below, which would otherwise deal a new round. A
    // second time-out ends here.
    if (std::exchange(_isTimeOut, true)) {
        return;
    }
    AudioController::instance->PlaySound(SOUND_TYPE::Game3_ItemsHide);
    for (const auto& obj : _objects) {
        obj->Hide();
    }
    _tractor->Select(nullptr);  // a copy that is taken out of the hand is never let go
    ShowObjects();
}

void Game3_FieldController::OnObject_TouchMove(Game3_Object& obj) {
    // The trailer pulses even for a copy of the wrong size, so the pulse does not give the answer
    // away.
    _tractor->Select(_tractor->GetIntesectTrailer(obj));
}

void Game3_FieldController::OnObject_TouchUp(Game3_Object& obj) {
    _tractor->Select(nullptr);
    if (const auto trailer = _tractor->GetObjectTrailer(obj)) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game3_ItemPut);
        obj.MoveTrailer(trailer);
        return;
    }
    // The fitting trailer has been ruled out above, so a trailer found here is one of the wrong
    // size. Over open ground the copy goes back without this sound.
    if (_tractor->GetIntesectTrailer(obj)) {
        AudioController::instance->PlaySound(SOUND_TYPE::Game3_ItemWrong);
    }
    obj.MoveBack();
}

void Game3_FieldController::OnObject_CollectComplete(Game3_Object& obj) {
    if (_isTimeOut) {
        return;  // it has scored, and the tractor is already leaving
    }
    _timeBonus.Count(obj.BonusPosition());
    // Copies still lying on the field or in flight are active, so only the last landing of a round
    // gets through.
    if (std::ranges::none_of(_objects, [](const auto& copy) { return copy->Object().IsActiveSelf(); })) {
        ShowObjects();
    }
}

}  // namespace kibu
