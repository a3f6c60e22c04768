// The ids of the levels.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

enum class LEVEL_TYPE {
    /// As a target it quits the app; as a previous level it means that there is none.
    EXIT = 0,
    Menu = 1,
    Start = 2,
    GameSelect = 3,

    Kitchen = 10,
    Gameroom = 11,
    Bathroom = 12,
    Bedroom = 13,

    Game_Balloons = 20,
    Game_Runner = 21,
    Game_Jump = 22,
    Game_Memory = 23,
    Game_SortBySize = 24,
    Game_SortByColor = 25,
    Game_Animals = 26,
    Game_Unicorn = 27,
    Game_Cats = 28,
    Game_Space = 29,

    RANDOM = 1000,
};

inline std::span<const EnumEntry> EnumMembers(LEVEL_TYPE) {
    using enum LEVEL_TYPE;
    return kEnumTable<EXIT, Menu, Start, GameSelect, Kitchen, Gameroom, Bathroom, Bedroom, Game_Balloons,
                      Game_Runner, Game_Jump, Game_Memory, Game_SortBySize, Game_SortByColor, Game_Animals,
                      Game_Unicorn, Game_Cats, Game_Space, RANDOM>;
}

}  // namespace kibu
