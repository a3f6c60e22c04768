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
    if (_history.size() >= _sprites.size()) {
        _history.clear();
    }
    std::vector<int> unseen;
    for (int id = 0; id < std::ssize(_sprites); ++id) {
        if (std::ranges::find(_history, _sprites[id]) == _history.end()) {
            unseen.push_back(id);
        }
    }
    const int id = Random::Pick(unseen);
    _history.push_back(_sprites[id]);
    return id;
}

}  // namespace kibu
