/*
 * Supplies the toys of one colour by index: `Check` makes sure that pictures and sounds pair up,
 * and `GetSpriteRndId` draws an index that fits both lists.
 */
#include "scenes/games/sort_by_color/object_skins.h"

#include <algorithm>
#include <set>

#include "platform/base/log.h"
#include "platform/scene/random.h"

namespace kibu {

void Game4_ObjectSkins::Describe(Fields& f) {
    f("_name", _name)("_colorType", _colorType)("_sprites", _sprites)("_soundsType", _soundsType);
}

void Game4_ObjectSkins::Check() const {
    const std::set<SpritePtr> different(_sprites.begin(), _sprites.end());
    if (_sprites.empty() || different.size() != _sprites.size() || _soundsType.size() != _sprites.size()) {
        throw ContentError("the toy set '" + _name + "' needs different pictures, each with a sound");
    }
}

int Game4_ObjectSkins::GetSpriteRndId() {
    const SpritePtr sprite = Random::PickUnseen(_sprites, _history);
    // The search stops at the first equal picture, so the index is unambiguous only because
    // `Check` refuses duplicates.
    return static_cast<int>(std::ranges::find(_sprites, sprite) - _sprites.begin());
}

}  // namespace kibu
