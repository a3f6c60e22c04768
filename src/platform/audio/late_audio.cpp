#include "platform/audio/late_audio.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace kibu {

/// A clip that keeps its time until the device can play it.
class LateAudio::Waiting final : public Voice {
public:
    Waiting(std::shared_ptr<LateAudio> audio, const AudioClip& clip, bool isLoop, float volume, float from)
        : _audio(std::move(audio)), _clip(clip), _isLoop(isLoop), _volume(volume), _position(from) {
        _audio->_waiting.push_back(this);
    }

    // After the handover the list no longer holds this voice, and the erase finds nothing.
    ~Waiting() override { std::erase(_audio->_waiting, this); }

    void SetVolume(float volume) override {
        _volume = volume;
        if (_heard) {
            _heard->SetVolume(volume);
        }
    }

    void SetPaused(bool isPaused) override {
        _isPaused = isPaused;
        if (_heard) {
            _heard->SetPaused(isPaused);
        }
    }

    void Advance(float seconds) {
        if (!_isPaused) {
            _position += seconds;
        }
    }

    /// A clip that has ended by now is not heard at all.
    void HandOver(AudioBackend& device) {
        // At 9 seconds a 4-second loop resumes at 1 second, while a one-shot clip of that length
        // gets a base Voice that makes no sound.
        const float length = _clip.Length();
        if (_isLoop && length > 0) {
            _position = std::fmod(_position, length);
        } else if (_position >= length) {
            _heard = std::make_unique<Voice>();
            return;
        }
        _heard = device.Play(_clip, _isLoop, _volume, _position);
        // Play has no argument for the paused state, so it has to be set afterwards.
        if (_isPaused) {
            _heard->SetPaused(true);
        }
    }

private:
    std::shared_ptr<LateAudio> _audio;  // it knows this one until it is handed over
    AudioClip _clip;
    bool _isLoop;
    float _volume;
    float _position;  // seconds into the clip
    bool _isPaused = false;
    std::unique_ptr<Voice> _heard;
};

/// Samples that come before the device are not heard, as without one.
class LateAudio::WaitingPcm final : public PcmVoice {
public:
    WaitingPcm(std::shared_ptr<LateAudio> audio, int sampleRate, int channels)
        : _audio(std::move(audio)), _sampleRate(sampleRate), _channels(channels) {
        _audio->_waitingPcm.push_back(this);
    }

    ~WaitingPcm() override { std::erase(_audio->_waitingPcm, this); }

    void SetVolume(float volume) override {
        const std::scoped_lock lock(_mutex);
        _volume = volume;
        if (_heard) {
            _heard->SetVolume(volume);
        }
    }

    void SetPaused(bool isPaused) override {
        const std::scoped_lock lock(_mutex);
        _isPaused = isPaused;
        if (_heard) {
            _heard->SetPaused(isPaused);
        }
    }

    void Queue(std::span<const std::int16_t> samples) override {
        const std::scoped_lock lock(_mutex);
        if (_heard) {
            _heard->Queue(samples);
        }
    }

    void Clear() override {
        const std::scoped_lock lock(_mutex);
        if (_heard) {
            _heard->Clear();
        }
    }

    void HandOver(AudioBackend& device) {
        // Opened before the lock is taken, so a thread that queues samples is not held up by it.
        // Volume and pause are set before `_heard` is filled, so no samples reach a voice without
        // its settings.
        std::unique_ptr<PcmVoice> heard = device.OpenPcm(_sampleRate, _channels);
        const std::scoped_lock lock(_mutex);
        heard->SetVolume(_volume);
        heard->SetPaused(_isPaused);
        _heard = std::move(heard);
    }

private:
    std::shared_ptr<LateAudio> _audio;
    int _sampleRate;
    int _channels;
    std::mutex _mutex;  // the decoder's thread queues samples
    float _volume = 1;
    bool _isPaused = false;
    std::unique_ptr<PcmVoice> _heard;
};

std::shared_ptr<LateAudio> LateAudio::Make(Opening opening) {
    // The constructor is private, which rules out make_shared. The object must be owned by a
    // shared_ptr because Play and OpenPcm call shared_from_this.
    std::shared_ptr<LateAudio> audio(new LateAudio(std::move(opening)));
    Engine::Current().On(FramePhase::audio).Add({audio.get(), &LateAudio::Advance});
    return audio;
}

std::unique_ptr<Voice> LateAudio::Play(const AudioClip& clip, bool isLoop, float volume, float from) {
    if (AudioBackend* device = Device()) {
        return device->Play(clip, isLoop, volume, from);
    }
    return std::make_unique<Waiting>(shared_from_this(), clip, isLoop, volume, from);
}

std::unique_ptr<PcmVoice> LateAudio::OpenPcm(int sampleRate, int channels) {
    if (AudioBackend* device = Device()) {
        return device->OpenPcm(sampleRate, channels);
    }
    return std::make_unique<WaitingPcm>(shared_from_this(), sampleRate, channels);
}

// The optional has two layers: an empty outer one means still opening, and a null pointer inside
// means there will be no device, which yields the silent backend.
AudioBackend* LateAudio::Device() {
    if (!_device) {
        _device = _opening();
        if (!_device) {
            return nullptr;
        }
        // The answer is final, so the function and whatever it holds are released.
        _opening = nullptr;
    }
    return *_device ? _device->get() : &_silence;
}

void LateAudio::Advance() {
    // With nothing waiting, the device is not even asked for.
    if (_waiting.empty() && _waitingPcm.empty()) {
        return;
    }
    AudioBackend* device = Device();
    if (device == nullptr) {
        for (Waiting* voice : _waiting) {
            voice->Advance(Time::RealDelta());
        }
        return;
    }
    // The list is emptied before the loop, so each voice is handed over once.
    for (Waiting* voice : std::exchange(_waiting, {})) {
        voice->HandOver(*device);
    }
    for (WaitingPcm* voice : std::exchange(_waitingPcm, {})) {
        voice->HandOver(*device);
    }
}

}  // namespace kibu
