/*
 * Turns presses, moves and releases that arrive at any moment between frames into one settled list
 * of fingers per frame. The feeding calls only change the stored contacts. BeginFrame, run in the
 * input phase, then drops contacts whose end has been shown, advances or begins the others, and
 * rebuilds the list that the queries read. A contact therefore lasts at least two frames, one as
 * Began and one with its ending phase.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <optional>

#include "platform/input/touch_blocker.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

bool IsLifted(const Finger& finger) {
    return finger.phase == FingerPhase::Ended || finger.phase == FingerPhase::Canceled;
}

/// One press, from the moment it is fed in until its end has been shown for a frame.
struct Contact {
    long source = 0;
    // Kept apart from the latest position so that the first frame shows where the press landed,
    // even if it has moved since.
    Vec2 start;
    Vec2 latest;
    // Set as soon as the end is fed in, but shown only by Follow, so a tap that falls between two
    // frames still appears as Began first.
    std::optional<FingerPhase> ending;
    std::optional<Finger> finger;  // none before its first frame
};

class Contacts : public Tracked {
public:
    Contacts() {
        Engine::Current().On(FramePhase::input).Add({this, &Contacts::BeginFrame});
        Engine::Current().pauseChanged.Add({this, [this](bool) { CancelAll(); }});
    }

    void Press(long source, Vec2 position) {
        if (Contact* held = Held(source)) {
            held->ending = FingerPhase::Canceled;  // its release was lost
        }
        _contacts.push_back({source, position, position});
    }

    // Passes over contacts that are already ending, so a source has at most one held contact while
    // older ones wait to be shown. The pointer is good only until the list of contacts changes.
    Contact* Held(long source) {
        const auto held = std::ranges::find_if(
            _contacts, [&](const Contact& contact) { return contact.source == source && !contact.ending; });
        return held == _contacts.end() ? nullptr : &*held;
    }

    void CancelAll() {
        for (Contact& contact : _contacts) {
            // A release that came before the cancel stays Ended.
            contact.ending = contact.ending.value_or(FingerPhase::Canceled);
        }
    }

    std::vector<Finger> fingers;
    Vec2 pointerPosition;

private:
    void BeginFrame() {
        // Must come first: it frees the ids and sources of the fingers shown as lifted in the last
        // frame.
        std::erase_if(_contacts,
                      [](const Contact& known) { return known.finger && IsLifted(*known.finger); });
        for (Contact& contact : _contacts) {
            if (contact.finger) {
                Follow(contact);
            } else if (!IsShown(contact.source)) {  // a quick second tap waits for the end of the first
                Begin(contact);
            }
        }
        // Moves waiting contacts behind the shown ones. If source 1 taps twice and source 2
        // presses while the second tap waits, source 2 is shown first and so must stay ahead of
        // that tap as the older finger.
        std::ranges::stable_partition(_contacts,
                                      [](const Contact& known) { return known.finger.has_value(); });

        fingers.clear();
        for (Contact& contact : _contacts) {
            if (contact.finger) {
                contact.finger->deltaTime = Time::RealDelta();
                fingers.push_back(*contact.finger);
            }
        }
        // With no fingers the last position is kept.
        if (!fingers.empty()) {
            pointerPosition = fingers.front().position;
        }
    }

    void Begin(Contact& contact) const {
        // Whether the finger is blocked is decided here once, and holds however far it moves
        // later.
        contact.finger = Finger{
            .id = FreeId(), .position = contact.start, .isBlocked = TouchBlocker::AnyCovers(contact.start)};
    }

    static void Follow(Contact& contact) {
        Finger& finger = *contact.finger;
        // Must be taken before the position is overwritten. A press at x 10 that moves to 14 and
        // lifts before its first frame shows Began at 10, then Ended at 14 with a delta of 4.
        finger.delta = contact.latest - finger.position;
        finger.position = contact.latest;
        finger.phase =
            contact.ending.value_or(finger.delta == Vec2{} ? FingerPhase::Stationary : FingerPhase::Moved);
    }

    bool IsShown(long source) const {
        return std::ranges::any_of(
            _contacts, [&](const Contact& known) { return known.finger && known.source == source; });
    }

    // Gives the lowest id that no shown finger has: with 0 and 2 in use it gives 1.
    int FreeId() const {
        int id = 0;
        while (std::ranges::any_of(
            _contacts, [&](const Contact& known) { return known.finger && known.finger->id == id; })) {
            ++id;
        }
        return id;
    }

    std::vector<Contact> _contacts;  // oldest first
};

}  // namespace

const std::vector<Finger>& Input::Fingers() { return Service<Contacts>().fingers; }

std::vector<Finger> Input::UnblockedFingers() {
    std::vector<Finger> fingers = Fingers();
    std::erase_if(fingers, [](const Finger& finger) { return finger.isBlocked; });
    return fingers;
}

bool Input::PointerWentDown() { return !Fingers().empty() && Fingers().front().phase == FingerPhase::Began; }
// False in the frame where the oldest finger lifts, even if another is down; that one becomes the
// pointer in the next frame.
bool Input::PointerIsHeld() { return !Fingers().empty() && !IsLifted(Fingers().front()); }
bool Input::PointerWentUp() { return !Fingers().empty() && IsLifted(Fingers().front()); }
Vec2 Input::PointerPosition() { return Service<Contacts>().pointerPosition; }

void Input::Press(long source, Vec2 position) { Service<Contacts>().Press(source, position); }

void Input::Move(long source, Vec2 position) {
    // Moves without a held press, such as a mouse moving with no button down, are ignored.
    if (Contact* contact = Service<Contacts>().Held(source)) {
        contact->latest = position;
    }
}

void Input::Release(long source, Vec2 position) {
    if (Contact* contact = Service<Contacts>().Held(source)) {
        contact->latest = position;
        contact->ending = FingerPhase::Ended;
    }
}

void Input::CancelAll() { Service<Contacts>().CancelAll(); }

}  // namespace kibu
