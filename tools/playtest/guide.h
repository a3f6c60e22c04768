// A player who knows the way: from whatever is on screen to any level, by touches alone.
#pragma once

#include <vector>

#include "playtest/driver.h"

namespace kibu {

class Guide {
public:
    explicit Guide(Driver& driver) : _driver(driver) {}

    static std::vector<LEVEL_TYPE> Levels();

    /// Closes what the kit shows and presses buttons until that level is revealed and takes touches. Throws
    /// `PlayError` at a dead end, and tells what is on screen there.
    void GoTo(LEVEL_TYPE level);

private:
    Driver& _driver;
};

}  // namespace kibu
