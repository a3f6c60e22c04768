// The steps of a playtest, such as "tap BtnBack; wait 3; state".
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/monkey.h"

namespace kibu {

class Script {
public:
    static constexpr const char* kHelp =
        R"(Steps, parted by ";". A place P is a name, Parent/Child, or X,Y from the top left.
wait S | tap P | drag P Q S | down P | move P S | up
type TEXT (a closing \n presses Enter) | resize WxH | background S
monkey S | soak S | shot FILE | state | bench S | tour)";

    /// Reads all of it before anything runs. Throws `PlayError`, naming the step.
    explicit Script(std::string_view text);

    bool HasBench() const { return _hasBench; }
    /// Throws `PlayError`, naming the step.
    void Run(Driver& driver, std::ostream& out) const;

private:
    struct Stage {
        Driver& driver;
        Monkey monkey;
        std::ostream& out;
    };
    using Action = std::function<void(Stage&)>;
    class Words;

    Action Read(const std::string& verb, Words& words);

    std::vector<std::pair<std::string, Action>> _steps;  // each with its text
    bool _hasBench = false;
};

}  // namespace kibu
