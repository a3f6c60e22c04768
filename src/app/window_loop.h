// Plays the app in a window, in real time.
#pragma once

#include "app/app.h"

namespace kibu {

/// Returns when the app has quit. Throws `std::runtime_error` when there is no display.
void PlayInWindow(App& app, bool isFullscreen);

}  // namespace kibu
