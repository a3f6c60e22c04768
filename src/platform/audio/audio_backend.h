// What makes the sound. The app hands the engine a real backend with `Provide`; otherwise it is silent.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace kibu {

class AudioClip;

/// One thing that sounds, until this is destroyed. The base class makes no sound.
class Voice {
public:
    virtual ~Voice() = default;
    /// From 0 to 1.
    virtual void SetVolume(float /*volume*/) {}
    virtual void SetPaused(bool /*isPaused*/) {}
};

/// Plays samples as they are handed in, and silence when they run out.
class PcmVoice : public Voice {
public:
    /// The channels are interleaved. Any thread may call it.
    virtual void Queue(std::span<const std::int16_t> /*samples*/) {}
    /// Drops what has not been heard yet.
    virtual void Clear() {}
};

/// The base class is the silent backend. All voices rest while the engine is paused.
class AudioBackend {
public:
    static AudioBackend& Current();

    virtual ~AudioBackend() = default;
    /// `from` is seconds into the clip.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, bool isLoop, float volume, float from);
    virtual std::unique_ptr<PcmVoice> OpenPcm(int sampleRate, int channels);
};

}  // namespace kibu
