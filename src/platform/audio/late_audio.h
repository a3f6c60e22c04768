// A sound device that is still being opened when the game starts to play.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/scene/handle.h"

namespace kibu {

/// Opening a sound device takes a tenth of a second, which no frame should wait for. Until the device is
/// there this is silent, keeping each clip's time as the silent backend does; then every voice that still
/// sounds goes on in the device at the place it has reached.
class LateAudio final : public AudioBackend, public Tracked, public std::enable_shared_from_this<LateAudio> {
public:
    /// Gives nothing while the device is being opened, then once the backend (null for none: silence).
    /// It is asked on the main thread only.
    using Opening = std::function<std::optional<std::shared_ptr<AudioBackend>>()>;

    static std::shared_ptr<LateAudio> Make(Opening opening);

    std::unique_ptr<Voice> Play(const AudioClip& clip, bool isLoop, float volume, float from) override;
    std::unique_ptr<PcmVoice> OpenPcm(int sampleRate, int channels) override;

    class Waiting;
    class WaitingPcm;

private:
    explicit LateAudio(Opening opening) : _opening(std::move(opening)) {}

    /// The device, or the silent backend; null while it is being opened.
    AudioBackend* Device();
    void Advance();

    Opening _opening;
    std::optional<std::shared_ptr<AudioBackend>> _device;
    AudioBackend _silence;
    std::vector<Waiting*> _waiting;
    std::vector<WaitingPcm*> _waitingPcm;
};

}  // namespace kibu
