// One playing clip: its start delay, its volume factors and its fades.
#pragma once

#include <map>
#include <string>

#include "framework/sound/sound_types.h"
#include "platform/audio/audio_source.h"

namespace kibu {

class AudioController;

/// The audio controller makes it, and destroys it once it has ended or faded out for removal.
class PlaySoundClass final : public Component {
public:
    enum class AUDIO_TYPE { none, voice, music, sound };
    enum class FADE_TYPE { fadeIn, fadeOut, none };
    enum class AUDIO_EVENT { play_start, play_complete, play_start_defore_delay };

    /// The volume factor that fades write.
    static constexpr const char* kFadeKey = "fade";

    bool SetAudioPath(AudioClipPtr clip, Ref<AudioSource> source, bool loop);
    void SetPlayDelay(float delay, bool isTimeScaleIgnore);
    void SetParent(Ref<AudioController> parent) { m_parent = parent; }

    /// A clip that cannot play completes inside this call.
    void Play();
    /// True pauses; false goes on from there.
    void SetPause(bool flag);
    /// Reports to the controller, once however often it is called.
    void OnPlayComplete();

    // The volume is the product of named factors, so switches, pauses and fades need not know of each other.

    void SetVolumeKoeff(const std::string& key, float val) { dictVolumeKoeff[key] = val; }
    /// -1 when there is none.
    float GetVolumeKoeff(const std::string& key) const;
    void RemoveVolumeKoeff(const std::string& key) { dictVolumeKoeff.erase(key); }
    float GetVolume() const;
    void UpdateVolume();

    /// Takes `time` real seconds from when the clip plays; `none` stops a fade where it is.
    void VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy);

    Ref<AudioSource> GetAudioSource() const { return audioSource; }
    SoundInstanceID InstanceID() const { return instanceID; }
    const std::string& InstanceTag() const { return instanceTag; }
    Ref<SceneObject> TargetTransform() const { return targetTransform; }
    /// Real seconds since the app started; -1 until the delay is over.
    float TimePlayBegin() const { return timePlayBegin; }

    AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
    VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
    SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
    MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;

private:
    friend class AudioController;

    bool IsSourcePlaying() const { return audioSource && audioSource->IsPlaying(); }
    Routine OnPlayWithDelay();
    Routine OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy);

    SoundInstanceID instanceID = SoundInstanceID::none;
    std::string instanceTag;
    std::map<std::string, float> dictVolumeKoeff;
    Ref<AudioSource> audioSource;
    Ref<SceneObject> targetTransform;
    float playDelay = 0;                   // seconds
    bool playDelayTimeScaleIgnore = true;  // despite the name, true counts the delay in scaled time
    bool isLoop = false;
    float timePlayBegin = -1;
    Ref<AudioController> m_parent;

    RoutineHandle _fading;
    bool _isComplete = false;
};

}  // namespace kibu
