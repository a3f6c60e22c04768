/*
 * Plays in rounds: a random romp, then a `Guide` leading back to the hub, then a random level or
 * kit page for the next round. Time is counted in frames by `AfterFrame`, the driver's hook, which
 * also runs while the guide leads and in the middle of a gesture. While `_isWild` is on, that hook
 * adds further fingers and mishaps to whatever the monkey is doing. `CurrentMoment` tells the hook
 * how delicate the frame is, and so how likely a mishap should be.
 */
#include "playtest/soak.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "framework/flow/camera_fade_controller.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/text/text_mesh.h"
#include "sdk/api/fader.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

using Moment = Soak::Moment;
using Mishap = Soak::Mishap;

// In seconds.
constexpr float kLongestStay = 120;  // in one level; enough to finish its game
constexpr float kLongestRoam = 40;
constexpr float kLongestFocusLoss = 3;
constexpr float kFiveMinutes = 300;
constexpr float kDay = 86'400;
constexpr float kOtherFingerEvery = 1.5f;
constexpr float kOtherFingerStays = 0.6f;
constexpr float kTurnStays = 5;
constexpr float kOfferBarWait = 5;

constexpr float kKitRoundShare = 0.25f;
constexpr float kGateLuck = 0.3f;  // beyond that of guessing
constexpr long kOtherFingers = 3;
constexpr float kFingerWander = 15;  // pixels in a frame

/// An absence of over five minutes may restart the app, so it is the rarest.
constexpr std::array kMishaps{Mishap::focusLoss,    Mishap::focusLoss,    Mishap::turn,       Mishap::turn,
                              Mishap::shortAbsence, Mishap::shortAbsence, Mishap::longAbsence};
// An entry listed twice is twice as likely: settings are picked two times in five.
constexpr std::array kKitDoors{"ButSetting", "ButSetting", "ButCategory", "ButMyGames", "ButSpecialOffer"};
/// The first serves as an address and as a password, so that accounts get made.
constexpr std::array kScribbles{"baby@example.com\n",
                                "baby@example.com\n",
                                "baby@example.com",
                                "\n",
                                "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                "я🙂<b>%s \"\\"};

/// The mean seconds of such a moment between two mishaps.
float MishapEvery(Moment moment) {
    // The hook turns this into a chance for one frame, by dividing the length of a frame by it.
    // Were a frame 1/60 s, an ad would be hit with a chance of 1/300 per frame, and a download
    // with 1/12.
    switch (moment) {
        case Moment::ad: return 5;
        case Moment::dialog: return 15;
        case Moment::fade: return 4;
        case Moment::download: return 0.2f;  // one lasts a frame here
        default: return 40;
    }
}

// Either fader may not exist yet, which counts as not fading. The kit's has no alpha to ask here:
// its object being active is the sign.
bool IsFading() {
    const Ref<CameraFadeController> camera = CameraFadeController::instance;
    const Ref<Component> kit = IFader::_this.As<Component>();
    return (camera && camera->Alpha() > 0) || (kit && kit->Object().IsActiveSelf());
}

std::string GateText(const std::string& name) {
    return Driver::Find<TextMesh>("ViewParentControl/" + name)->text;
}

}  // namespace

// The complement of the seed gives another sequence than the plain seed would, and the same seed
// still repeats it.
Soak::Soak(Driver& driver)
    : _driver(driver),
      _monkey(driver),
      _random(~driver.options.seed),
      _kitCover(Driver::Find("BlockerFullScreen")) {}

void Soak::Play(float seconds) {
    if (_driver.IsFingerDown()) {
        _driver.Up();
    }
    // The hook must not outlive this object, also when a round throws.
    const std::shared_ptr<void> unhook(nullptr, [this](void*) { _driver.afterFrame = nullptr; });
    // A `shared_ptr` runs its deleter even for a null pointer, as a `unique_ptr` would not, so the
    // line above clears the hook on return and on a throw.
    _driver.afterFrame = [this] { AfterFrame(); };

    // The tally goes on from one call to the next, so the end is set relative to the frames
    // already played.
    const long lastFrame = _tally.frames + std::lround(seconds * Driver::kFramesPerSecond);
    Guide guide(_driver);
    while (true) {
        Round(lastFrame);
        guide.GoTo(LEVEL_TYPE::Start);
        // Asked only after the way back, so that a run ends at the hub, and even the shortest run
        // proves one way back.
        if (_tally.frames >= lastFrame) {
            return;
        }
        if (Chance(kKitRoundShare)) {
            OpenKitPage();
        } else {
            guide.GoTo(OneOf(Guide::Levels()));
        }
    }
}

void Soak::Round(long lastFrame) {
    const auto secondsLeft = [&] { return static_cast<float>(lastFrame - _tally.frames) * Driver::kFrame; };
    _isWild = true;
    if (!IsCoveredByKit()) {
        Romp(Between(0, std::min(kLongestStay, secondsLeft())), Monkey::Range::inLevel);
    }
    Romp(std::min(Between(0, kLongestRoam), secondsLeft()), Monkey::Range::anywhere);
    _isWild = false;
    // The hook moves and lifts these fingers only while wild. Left down, they would stay pressed
    // during the whole of the guide's walk.
    LiftOtherFingers();
    Display::Draw();  // whatever state this has left must be drawable
    if (_isTurned) {
        Turn();
    }
}

// The loop's clock is the tally, which moves only in the hook, so this must run while `Play` has
// the hook installed. The range is kept for the other fingers, which pick their points in the
// hook.
void Soak::Romp(float seconds, Monkey::Range range) {
    _range = range;
    const long lastFrame = _tally.frames + std::lround(seconds * Driver::kFramesPerSecond);
    while (_tally.frames < lastFrame) {
        if (_driver.HasQuit()) {
            throw PlayError("the app has quit");
        }
        _monkey.Play(Driver::kFrame, range);
        _tally.levels.insert(Driver::Level());
        if (IsCoveredByKit()) {
            for (const Ref<AView>& view : Driver::FindAll<AView>()) {
                if (view->Object().IsActiveInHierarchy()) {
                    _tally.screens.insert(view->Object().Name());
                }
            }
            PassGate();
            Scribble();
        }
    }
    _tally.levels.erase(LEVEL_TYPE::EXIT);
}

// The kit's pages

void Soak::OpenKitPage() {
    // If the door does not show up in time, nothing is tapped and the next round simply starts
    // from the menu.
    Guide(_driver).GoTo(LEVEL_TYPE::Menu);
    const char* door = OneOf(kKitDoors);
    // Without the server some of them never come.
    if (_driver.WaitUntil([door] { return Driver::IsTouchable(door); }, kOfferBarWait)) {
        _driver.Wait(1);  // the bar slides in
        _driver.Tap(door);
        _driver.Wait(1);
    }
}

// Tried after each step of the monkey's while the kit covers the game, so an open gate is soon
// passed. The sum is compared as text: "4" and "7" look for an answer that reads exactly "11".
// Without a match nothing is tapped.
void Soak::PassGate() {
    if (!Chance(kGateLuck) || !Driver::IsTouchable("ButAnswer0")) {
        return;
    }
    const std::string sum = std::to_string(std::stoi(GateText("First")) + std::stoi(GateText("Second")));
    for (const char* answer : {"ButAnswer0", "ButAnswer1", "ButAnswer2"}) {
        if (GateText(answer) == sum && Driver::IsTouchable(answer)) {
            _driver.Tap(answer);
            return;
        }
    }
}

void Soak::Scribble() {
    if (TextEntry::IsAnyOpen()) {
        _driver.Type(OneOf(kScribbles));
    }
}

// Between two frames, so also in the middle of a gesture

void Soak::AfterFrame() {
    ++_tally.frames;
    // Judged before `Forget()`, because it looks at the requests that the driver has noted.
    const Moment moment = CurrentMoment();
    _driver.Forget();
    if (!_isWild) {
        return;
    }
    MoveOtherFingers();
    // Frames that pass during the interruption come back into this hook. With the flag off they
    // are counted, but they cannot start a second mishap inside the first.
    _isWild = false;
    // A chance of frame / 5 s in each frame makes a turned window last 5 s on average, unless a
    // mishap turns it back sooner.
    if (_isTurned && Chance(Driver::kFrame / kTurnStays)) {
        Turn();
    } else if (Chance(Driver::kFrame / MishapEvery(moment))) {
        const Mishap mishap = OneOf(kMishaps);
        ++_tally.mishaps[{moment, mishap}];
        // Logged before it happens, so that the last such line names the mishap if the app fails
        // in it.
        Log::Info(fmt::format("soak: frame {}, {}: {} in {}", _tally.frames, EnumName(Driver::Level()),
                              EnumName(mishap), EnumName(moment)));
        Interrupt(mishap);
    }
    _isWild = true;
}

void Soak::MoveOtherFingers() {
    for (auto& [source, point] : _otherFingers) {
        point += Vec2(Between(-kFingerWander, kFingerWander), Between(-kFingerWander, kFingerWander));
        Input::Move(source, ToScreen(point));
    }
    if (!_otherFingers.empty() && Chance(Driver::kFrame / kOtherFingerStays)) {
        LiftOtherFingers();
    }
    // The fingers are lifted all together, so their sources run from 1 without gaps and the next
    // number is free. With two down the new one is 3; with three down it would be 4, which is over
    // the limit.
    const long source = std::ssize(_otherFingers) + 1;
    if (source <= kOtherFingers && Chance(Driver::kFrame / kOtherFingerEvery)) {
        if (const std::optional<Vec2> point = _monkey.PickPoint(_range)) {
            _otherFingers[source] = *point;
            if (!IsInBar(*point)) {
                Input::Press(source, ToScreen(*point));
            }
        }
    }
}

void Soak::LiftOtherFingers() {
    for (const auto& [source, point] : std::exchange(_otherFingers, {})) {
        Input::Release(source, ToScreen(point));
    }
}

// The order decides when several hold: an ad over a kit page is an ad, and a fade over one is a
// fade. `dialog` is thus what remains of the kit's time.
Moment Soak::CurrentMoment() const {
    if (!_driver.Requests().empty()) {
        return Moment::download;  // sent in this frame, and answered in the next
    }
    if (Driver::IsAdShowing()) {
        return Moment::ad;
    }
    if (IsFading()) {
        return Moment::fade;
    }
    return IsCoveredByKit() ? Moment::dialog : Moment::play;
}

void Soak::Interrupt(Mishap mishap) {
    switch (mishap) {
        case Mishap::focusLoss: _driver.LoseFocus(Between(0, kLongestFocusLoss)); break;
        case Mishap::turn: Turn(); break;
        // The two absences keep a second clear of five minutes on either side, 1 to 299 s and 301
        // s to a day, so that neither lands on the limit.
        case Mishap::shortAbsence: _driver.Background(Between(1, kFiveMinutes - 1)); break;
        case Mishap::longAbsence: _driver.Background(Between(kFiveMinutes + 1, kDay)); break;
    }
}

// Swaps the window's sides, so a second call undoes the first: 1280x720 becomes 720x1280 and then
// 1280x720 again. `_isTurned` stays true to the window only if turns go through here.
void Soak::Turn() {
    _isTurned = !_isTurned;
    const glm::ivec2 window = Screen::WindowSize();
    _driver.Resize(window.y, window.x);
    // The app is held sideways whichever way its window is turned.
    if (Screen::IsPortrait() || KibuViews::_isScreenPortrait()) {
        throw PlayError(fmt::format("a window turned to {}x{} shows a portrait screen", window.y, window.x));
    }
}

}  // namespace kibu
