// The fixture of whole-game tests: the test is the driver (see tools/playtest/driver.h).
//
//     TEST_F(PlayTest, TheBackButtonLeavesTheKitchen) {
//         Start(LEVEL_TYPE::Kitchen);
//         WaitForTouchable("BtnBack");
//         Tap("BtnBack");
//         WaitForLevel(LEVEL_TYPE::Start);
//     }
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace kibu {

inline void PrintTo(LEVEL_TYPE level, std::ostream* out) { *out << EnumName(level); }

/// A test fails on any fault that is logged, also while the app closes.
class PlayTest : public testing::Test, public Driver {
protected:
    PlayTest() { Log::SetPrintLevel(LogLevel::fault); }

    void TearDown() override {
        // These may refer to what the test's body held.
        afterFrame = nullptr;
        onFrameMeasured = nullptr;
        Stop();
    }
};

}  // namespace kibu
