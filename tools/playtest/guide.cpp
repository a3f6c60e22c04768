/*
 * Finds a way to a level by looking at what can be touched, tapping at most one thing and looking
 * again. No route is stored: ButtonTowards derives the next button from the level table at each
 * glance, so an unexpected screen only delays the trip. GoTo closes such screens before it tries a
 * door.
 */
#include "playtest/guide.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "playtest/reports.h"
#include "sdk/ui/button.h"

namespace kibu {
namespace {

using enum LEVEL_TYPE;

constexpr float kGlance = 0.3f;  // seconds between two looks at the screen
constexpr int kMostGlances = 400;
constexpr std::string_view kBackButton = "BtnBack";
constexpr std::string_view kResultButton = "Btn_Games";

/// The back button leads the other way from a level's door.
std::string_view ButtonTowards(LEVEL_TYPE goal, LEVEL_TYPE here) {
    // Climbs from the goal towards the root until a level's parent is `here`. If A leads to B and
    // B to C, then going from A to C asks for C, then for B, and returns B's door. When `here` is
    // not above the goal, the climb ends in the back button.
    const LevelInfo* level = FindLevel(goal);
    if (!level || level->from == EXIT) {
        return kBackButton;
    }
    return level->from == here ? level->door : ButtonTowards(level->from, here);
}

/// The games are the levels behind the game selection's windows.
bool IsGame(LEVEL_TYPE level) {
    const LevelInfo* listed = FindLevel(level);
    return listed && listed->from == GameSelect;
}

bool ClosesKitScreen(const Touchable& touchable) {
    constexpr std::array kRoles{EButton::_QUIT,          EButton::_CLOSED, EButton::_BACK,
                                EButton::_LAITER,        EButton::_CANCEL, EButton::_ADS_CLOSED,
                                EButton::_WENT_WRONG_YES};
    const Ref<AButton> button = touchable.object->Get<AButton>();
    // The quit confirmation is left out, whatever roles its buttons have.
    return button && touchable.kind != Touchable::Kind::quitConfirmation &&
           std::ranges::count(kRoles, button->_eButton()) > 0;
}

}  // namespace

std::vector<LEVEL_TYPE> Guide::Levels() {
    std::vector<LEVEL_TYPE> levels;
    std::ranges::transform(kLevels, std::back_inserter(levels), &LevelInfo::id);
    return levels;
}

void Guide::GoTo(LEVEL_TYPE level) {
    for (int glance = 0; glance < kMostGlances && !_driver.HasQuit(); ++glance) {
        const std::vector<Touchable> touchables = Driver::Touchables();
        std::vector<Touchable> closers;
        std::ranges::copy_if(touchables, std::back_inserter(closers), ClosesKitScreen);
        const auto door = std::ranges::find_if(touchables, [level](const Touchable& touchable) {
            return touchable.Name() == ButtonTowards(level, Driver::Level()) ||
                   touchable.Name() == kResultButton;
        });
        // Some games have no button until their time is up.
        const bool isThere = Driver::IsRevealed(level) && (door != touchables.end() || IsGame(level));
        // Closers come first, so the goal does not count as reached while a screen lies over it.
        if (!closers.empty()) {
            _driver.Tap(closers[glance % closers.size()].point);  // in turn: a backdrop may do nothing
        } else if (isThere) {
            return;
        } else if (door != touchables.end() && Driver::Level() != level) {
            // At the goal itself the button found may be the one that leads back, so it is not
            // tapped while the level is still being revealed.
            _driver.Tap(door->point);
        }
        _driver.Wait(kGlance);
    }
    _driver.Forget();
    throw PlayError(fmt::format("there is no way to {} from {}", EnumName(level), ReportState(_driver)));
}

}  // namespace kibu
