// The fixture for a game that ends in the result popup.
#pragma once

#include "framework/flow/game_main_class.h"
#include "platform/text/text_mesh.h"
#include "play/play_test.h"

namespace kibu {

class ScoredGameTest : public PlayTest {
protected:
    /// Waits for the popup.
    std::string Result(float seconds = kPatience) {
        WaitForTouchable("Btn_Again", seconds);
        return Find<TextMesh>("Popup/Result")->text;
    }

    void Replay() {
        const LEVEL_TYPE level = Level();
        const Ref<GameMainClass> visit = GameMainClass::instance;
        Tap("Btn_Again");
        ASSERT_TRUE(WaitUntil([&] { return !visit; }));
        WaitForLevel(level);
    }

    void LeaveBy(const char* button) {
        Tap(button);
        WaitForLevel(LEVEL_TYPE::GameSelect);
        WaitForTouchable("BtnBack", 3);
    }
};

}  // namespace kibu
