// Sound clips, and the source that plays one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"
#include "platform/scene/component.h"

namespace kibu {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// The asset `name`.ogg, or null. Clips are cached by name.
    static AudioClipPtr Find(std::string_view name);

    AudioClip(std::string name, std::string path, float length)
        : _name(std::move(name)), _path(std::move(path)), _length(length) {}

    const std::string& Name() const { return _name; }
    /// Of its file.
    const std::string& Path() const { return _path; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    std::string _path;
    float _length;
};

/// It runs in real time, and stops when it is disabled or given another clip.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    /// Read by `Play`.
    bool isLoop = false;

    /// Raised with the clip's name whenever any source starts from the beginning.
    static Event<const std::string&>& AnyStarted();

    /// "isLoop" and "volume".
    void Describe(Fields& f) override { f("isLoop", isLoop)("volume", _volume); }

    /// From the beginning.
    void Play();
    void Stop();
    void Pause();
    /// Goes on where it was paused; does nothing otherwise.
    void Resume();
    /// True straight after `Play`, at volume 0 and while paused; false without a clip and after its end.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const { return IsPlaying() ? static_cast<float>(_position) : 0; }

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void SetPaused(bool isPaused);
    void Advance();

    float _volume = 1;
    // The source keeps the time itself, so the game behaves alike with and without a sound device.
    AudioClipPtr _playing;
    double _position = 0;
    bool _isLooping = false;
    bool _isPaused = false;
    std::unique_ptr<Voice> _voice;
};

}  // namespace kibu
