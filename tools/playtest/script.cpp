/*
 * Turns the script's text into a list of actions, then runs them in order. The constructor cuts
 * the text into steps, `Words` hands out the arguments of one step, and `Read` picks by the verb a
 * lambda that holds them ready parsed. `Run` gives every action the same `Stage`: the driver, a
 * monkey and the output. Nothing is played while reading, so a step that cannot be read stops the
 * script before its first action.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/command_line.h"
#include "playtest/reports.h"

namespace kibu {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr int kLongestStep =
    100'000'000;  // seconds: over three years, and still a countable number of frames

std::string_view Trimmed(std::string_view text) {
    // For text of blanks alone the search finds nothing and `min` limits the cut to the whole
    // text. The search below then also finds nothing, and its result plus 1 wraps to 0, which
    // gives an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kSpaces)));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

/// Takes what comes before the first of the `separators` off the front of `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view separators) {
    // From "tap A;wait 1" this takes "tap A" and leaves "wait 1". Without a separator the front is
    // the whole text, and `min` keeps the extra 1 from cutting past the end.
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(text.size(), front.size() + 1));
    return front;
}

std::optional<float> NumberIn(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text, so "1.5s" is refused. `from_chars` also reads "inf" and
    // "nan", which the check for a finite number turns away.
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string WithEnter(std::string text) {
    // These are two characters, a backslash and an n, because a real line end would already have
    // ended the step. Only one at the very end of the text becomes Enter.
    constexpr std::string_view kEnter = "\\n";
    return text.ends_with(kEnter) ? text.substr(0, text.size() - kEnter.size()) + '\n' : text;
}

// Puts the step before the message, as in "tap Play": there is no object Play. It serves both
// reading and running, and any standard exception leaves it as a `PlayError`.
void InStep(std::string_view step, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        throw PlayError("\"" + std::string(step) + "\": " + error.what());
    }
}

}  // namespace

/// The words of one step, taken from the left.
class Script::Words {
public:
    explicit Words(std::string_view text) : _text(text) {}

    // Trimming what is left makes several blanks count as one, and makes an empty `_text` mean
    // that no argument remains, which `ExpectMore` and `ExpectEnd` rely on.
    std::string Word() {
        ExpectMore();
        const std::string_view word = TakeUntil(_text, kSpaces);
        _text = Trimmed(_text);
        return std::string(word);
    }

    // Keeps the blanks inside the text, and leaves nothing behind for `ExpectEnd` to complain
    // about.
    std::string Rest() {
        ExpectMore();
        return std::string(std::exchange(_text, {}));
    }

    float Seconds() {
        const std::string word = Word();
        const std::optional<float> seconds = NumberIn(word);
        if (!seconds || *seconds < 0 || *seconds > kLongestStep) {
            throw PlayError(word + " is no number of seconds from 0 to " + std::to_string(kLongestStep));
        }
        return *seconds;
    }

    Place NextPlace() {
        // "120,40" is a point. "Menu/Play" has no comma, so `rest` ends up empty, gives no number,
        // and the word is taken as a name. A blank ends the word, so "120, 40" is not read as a
        // point, and a name with a blank cannot be given here.
        const std::string word = Word();
        std::string_view rest = word;
        const std::optional<float> x = NumberIn(TakeUntil(rest, ","));
        const std::optional<float> y = NumberIn(rest);
        return x && y ? Place(Vec2{*x, *y}) : Place(word);
    }

    void ExpectEnd() const {
        if (!_text.empty()) {
            throw PlayError("too many arguments");
        }
    }

private:
    void ExpectMore() const {
        if (_text.empty()) {
            throw PlayError("an argument is missing");
        }
    }

    std::string_view _text;
};

Script::Script(std::string_view text) {
    while (!text.empty()) {
        // A semicolon ends the step wherever it stands, so the text of `type` and the file of
        // `shot` cannot contain one.
        const std::string_view step = Trimmed(TakeUntil(text, ";\n"));
        if (step.empty()) {
            continue;
        }
        InStep(step, [&] {
            Words words(step);
            const std::string verb = words.Word();
            // `Read` has to take its arguments first, as `ExpectEnd` judges what it has left over.
            _steps.emplace_back(step, Read(verb, words));
            words.ExpectEnd();
        });
    }
}

// Arguments are parsed here, so a bad number fails at once, but a `Place` is only stored and gets
// looked up when its step runs.
Script::Action Script::Read(const std::string& verb, Words& words) {
    if (verb == "wait") {
        return [seconds = words.Seconds()](Stage& stage) { stage.driver.Wait(seconds); };
    }
    if (verb == "tap") {
        return [place = words.NextPlace()](Stage& stage) { stage.driver.Tap(place); };
    }
    if (verb == "drag") {
        const Place from = words.NextPlace();
        const Place to = words.NextPlace();
        return [from, to, seconds = words.Seconds()](Stage& stage) { stage.driver.Drag(from, to, seconds); };
    }
    if (verb == "down") {
        return [place = words.NextPlace()](Stage& stage) { stage.driver.Down(place); };
    }
    if (verb == "move") {
        const Place to = words.NextPlace();
        return [to, seconds = words.Seconds()](Stage& stage) { stage.driver.Move(to, seconds); };
    }
    if (verb == "up") {
        return [](Stage& stage) { stage.driver.Up(); };
    }
    if (verb == "type") {
        return [text = WithEnter(words.Rest())](Stage& stage) { stage.driver.Type(text); };
    }
    if (verb == "resize") {
        return [size = ParseScreenSize(words.Word())](Stage& stage) {
            stage.driver.Resize(size.first, size.second);
        };
    }
    if (verb == "background") {
        return [seconds = words.Seconds()](Stage& stage) { stage.driver.Background(seconds); };
    }
    if (verb == "monkey") {
        return [seconds = words.Seconds()](Stage& stage) { stage.monkey.Play(seconds); };
    }
    if (verb == "soak") {
        return [seconds = words.Seconds()](Stage& stage) {
            // `std::endl` flushes, so a reader at the other end of a pipe gets each report before
            // the next step starts.
            stage.out << ReportSoak(stage.driver, seconds) << std::endl;
        };
    }
    if (verb == "tour") {
        return [](Stage& stage) { stage.out << ReportTour(stage.driver, stage.monkey) << std::endl; };
    }
    if (verb == "shot") {
        return [file = words.Rest()](Stage&) { Driver::Shot(file); };
    }
    if (verb == "state") {
        return [](Stage& stage) { stage.out << ReportState(stage.driver) << std::endl; };
    }
    if (verb == "bench") {
        // Set while reading, not while running, because `Playtest` asks for it before it starts
        // the driver.
        _hasBench = true;
        return [seconds = words.Seconds()](Stage& stage) {
            stage.out << ReportBench(stage.driver, stage.monkey, seconds) << std::endl;
        };
    }
    throw PlayError("unknown step");
}

void Script::Run(Driver& driver, std::ostream& out) const {
    // One monkey serves the whole run and its generator carries on between steps, so a second
    // `monkey` step does not repeat the draws of the first.
    Stage stage{driver, Monkey(driver), out};
    for (const auto& step : _steps) {
        InStep(step.first, [&] { step.second(stage); });
    }
}

}  // namespace kibu
