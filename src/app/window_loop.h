// Plays the app in a window, in real time.
#pragma once

#include <functional>

#include "app/app.h"

namespace kibu {

/// Returns when the app has quit: false when it quit because the display went away. Throws
/// `std::runtime_error` when there is no display. `onFrameShown` is for measuring.
bool PlayInWindow(App& app, bool isFullscreen, const std::function<void()>& onFrameShown = {});

}  // namespace kibu
