// What the window library keeps for each thread that calls it.
#pragma once

namespace kibu {

/// Frees it for the calling thread, which is about to end: the library frees it only for threads of its own.
void ForgetThreadState();

}  // namespace kibu
