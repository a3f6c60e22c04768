// A toddler with the device: the monkey's play all over the app, with more fingers, and with interruptions
// that prefer the worst moments.
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "playtest/guide.h"
#include "playtest/monkey.h"

namespace kibu {

class Soak {
public:
    enum class Moment { play, ad, dialog, fade, download };
    enum class Mishap { focusLoss, turn, shortAbsence, longAbsence };

    /// What the runs so far have been through.
    struct Tally {
        /// Frames of play; time in the background does not count.
        long frames = 0;
        std::map<std::pair<Moment, Mishap>, int> mishaps;
        std::set<LEVEL_TYPE> levels;
        /// The names of the kit's screens that were shown.
        std::set<std::string> screens;
    };

    /// The app must have started.
    explicit Soak(Driver& driver);

    /// Plays for at least that long, in rounds. After each a `Guide` must find the way back to the hub, or
    /// this throws `PlayError`.
    void Play(float seconds);
    const Tally& GetTally() const { return _tally; }

private:
    void Round(long lastFrame);
    void Romp(float seconds, Monkey::Range range);
    void OpenKitPage();
    void PassGate();
    void Scribble();

    void AfterFrame();
    void MoveOtherFingers();
    void LiftOtherFingers();
    bool IsCoveredByKit() const { return _kitCover->IsActiveInHierarchy(); }
    Moment CurrentMoment() const;
    void Interrupt(Mishap mishap);
    void Turn();

    bool Chance(float share) { return Between(0, 1) < share; }
    float Between(float from, float to) { return std::uniform_real_distribution(from, to)(_random); }
    template <class List>
    auto OneOf(const List& list) {
        return list[_random() % std::size(list)];
    }

    Driver& _driver;
    Monkey _monkey;
    std::mt19937 _random;
    Ref<SceneObject> _kitCover;
    Tally _tally;
    /// Off while the guide leads, and during an interruption.
    bool _isWild = false;
    /// The game is laid out once, so the device is always turned back; only the kit follows a turn.
    bool _isTurned = false;
    Monkey::Range _range = Monkey::Range::anywhere;
    /// Where each is, by its source, in pixels from the top left.
    std::map<long, Vec2> _otherFingers;
};

inline std::span<const EnumEntry> EnumMembers(Soak::Moment) {
    using enum Soak::Moment;
    static constexpr EnumEntry kNames[]{
        {"play", play}, {"ad", ad}, {"dialog", dialog}, {"fade", fade}, {"download", download}};
    return kNames;
}

inline std::span<const EnumEntry> EnumMembers(Soak::Mishap) {
    using enum Soak::Mishap;
    static constexpr EnumEntry kNames[]{{"focusLoss", focusLoss},
                                        {"turn", turn},
                                        {"shortAbsence", shortAbsence},
                                        {"longAbsence", longAbsence}};
    return kNames;
}

}  // namespace kibu
