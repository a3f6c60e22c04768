// Plays, fades and stops every effect and tune of the game, by id.
//
//     AudioController::instance->PlaySound(SOUND_TYPE::common_click);
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/sound/play_sound_class.h"
#include "sdk/api/kibu_audio_controller.h"

namespace kibu {

/// Times are seconds: delays in scaled time, fades in real time. A request that is refused gives no clip.
class AudioController final : public Component, public IKibuAudioController {
public:
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
    using FADE_TYPE = PlaySoundClass::FADE_TYPE;
    using Clip = Ref<PlaySoundClass>;
    using Clips = std::vector<Clip>;

    static inline Ref<AudioController> instance;
    /// True while a level closes: no new clip is made.
    static inline EngineStatic<bool> isAudioControllerLock{false};

    static Ref<AudioController> Instance() { return instance; }

    void Init();

    // The player's switches

    /// Reads the switches from the kit, for the clips that are made from now on.
    void UpdateChange() override;
    /// Mutes everything; clips run on.
    void SetPauseOn() override;
    void SetPauseOff() override;

    // Effects

    Clip PlaySound(SOUND_TYPE type, float delay = 0);
    Clip PlaySound(SOUND_TYPE type, Ref<SceneObject> target);
    Clip PlaySound(SOUND_TYPE type, SoundInstanceID instanceID);
    Clip PlaySound(SOUND_TYPE type, const std::string& tag);
    Clip PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce, float fadeTime,
                   FADE_TYPE fadeType, SoundInstanceID instanceID = {}, const std::string& tag = {},
                   Ref<SceneObject> targetTransform = {});

    /// While a clip of this id is listed, gives that one and starts no second.
    Clip PlaySoundOnce(SOUND_TYPE type, bool isLoop = false, float fadeTime = 0,
                       SoundInstanceID instanceID = {}, Ref<SceneObject> target = {});

    /// Fades in, and loops until it is stopped.
    Clip PlaySoundLoop(SOUND_TYPE type, float fadeTime, float delay = 0);
    Clip PlaySoundLoop(SOUND_TYPE type, float fadeTime, SoundInstanceID instanceID,
                       Ref<SceneObject> target = {});
    Clip PlaySoundLoop(SOUND_TYPE type, float fadeTime, Ref<SceneObject> target);
    Clip PlaySoundLoop(SOUND_TYPE type, float fadeTime, const std::string& tag);

    /// Refused until the oldest listed clip of this id has played for `time`.
    Clip PlaySoundAfterTime(SOUND_TYPE soundType, float time);

    void StopSound(SOUND_TYPE type, float fadeTime);
    void StopSound(SOUND_TYPE type, float fadeTime, SoundInstanceID instanceID);
    /// Also true during a clip's delay and while it fades out.
    bool IsSoundPlay(SOUND_TYPE type) const { return !GetPlaySoundClass(type).empty(); }
    bool IsSoundPlay(SOUND_TYPE type, SoundInstanceID instanceID) const;
    /// Sets the volume factor `key`; without an instance id, on every clip of this id.
    void SetSoundVolume(SOUND_TYPE type, const std::string& key, float val, SoundInstanceID instanceID = {});

    // Music; it loops. Without a time it fades as long as the screen does. Levels use
    // `GameMainClass::PlaySceneMusic`.

    void PlayMusic(MUSIC_TYPE type);
    void PlayMusic(MUSIC_TYPE type, float fadeTime, bool isMusicOnce = false);
    void PlayMusicOnce(MUSIC_TYPE type);
    void StopMusic(MUSIC_TYPE type);
    void StopMusic(MUSIC_TYPE type, float fadeTime);
    bool IsMusicPlay(MUSIC_TYPE type) const { return !GetPlaySoundClass(type).empty(); }
    void FadeMusic(FADE_TYPE fadeType, float time) { FadeByType(AUDIO_TYPE::music, fadeType, time); }
    void SetMusicVolume(MUSIC_TYPE type, const std::string& key, float val);

    // Clips of any kind. A fade leaves them listed; a stop removes them when they have faded out.

    void FadeAll(FADE_TYPE fadeType, float time);
    void FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
    void FadeByTag(FADE_TYPE fadeType, float time, const std::string& tag);
    void StopAll();
    void StopAll(float time);
    void StopByTag(float time, const std::string& tag);
    void StopByInstanceID(SoundInstanceID instanceID, float time);

    /// A copy of the list, oldest first: a clip may leave the list while its caller walks it.
    Clips List_PlaySound() const;
    Clips GetPlaySoundClass(SoundInstanceID instanceID) const;
    Clips GetPlaySoundClass(MUSIC_TYPE musicType) const;
    Clips GetPlaySoundClass(SOUND_TYPE soundType) const;
    Clips GetPlaySoundClass(SOUND_TYPE soundType, SoundInstanceID instanceID) const;
    Clips GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType = {}, VOICE_TYPE voiceType = {},
                            MUSIC_TYPE musicType = {}) const;

    void OnPlaySoundClass_PlayStart(const Clip&) {}
    void OnPlaySoundClass_PlayComplete(const Clip& psc);

private:
    void OnFocus(bool hasFocus) override;

    /// A listed clip that has not started yet; none while locked.
    Clip CreateSoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                          MUSIC_TYPE musicType, Ref<SceneObject> target, bool isLoop, float delay,
                          const std::string& tag, SoundInstanceID instanceID);
    /// Despite the name, it destroys the source.
    static void AddAudioSource(const Ref<AudioSource>& source);
    void ApplySwitch(PlaySoundClass& clip) const;
    void ApplySwitches();

    std::recursive_mutex _lock;  // a clip is removed inside the walk of `StopAll`
    Clips list_PlaySound;
    bool _isPlayMusic = true;
    bool _isPlaySfx = true;
    bool _isPlayVoice = true;
};

}  // namespace kibu
