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
inline constexpr auto kLevels = [] {
    using enum LEVEL_TYPE;
    return std::to_array<LevelInfo>({
        {Menu, "Menu", "scenes/front/menu/level", EXIT, ""},
        {Start, "Start", "scenes/front/start/level", Menu, "BtnPlay"},
        {Kitchen, "Kitchen", "scenes/rooms/kitchen/level", Start, "BtnKichen"},
        {Gameroom, "Gameroom", "scenes/rooms/gameroom/level", Start, "BtnGameroom"},
        {Bathroom, "Bathroom", "scenes/rooms/bathroom/level", Start, "BtnBathroom"},
        {Bedroom, "Bedroom", "scenes/rooms/bedroom/level", Start, "BtnBedroom"},
        {GameSelect, "GameSelect", "scenes/front/game_select/level", Start, "BtnGame"},
        {Game_Balloons, "Game_Balloons", "scenes/games/balloons/level", GameSelect, "BtnBalloons"},
        {Game_Runner, "Game_Runner", "scenes/games/runner/level", GameSelect, "BtnRunner"},
        {Game_Jump, "Game_Jump", "scenes/games/jump/level", GameSelect, "BtnJump"},
        {Game_Memory, "Game_Memory", "scenes/games/memory/level", GameSelect, "BtnMemory"},
        {Game_SortBySize, "Game_SortBySize", "scenes/games/sort_by_size/level", GameSelect, "BtnSortBySize"},
        {Game_SortByColor, "Game_SortByColor", "scenes/games/sort_by_color/level", GameSelect,
         "BtnSortByColor"},
        {Game_Animals, "Game_Animals", "scenes/games/animals/level", GameSelect, "BtnAnimals"},
        {Game_Unicorn, "Game_Unicorn", "scenes/games/unicorn/level", GameSelect, "BtnUnicorn"},
        {Game_Cats, "Game_Cats", "scenes/games/cats/level", GameSelect, "BtnCats"},
        {Game_Space, "Game_Space", "scenes/games/space/level", GameSelect, "BtnSpace"},
    });
}();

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
