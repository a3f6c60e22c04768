#include "scenes/games/animals/animal.h"

#include "framework/animation/animator_player.h"
#include "platform/base/log.h"

namespace kibu {

static const ComponentType<Game5_Animal> kGame5_Animal{"Game5_Animal"};

void Game5_Animal::Describe(Fields& f) {
    Common_BgObject::Describe(f);
    f.Own("_player", _player)("_triggerTap", _triggerTap);
}

void Game5_Animal::CheckFields() const {
    // An act without a name never ends, so the animal would answer its first tap only.
    if (_triggerTap.empty()) {
        throw ContentError("_triggerTap must name the clip of the animal's act");
    }
}

void Game5_Animal::OnTouch_Down_Virtual() {
    _isTouchEnable = false;
    _player->Play(nullptr, {this, &Game5_Animal::OnAnim_Complete}, {_triggerTap});
}

void Game5_Animal::OnAnim_Complete() {
    Log::Info(Object().Name());
    _isTouchEnable = true;
}

}  // namespace kibu
