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
    /// result on the main thread, unless the engine ends first. Call it on the main thread.
    template <class T>
    static void Run(std::function<T()> work, Callback<T> onDone) {
        auto result = std::make_shared<std::optional<T>>();
        Post([work = std::move(work), result] { result->emplace(work()); },
             [onDone = std::move(onDone), result] { onDone(std::move(**result)); });
    }

private:
    static void Post(std::function<void()> work, Callback<> then);
};

}  // namespace kibu
