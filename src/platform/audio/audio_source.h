// Sound clips, and the source that plays one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kibu {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// The asset `name`.ogg, or null. Clips are cached by name.
    static AudioClipPtr Find(std::string_view name);

    const std::string& Name() const;
    /// In seconds.
    float Length() const;
};

class AudioSource final : public Component {
public:
    AudioClipPtr clip;
    bool isLoop = false;

    /// Raised with the clip's name whenever any source starts from the beginning.
    static Event<const std::string&>& AnyStarted();

    /// From the beginning.
    void Play();
    void Stop();
    void Pause();
    /// Goes on where it was paused; does nothing otherwise.
    void Resume();
    /// True straight after `Play`, at volume 0 and while paused; false without a clip and after its end.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const;

    float Volume() const;
    void SetVolume(float volume);
};

}  // namespace kibu
