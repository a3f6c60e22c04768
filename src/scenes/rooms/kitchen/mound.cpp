/*
 * Picks the picture in the thought bubble by name: the napkins for a dirty face, or else the food
 * that the kitchen names as wanted.
 */
#include "scenes/rooms/kitchen/mound.h"

#include <algorithm>

#include "scenes/rooms/kitchen/character.h"
#include "scenes/rooms/kitchen/general.h"
#include "scenes/rooms/kitchen/table.h"

namespace kibu {

static const ComponentType<Kitchen_Mound> kMound{"Kitchen_Mound"};
static const ComponentType<Kitchen_MoundBubble> kBubble{"Kitchen_MoundBubble"};
static const ComponentType<Kitchen_MoundIco> kIcon{"Kitchen_MoundIco"};

void Kitchen_MoundIco::Init_Virtual() {
    _kitchen = Kitchen_General::Current();
    _character = _kitchen->_tableController->_character;
}

void Kitchen_MoundIco::SpriteUpdate() {
    const auto wanted = std::ranges::find(_sprites, GetSpriteString(), &Sprite::Name);
    // A name without a sprite leaves the previous picture in place.
    if (wanted != _sprites.end()) {
        _spriteRenderer->sprite = *wanted;
    }
}

std::string_view Kitchen_MoundIco::GetSpriteString() const {
    // Dirt comes first because the table refuses food until the face is clean. A new kind of food
    // needs its own case below and a sprite of that name.
    if (_character->IsDirty()) {
        return "icon_naplinbox";
    }
    switch (_kitchen->GetWantedFood()) {
        case FOOD_TYPE::apple: return "icon_apple";
        case FOOD_TYPE::cake: return "icon_cake";
        case FOOD_TYPE::milk: return "icon_kitchen_milk";
        case FOOD_TYPE::porridge: return "icon_porridge";
    }
    return {};
}

}  // namespace kibu
