// Work that would hold a frame up, such as decoding a picture: it runs on a thread of its own, one piece
// after another in the order it was given, and each result reaches the main thread through the dispatcher in
// that same order, so that a run can be repeated.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/callback.h"

namespace kibu {

class Background {
public:
    /// `work` runs on the background thread and must touch nothing of the engine's scene; `onDone` gets its
    /// result on the main thread, unless the engine ends first. Work that throws is logged as a fault and
    /// answered with an empty `T`, so that whoever waits for it goes on as after a failure. Call it on the
    /// main thread.
    template <class T>
    static void Run(std::function<T()> work, Callback<T> onDone) {
        auto result = std::make_shared<std::optional<T>>();
        Post([work = std::move(work), result] { result->emplace(work()); },
             [onDone = std::move(onDone), result] { onDone(*result ? std::move(**result) : T{}); });
    }

private:
    static void Post(std::function<void()> work, Callback<> then);
};

}  // namespace kibu
