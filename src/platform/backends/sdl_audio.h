// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace kibu {

/// Short clips are decoded once and cached by path; long ones are streamed, any number at once. Without a
/// sound device it says so in the log and gives null, which `Provide` takes as silence.
std::shared_ptr<AudioBackend> OpenSdlAudio();

/// The same, with the device opened on another thread: what plays before it is open is heard from where it
/// has got to once it is.
std::shared_ptr<AudioBackend> OpenSdlAudioInBackground();

}  // namespace kibu
