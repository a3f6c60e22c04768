// The screen on which one of the mini-games is chosen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/flow/game_main_class.h"
#include "framework/widgets/button.h"

namespace kibu {

struct GameSelect_ButtonLevel {
    void Describe(Fields& f) { f("_name", _name)("_button", _button)("_levelType", _levelType); }

    std::string _name;  // a label for whoever edits the list
    Ref<ButtonGeneral> _button;
    LEVEL_TYPE _levelType = LEVEL_TYPE::EXIT;
};

struct GameSelect_Circle {
    Vec2 center;
    float radius = 0;
};

/// The first place, row by row from the top left, where a circle of that radius lies inside `area` and at
/// least `gap` away from each of `taken`; none if there is no room.
std::optional<Vec2> GameSelect_FindRoom(std::span<const GameSelect_Circle> taken, Rect area, float radius,
                                        float gap);

/// A game of the list of levels whose window the template lacks gets one of `_window`'s, showing the picture
/// `door` of the game's own folder, in a free place of the 4:3 view no lower than the template's windows.
/// This is how a new game shows up until its window is drawn into the honeycomb.
class GameSelect_General final : public GameMainClass {
public:
    /// The levels whose doors it shows; a test may give it others.
    static inline std::span<const LevelInfo> levels{kLevels};

    void Describe(Fields& f) override;

private:
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::gameroom); }
    void Init() override;
    void OnButtonGeneral_Click(ButtonGeneral& button) override;
    bool HasWindow(const LevelInfo& level) const;
    void AddWindow(const LevelInfo& level, std::vector<GameSelect_Circle>& taken, float lowest, float delay);

    /// The bar must list these buttons too: their clicks come through it.
    std::vector<GameSelect_ButtonLevel> _buttons;
    Ref<ButtonGeneral> _window;
};

}  // namespace kibu
