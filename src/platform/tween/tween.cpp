/*
 * Advances tweens once a frame and writes their values to scene objects or callbacks. The starting
 * functions pack a target, a reader and a writer into a Run and hand it to the Tweens service. Its
 * Step first passes time for the runs, which ends delays and fixes start and target, then applies
 * the eased values, and last removes runs that are over or have lost their owner. Stopping and
 * pausing just set flags that Step reads.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

/// Frame times are rounded, so that sixty of them may fall just short of a second.
constexpr float kRounding = 1e-5f;

struct Run {
    Ref<SceneObject> owner;
    TweenOptions options;
    Axes target;
    std::function<Vec3()> read;
    std::function<void(Vec3)> write;

    Vec3 from{};
    Vec3 to{};
    double elapsed = 0;  // in the delay, then in the cycle
    bool hasStarted = false;
    bool isReturning = false;
    bool isPaused = false;
    bool isOver = false;

    // While this is false no time passes, not even in the delay, so a run goes on later from where
    // it stood.
    bool Moves() const { return !isOver && !isPaused && owner && owner->IsActiveInHierarchy(); }

    Vec3 WithTargetAxes(Vec3 base, Vec3 values) const {
        return {target.x ? values.x : base.x, target.y ? values.y : base.y, target.z ? values.z : base.z};
    }

    void PassTime() {
        elapsed += options.isRealTime ? Time::RealDelta() : Time::Delta();
        if (hasStarted || elapsed < options.delay - kRounding) {
            return;
        }
        hasStarted = true;
        // Time beyond the delay counts towards the first cycle: 0.51 seconds with a delay of 0.5
        // start it at 0.01. The outer max covers a start that rounding let through early.
        elapsed = std::max(0.0, elapsed - std::max(0.0f, options.delay));
        // Called before the start is read, so the callback can still set the value that the tween
        // starts from.
        options.onStart();
        from = read();
        to = {target.x.value_or(from.x), target.y.value_or(from.y), target.z.value_or(from.z)};
        if (options.speed > 0) {
            // Axes without a target have equal ends and add no distance. A distance of 3 at speed
            // 2 takes 1.5 seconds; a distance of 0 ends in the same frame.
            options.time = Distance(from, to) / options.speed;
        }
    }

    void Apply() {
        // A time of 0 counts as the end at once, which keeps the division below from dividing by
        // zero.
        const bool isAtEnd = elapsed >= options.time - kRounding;
        if (!isAtEnd) {
            const auto t = static_cast<float>(elapsed / options.time);
            // The value is read anew so that changes others make to the untouched axes survive. On
            // the way back the ease gets 1 - t and retraces the same curve.
            write(WithTargetAxes(read(), from + (to - from) * Ease(options.ease, isReturning ? 1 - t : t)));
            return;
        }
        write(WithTargetAxes(read(), isReturning ? from : to));
        if (isOver) {
            return;  // the update stopped it
        }
        isOver = options.loop == TweenLoop::none;
        isReturning = options.loop == TweenLoop::pingPong && !isReturning;
        // The excess carries over, so loops keep their pace: with a time of 1, 2.3 seconds leave
        // 0.3. The skipped cycle gets no onComplete of its own.
        elapsed = options.time > 0 ? std::fmod(std::max(0.0, elapsed - options.time), options.time) : 0;
        // Comes last, so a callback that stops or pauses this tween is not overridden by the lines
        // above.
        options.onComplete();
    }
};

class Tweens : public Tracked {
public:
    Tweens() { Engine::Current().On(FramePhase::tweens).Add({this, &Tweens::Step}); }

    void Add(Run run) { _runs.push_back(std::make_unique<Run>(std::move(run))); }

    template <class Action>
    void ForEachOf(const SceneObject& owner, Reach reach, Action action) {
        for (const auto& run : _runs) {
            // Stopped runs stay in the list until Step removes them, so they are passed over here
            // and Count leaves them out.
            const SceneObject* object = run->isOver ? nullptr : run->owner.Get();
            if (object == &owner || (object && reach == Reach::withChildren && object->IsInside(owner))) {
                action(*run);
            }
        }
    }

private:
    // Two passes, so that tweens started together all report their start before any completes. A tween that
    // a callback starts waits for the next frame.
    void Step() {
        // Callbacks may append runs during the loops; the fixed count leaves those for the next
        // frame.
        const std::size_t count = _runs.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_runs[i]->Moves()) {
                Guarded([&] { _runs[i]->PassTime(); });
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Tested again, since a callback may have stopped or paused the run, or deactivated
            // its owner, since the first pass.
            if (_runs[i]->Moves() && _runs[i]->hasStarted) {
                Guarded([&] { _runs[i]->Apply(); });
            }
        }
        std::erase_if(_runs, [](const auto& run) { return run->isOver || !run->owner; });
    }

    // Held by pointer so that a run stays in place when its own callback adds another and the
    // vector grows.
    std::vector<std::unique_ptr<Run>> _runs;
};

void TweenProperty(SceneObject& object, Axes to, Vec3 (SceneObject::*read)() const,
                   void (SceneObject::*write)(Vec3), TweenOptions options) {
    // The bound functions keep a plain pointer to the object. Step calls them after Moves has
    // found the owner alive.
    Service<Tweens>().Add(
        {&object, std::move(options), to, std::bind_front(read, &object), std::bind_front(write, &object)});
}

}  // namespace

void Tween::Value(SceneObject& owner, float from, float to, Callback<float> onUpdate, TweenOptions options) {
    // The number travels in x. The reader returns the fixed start, so no outside value is
    // consulted.
    Service<Tweens>().Add({&owner, std::move(options), Axes{to},
                           [from] {
                               return Vec3{from, 0, 0};
                           },
                           [onUpdate = std::move(onUpdate)](Vec3 value) { onUpdate(value.x); }});
}

void Tween::Move(SceneObject& object, Axes to, Space space, TweenOptions options) {
    if (space == Space::local) {
        TweenProperty(object, to, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                      std::move(options));
    } else {
        TweenProperty(object, to, &SceneObject::Position, &SceneObject::SetPosition, std::move(options));
    }
}

void Tween::Scale(SceneObject& object, Axes to, TweenOptions options) {
    TweenProperty(object, to, &SceneObject::LocalScale, &SceneObject::SetLocalScale, std::move(options));
}

void Tween::Rotate(SceneObject& object, Axes to, Space space, TweenOptions options) {
    if (space == Space::local) {
        TweenProperty(object, to, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, std::move(options));
    } else {
        TweenProperty(object, to, &SceneObject::Euler, &SceneObject::SetEuler, std::move(options));
    }
}

void Tween::Stop(const SceneObject& owner, Reach reach) {
    // The run is marked, not erased, because this may be called from a callback while Step is
    // going through the list.
    Service<Tweens>().ForEachOf(owner, reach, [](Run& run) { run.isOver = true; });
}

void Tween::Pause(const SceneObject& owner, Reach reach) {
    Service<Tweens>().ForEachOf(owner, reach, [](Run& run) { run.isPaused = true; });
}

void Tween::Resume(const SceneObject& owner, Reach reach) {
    Service<Tweens>().ForEachOf(owner, reach, [](Run& run) { run.isPaused = false; });
}

// Runs that are paused or still in their delay count too; those of children do not.
int Tween::Count(const SceneObject& owner) {
    int count = 0;
    Service<Tweens>().ForEachOf(owner, Reach::object, [&](Run&) { ++count; });
    return count;
}

}  // namespace kibu
