// The toys of one colour: their pictures, and the sound that each makes when it is picked up.
#pragma once

#include <string>
#include <vector>

#include "framework/sound/sound_types.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"
#include "scenes/games/sort_by_color/color_type.h"

namespace kibu {

class Game4_ObjectSkins {
public:
    /// A label for the designer.
    std::string _name;
    Game4_ColorType _colorType = Game4_ColorType::r;
    /// No picture twice.
    std::vector<SpritePtr> _sprites;
    /// One for each picture.
    std::vector<SOUND_TYPE> _soundsType;

    void Describe(Fields& f);
    /// Throws when the set could not be played with.
    void Check() const;

    /// A place in `_sprites`. No picture comes again until all have been shown.
    int GetSpriteRndId();

private:
    std::vector<SpritePtr> _history;
};

}  // namespace kibu
