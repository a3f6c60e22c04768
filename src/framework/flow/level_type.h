// The ids of the levels, and the list of levels from which the game, templates and tools all know them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/base/enum_names.h"

namespace kibu {

/// The numbers stay: they are a level's identity. A new level needs no member here, only a line in `kLevels`.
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

struct LevelInfo {
    LEVEL_TYPE id;
    /// As templates and `playtest --level` name it.
    std::string_view name;
    /// Its template, whose root carries the level's `GameMainClass`.
    std::string_view prefab;
    /// The level on which the button `door` opens this one; `EXIT` for the first level, which has none.
    LEVEL_TYPE from;
    std::string_view door;
};

/// Every level of the game, one a line; the menu comes first. The game loads these templates, and the
/// playtest guide goes through these doors.
inline constexpr LevelInfo kLevels[]{
    {LEVEL_TYPE::Menu, "Menu", "scenes/front/menu/level", LEVEL_TYPE::EXIT, ""},
    {LEVEL_TYPE::Start, "Start", "scenes/front/start/level", LEVEL_TYPE::Menu, "BtnPlay"},
    {LEVEL_TYPE::Kitchen, "Kitchen", "scenes/rooms/kitchen/level", LEVEL_TYPE::Start, "BtnKichen"},
    {LEVEL_TYPE::Gameroom, "Gameroom", "scenes/rooms/gameroom/level", LEVEL_TYPE::Start, "BtnGameroom"},
    {LEVEL_TYPE::Bathroom, "Bathroom", "scenes/rooms/bathroom/level", LEVEL_TYPE::Start, "BtnBathroom"},
    {LEVEL_TYPE::Bedroom, "Bedroom", "scenes/rooms/bedroom/level", LEVEL_TYPE::Start, "BtnBedroom"},
    {LEVEL_TYPE::GameSelect, "GameSelect", "scenes/front/game_select/level", LEVEL_TYPE::Start, "BtnGame"},
    {LEVEL_TYPE::Game_Balloons, "Game_Balloons", "scenes/games/balloons/level", LEVEL_TYPE::GameSelect,
     "BtnBalloons"},
    {LEVEL_TYPE::Game_Runner, "Game_Runner", "scenes/games/runner/level", LEVEL_TYPE::GameSelect, "BtnRunner"},
    {LEVEL_TYPE::Game_Jump, "Game_Jump", "scenes/games/jump/level", LEVEL_TYPE::GameSelect, "BtnJump"},
    {LEVEL_TYPE::Game_Memory, "Game_Memory", "scenes/games/memory/level", LEVEL_TYPE::GameSelect, "BtnMemory"},
    {LEVEL_TYPE::Game_SortBySize, "Game_SortBySize", "scenes/games/sort_by_size/level", LEVEL_TYPE::GameSelect,
     "BtnSortBySize"},
    {LEVEL_TYPE::Game_SortByColor, "Game_SortByColor", "scenes/games/sort_by_color/level",
     LEVEL_TYPE::GameSelect, "BtnSortByColor"},
    {LEVEL_TYPE::Game_Animals, "Game_Animals", "scenes/games/animals/level", LEVEL_TYPE::GameSelect,
     "BtnAnimals"},
    {LEVEL_TYPE::Game_Unicorn, "Game_Unicorn", "scenes/games/unicorn/level", LEVEL_TYPE::GameSelect,
     "BtnUnicorn"},
    {LEVEL_TYPE::Game_Cats, "Game_Cats", "scenes/games/cats/level", LEVEL_TYPE::GameSelect, "BtnCats"},
    {LEVEL_TYPE::Game_Space, "Game_Space", "scenes/games/space/level", LEVEL_TYPE::GameSelect, "BtnSpace"},
};

/// The listed level of that id, or none.
constexpr const LevelInfo* FindLevel(LEVEL_TYPE id) {
    for (const LevelInfo& level : kLevels) {
        if (level.id == id) {
            return &level;
        }
    }
    return nullptr;
}

/// The level that the button `door` on the level `from` opens, or none.
constexpr const LevelInfo* FindLevelBehind(LEVEL_TYPE from, std::string_view door) {
    for (const LevelInfo& level : kLevels) {
        if (level.from == from && level.door == door) {
            return &level;
        }
    }
    return nullptr;
}

/// The names of the levels, and of the two ids that are none.
inline std::span<const EnumEntry> EnumMembers(LEVEL_TYPE) {
    static constexpr auto kNames = [] {
        std::array<EnumEntry, std::size(kLevels) + 2> names{};
        names.front() = {"EXIT", LEVEL_TYPE::EXIT};
        for (std::size_t i = 0; i < std::size(kLevels); ++i) {
            names[i + 1] = {kLevels[i].name, kLevels[i].id};
        }
        names.back() = {"RANDOM", LEVEL_TYPE::RANDOM};
        return names;
    }();
    return kNames;
}

}  // namespace kibu
