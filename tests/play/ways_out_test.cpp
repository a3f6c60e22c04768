// A child who taps at random never leaves the app: every way out waits for a parent's right answer.
#include "play/parents_test.h"
#include "sdk/api/settings.h"
#include "sdk/ui/view_parent_control.h"

namespace kibu {
namespace {

/// Watches every frame: which answers the gate was given, and whether each address or game that was opened
/// came right after a right answer, or from inside the settings, which a right answer opened.
class GateWatch {
public:
    explicit GateWatch(std::shared_ptr<StandinLauncher> launcher) : _launcher(std::move(launcher)) {}

    void AfterFrame() {
        const Ref<ViewParentControl> gate = Driver::Find<ViewParentControl>();
        if (!gate) {
            return;  // between two runs of the app
        }
        const bool isShown = gate->IsShown();
        if (isShown && !_wasShown) {
            ++showings;
            _isRightGiven = false;
        }
        if (isShown) {
            const bool isAnswered = gate->Object().Find("Answer")->Get<TextMesh>()->text != "?";
            const bool isShaking = gate->Object().Find("Numbers")->LocalPosition().x != 0;
            if (isAnswered && !_wasAnswered) {
                ++rightAnswers;
                _isRightGiven = true;
            }
            if (isShaking && !_wasShaking) {
                ++wrongAnswers;
            }
            _wasAnswered = isAnswered;
            _wasShaking = isShaking;
        }
        // The way out opens in the frame in which the gate closes on a right answer.
        bool isLetThrough = !isShown && _wasShown && _isRightGiven;
        _wasShown = isShown;
        for (const std::size_t ways = _launcher->opened.size() + _launcher->launched.size(); _waysSeen < ways;
             ++_waysSeen) {
            if (ISettings::_this->IsOpen()) {
                ++openedInSettings;
            } else {
                EXPECT_TRUE(isLetThrough) << "opened without a right answer";
                isLetThrough = false;  // one answer, one way out
                ++openedPastGate;
            }
        }
    }

    int showings = 0;
    int rightAnswers = 0;
    int wrongAnswers = 0;
    int openedPastGate = 0;
    int openedInSettings = 0;

private:
    std::shared_ptr<StandinLauncher> _launcher;
    std::size_t _waysSeen = 0;
    bool _wasShown = false;
    bool _wasAnswered = false;
    bool _wasShaking = false;
    bool _isRightGiven = false;
};

using WaysOut = ParentsTest;

TEST_F(WaysOut, TenMinutesOfRandomTapsOpenNothingThatNoRightAnswerLetThrough) {
    constexpr float kStretch = 200;  // seconds of each of the three
    const auto watchFromHere = [this](GateWatch& watch) {
        browser = std::make_shared<StandinLauncher>();
        Provide<IAppLauncher>(browser);
        Provide<IAddressOpener>(browser);
        watch = GateWatch(browser);
        afterFrame = [&watch] { watch.AfterFrame(); };
    };
    GateWatch menu{nullptr}, level{nullptr}, catalogue{nullptr};

    Start();
    watchFromHere(menu);
    Monkey(*this).Play(kStretch);

    Restart(LEVEL_TYPE::Kitchen);
    WaitForTouchable("ButBanner");
    watchFromHere(level);
    Monkey(*this).Play(kStretch);

    Restart();
    WaitForTouchable("ButCategory");
    Tap("ButCategory");
    WaitForTouchable("ButCategoryClose");
    watchFromHere(catalogue);
    Monkey(*this).Play(kStretch);
    afterFrame = nullptr;

    const std::pair<std::string, GateWatch*> stretches[]{
        {"menu", &menu}, {"level", &level}, {"catalogue", &catalogue}};
    for (const auto& [stretch, watch] : stretches) {
        SCOPED_TRACE(stretch);
        RecordProperty(stretch + "_answers", std::to_string(watch->rightAnswers) + " right, " +
                                                 std::to_string(watch->wrongAnswers) + " wrong, of " +
                                                 std::to_string(watch->showings) + " gates");
        RecordProperty(stretch + "_opened", std::to_string(watch->openedPastGate) + " past the gate, " +
                                                std::to_string(watch->openedInSettings) + " in the settings");
        EXPECT_GT(watch->showings, 0) << "the monkey never met the gate";
        EXPECT_LE(watch->openedPastGate, watch->rightAnswers);
        if (watch->rightAnswers == 0) {
            EXPECT_EQ(watch->openedPastGate + watch->openedInSettings, 0);
        }
    }
}

}  // namespace
}  // namespace kibu
