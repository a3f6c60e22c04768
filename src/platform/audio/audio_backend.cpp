/*
 * Picks the provided backend or else the base class, whose voices are real objects that do
 * nothing, so callers need no separate silent path.
 */
#include "platform/audio/audio_backend.h"

#include "platform/scene/engine_static.h"

namespace kibu {

AudioBackend& AudioBackend::Current() {
    AudioBackend* provided = Provided<AudioBackend>();
    return provided != nullptr ? *provided : Service<AudioBackend>();
}

std::unique_ptr<Voice> AudioBackend::Play(const AudioClip&, bool, float, float) {
    return std::make_unique<Voice>();
}

std::unique_ptr<PcmVoice> AudioBackend::OpenPcm(int, int) { return std::make_unique<PcmVoice>(); }

}  // namespace kibu
