/*
 * Starts, fades, mutes and stops effects and music, holding the current clips in list_PlaySound. A
 * play call either reuses a listed clip or goes through CreateSoundClass, which adds a
 * PlaySoundClass and an AudioSource to this object, applies the mute switches and lists the clip;
 * the play call then starts it and sets its fade. Stops and volume changes filter a copy of the
 * list and act on the matches. A clip leaves through OnPlaySoundClass_PlayComplete, which also
 * removes its components. The mute switches are read from the kit's settings.
 */
#include "framework/sound/audio_controller.h"

#include <algorithm>

#include "framework/flow/camera_fade_controller.h"
#include "framework/sound/audio_clip_collector.h"
#include "platform/base/log.h"
#include "sdk/api/kibu_main.h"

namespace kibu {
namespace {

const ComponentType<AudioController> kAudioController{"AudioController"};

using Clip = AudioController::Clip;
using Clips = AudioController::Clips;
using FADE_TYPE = PlaySoundClass::FADE_TYPE;

// Music calls that give no time of their own last as long as the screen fade, so
// CameraFadeController::instance has to be set before them.
float ScreenFadeTime() { return CameraFadeController::instance->_cameraFadeTime; }

// NONE and ALL as the wanted id both let everything through; any other id has to be equal.
template <class Id>
bool Matches(Id wanted, Id id) {
    return wanted == Id::NONE || wanted == Id::ALL || wanted == id;
}

// Works on its own copy and keeps the order, so callers can loop over the result while clips drop
// out of list_PlaySound. Empty references go first, before the test could touch them.
template <class Test>
Clips Where(Clips clips, Test test) {
    std::erase_if(clips, [&](const Clip& clip) { return !clip || !test(*clip); });
    return clips;
}

Clips WithInstanceID(Clips clips, SoundInstanceID id) {
    return Where(std::move(clips), [&](const PlaySoundClass& clip) { return clip.InstanceID() == id; });
}

// The match is exact, so an empty tag picks the clips whose tag is empty, not all clips.
Clips WithTag(Clips clips, const std::string& tag) {
    return Where(std::move(clips), [&](const PlaySoundClass& clip) { return clip.InstanceTag() == tag; });
}

// New clips are appended, so the front one has been listed the longest.
Clip FirstOf(const Clips& clips) { return clips.empty() ? nullptr : clips.front(); }

void Fade(const Clips& clips, FADE_TYPE fadeType, float time) {
    for (const Clip& clip : clips) {
        clip->VolumeFade(fadeType, time, false);
    }
}

// The true at the end is what sets this apart from Fade with fadeOut, which passes false.
void Stop(const Clips& clips, float time) {
    for (const Clip& clip : clips) {
        clip->VolumeFade(FADE_TYPE::fadeOut, time, true);
    }
}

void SetVolume(const Clips& clips, const std::string& key, float val) {
    for (const Clip& clip : clips) {
        clip->SetVolumeKoeff(key, val);
        clip->UpdateVolume();
    }
}

}  // namespace

void AudioController::Init() {
    instance = this;
    UpdateChange();
}

// Effects and voices share the kit's one sound setting. Without a kit the switches stay as they
// were. Clips already listed notice nothing until ApplySwitches runs; new ones read the switches
// in CreateSoundClass.
void AudioController::UpdateChange() {
    if (const Ref<IKibuMain> kit = IKibuMain::_this) {
        _isPlayMusic = kit->GetMusic();
        _isPlaySfx = kit->GetSound();
        _isPlayVoice = kit->GetSound();
    }
}

void AudioController::SetPauseOn() {
    _isPlayMusic = _isPlaySfx = _isPlayVoice = false;
    ApplySwitches();
}

// SetPauseOn overwrote the switches, so they are read from the kit again: music that is off in the
// settings stays muted after the pause.
void AudioController::SetPauseOff() {
    UpdateChange();
    ApplySwitches();
}

// Voices are passed over: one already listed keeps the coefficient it got at creation, and a
// changed switch reaches only voices created later.
void AudioController::ApplySwitches() {
    for (const Clip& clip : List_PlaySound()) {
        if (clip->selfAudioType != AUDIO_TYPE::voice) {
            ApplySwitch(*clip);
        }
    }
}

// Mutes by a coefficient of 0 under a key of its own, rather than by stopping the clip. The clip
// stays listed, so a later call can set the coefficient back to 1.
void AudioController::ApplySwitch(PlaySoundClass& clip) const {
    switch (clip.selfAudioType) {
        case AUDIO_TYPE::voice:
            clip.SetVolumeKoeff("IsPlayVoice", _isPlayVoice ? 1 : 0);
            clip.SetVolumeKoeff("default", VoiceDefines::kVolume);
            break;
        case AUDIO_TYPE::music: clip.SetVolumeKoeff("IsPlayMusic", _isPlayMusic ? 1 : 0); break;
        case AUDIO_TYPE::sound: clip.SetVolumeKoeff("IsPlaySfx", _isPlaySfx ? 1 : 0); break;
        case AUDIO_TYPE::none: break;
    }
    clip.UpdateVolume();
}

// Only the return of focus is handled, by resuming the listed clips; losing it does nothing here.
void AudioController::OnFocus(bool hasFocus) {
    if (hasFocus) {
        for (const Clip& clip : List_PlaySound()) {
            clip->SetPause(false);
        }
    }
}

// Effects

Clip AudioController::PlaySound(SOUND_TYPE type, float delay) {
    return PlaySound(type, delay, false, false, 0, FADE_TYPE::none);
}

Clip AudioController::PlaySound(SOUND_TYPE type, Ref<SceneObject> target) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, {}, {}, target);
}

Clip AudioController::PlaySound(SOUND_TYPE type, SoundInstanceID instanceID) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, instanceID);
}

Clip AudioController::PlaySound(SOUND_TYPE type, const std::string& tag) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, {}, tag);
}

Clip AudioController::PlaySoundOnce(SOUND_TYPE type, bool isLoop, float fadeTime, SoundInstanceID instanceID,
                                    Ref<SceneObject> target) {
    return PlaySound(type, 0, isLoop, true, fadeTime, FADE_TYPE::fadeIn, instanceID, {}, target);
}

Clip AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, float delay) {
    return PlaySound(type, delay, true, false, fadeTime, FADE_TYPE::fadeIn);
}

Clip AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, SoundInstanceID instanceID,
                                    Ref<SceneObject> target) {
    return PlaySound(type, 0, true, false, fadeTime, FADE_TYPE::fadeIn, instanceID, {}, target);
}

Clip AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, Ref<SceneObject> target) {
    return PlaySoundLoop(type, fadeTime, SoundInstanceID::none, target);
}

Clip AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, const std::string& tag) {
    return PlaySound(type, 0, true, false, fadeTime, FADE_TYPE::fadeIn, {}, tag);
}

// With isSoundOnce the longest listed clip of this type is reused, whatever its instance id. Only
// its fade is set anew: it is not restarted, and the delay, loop, tag, instance id and target of
// this call go unused. Null means that NONE was asked for or that no clip could be created.
Clip AudioController::PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce,
                                float fadeTime, FADE_TYPE fadeType, SoundInstanceID instanceID,
                                const std::string& tag, Ref<SceneObject> targetTransform) {
    if (soundType == SOUND_TYPE::NONE) {
        return nullptr;
    }
    Clip clip = isSoundOnce ? FirstOf(GetPlaySoundClass(soundType)) : nullptr;
    if (!clip) {
        clip = CreateSoundClass(AUDIO_TYPE::sound, soundType, {}, {}, targetTransform, isLoop, delay, tag,
                                instanceID);
        if (!clip) {
            return nullptr;
        }
        clip->Play();
    }
    clip->VolumeFade(fadeType, fadeTime, false);
    return clip;
}

// Plays if no clip of this type is listed, or if at least one began long enough ago. With a time
// of 2, a clip begun at 7 makes it due at 10, since 3 >= 2, even if another began at 9.5. A
// negative begin time never counts, so a lone clip with one holds the sound back.
Clip AudioController::PlaySoundAfterTime(SOUND_TYPE soundType, float time) {
    const Clips listed = GetPlaySoundClass(soundType);
    const bool isDue =
        listed.empty() || std::ranges::any_of(listed, [&](const Clip& clip) {
            return clip->TimePlayBegin() >= 0 && Time::RealSinceStart() - clip->TimePlayBegin() >= time;
        });
    return isDue ? PlaySound(soundType) : nullptr;
}

void AudioController::StopSound(SOUND_TYPE type, float fadeTime) { Stop(GetPlaySoundClass(type), fadeTime); }

// The id is compared exactly: SoundInstanceID::none stops just the clips carrying that id, while
// the overload without an id stops them all.
void AudioController::StopSound(SOUND_TYPE type, float fadeTime, SoundInstanceID instanceID) {
    Stop(GetPlaySoundClass(type, instanceID), fadeTime);
}

// True from the moment a clip is listed, which happens at creation, so one still waiting out its
// delay counts too.
bool AudioController::IsSoundPlay(SOUND_TYPE type, SoundInstanceID instanceID) const {
    return !GetPlaySoundClass(type, instanceID).empty();
}

// Here none stands for all clips of the type, unlike in StopSound and IsSoundPlay, where it is
// matched like any other id.
void AudioController::SetSoundVolume(SOUND_TYPE type, const std::string& key, float val,
                                     SoundInstanceID instanceID) {
    const bool isForAll = instanceID == SoundInstanceID::none;
    SetVolume(isForAll ? GetPlaySoundClass(type) : GetPlaySoundClass(type, instanceID), key, val);
}

// Music

void AudioController::PlayMusic(MUSIC_TYPE type) { PlayMusic(type, ScreenFadeTime()); }

void AudioController::PlayMusicOnce(MUSIC_TYPE type) { PlayMusic(type, ScreenFadeTime(), true); }

// Music is created as a loop, and other music is left running, so a change of tune needs its own
// StopMusic. Without isMusicOnce a second clip of the same music can run beside the first; with
// it, a listed one is kept and merely faded in.
void AudioController::PlayMusic(MUSIC_TYPE type, float fadeTime, bool isMusicOnce) {
    if (type == MUSIC_TYPE::NONE) {
        return;
    }
    Clip clip = isMusicOnce ? FirstOf(GetPlaySoundClass(type)) : nullptr;
    if (!clip) {
        clip = CreateSoundClass(AUDIO_TYPE::music, {}, {}, type, nullptr, true, 0, {}, {});
        if (!clip) {
            return;
        }
        // The fade coefficient has to be 0 before Play, or the music could be heard at full volume
        // before its fade-in takes hold.
        SetVolume({clip}, PlaySoundClass::kFadeKey, 0);
        clip->Play();
    }
    clip->VolumeFade(FADE_TYPE::fadeIn, fadeTime, false);
}

void AudioController::StopMusic(MUSIC_TYPE type) { StopMusic(type, ScreenFadeTime()); }

void AudioController::StopMusic(MUSIC_TYPE type, float fadeTime) { Stop(GetPlaySoundClass(type), fadeTime); }

void AudioController::SetMusicVolume(MUSIC_TYPE type, const std::string& key, float val) {
    SetVolume(GetPlaySoundClass(type), key, val);
}

// Clips of any kind

void AudioController::FadeAll(FADE_TYPE fadeType, float time) { Fade(List_PlaySound(), fadeType, time); }

void AudioController::FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
    Fade(GetPlaySoundClass(audioType), fadeType, time);
}

void AudioController::FadeByTag(FADE_TYPE fadeType, float time, const std::string& tag) {
    Fade(WithTag(list_PlaySound, tag), fadeType, time);
}

void AudioController::StopAll() {
    const std::scoped_lock lock(_lock);
    StopAll(0);
}

void AudioController::StopAll(float time) { Stop(List_PlaySound(), time); }

void AudioController::StopByTag(float time, const std::string& tag) {
    Stop(WithTag(list_PlaySound, tag), time);
}

void AudioController::StopByInstanceID(SoundInstanceID instanceID, float time) {
    Stop(GetPlaySoundClass(instanceID), time);
}

// A copy without empty references; none as the kind accepts every kind.
Clips AudioController::List_PlaySound() const { return GetPlaySoundClass(AUDIO_TYPE::none); }

Clips AudioController::GetPlaySoundClass(SoundInstanceID instanceID) const {
    return WithInstanceID(list_PlaySound, instanceID);
}

Clips AudioController::GetPlaySoundClass(MUSIC_TYPE musicType) const {
    return GetPlaySoundClass(AUDIO_TYPE::music, {}, {}, musicType);
}

Clips AudioController::GetPlaySoundClass(SOUND_TYPE soundType) const {
    return GetPlaySoundClass(AUDIO_TYPE::sound, soundType);
}

Clips AudioController::GetPlaySoundClass(SOUND_TYPE soundType, SoundInstanceID instanceID) const {
    return WithInstanceID(GetPlaySoundClass(soundType), instanceID);
}

// A clip has to pass all the conditions. Asking for one music id, for example, first demands the
// kind music, so effects drop out whatever their ids are.
Clips AudioController::GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                                         MUSIC_TYPE musicType) const {
    return Where(list_PlaySound, [&](const PlaySoundClass& clip) {
        return (audioType == AUDIO_TYPE::none || audioType == clip.selfAudioType) &&
               Matches(soundType, clip.selfSoundType) && Matches(voiceType, clip.selfVoiceType) &&
               Matches(musicType, clip.selfMusicType);
    });
}

// A clip's birth and end

Clip AudioController::CreateSoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                                       MUSIC_TYPE musicType, Ref<SceneObject> target, bool isLoop,
                                       float delay, const std::string& tag, SoundInstanceID instanceID) {
    // Nothing has been added to the object yet, so there is nothing to undo; callers have to
    // expect null.
    if (*isAudioControllerLock) {
        return nullptr;
    }
    AudioClipPtr audioClip = AudioClipCollector::instance->GetAudioClip(audioType, soundType, musicType);
    // A missing clip is logged but does not end the creation: the caller still gets a
    // PlaySoundClass, not null.
    if (!audioClip) {
        Log::Error("Sound not found");
    }

    const Clip clip = Object().Add<PlaySoundClass>();
    clip->SetAudioPath(std::move(audioClip), Object().Add<AudioSource>(), isLoop);
    clip->SetPlayDelay(delay, true);
    clip->SetParent(this);
    clip->instanceID = instanceID;
    clip->instanceTag = tag;
    clip->targetTransform = target;
    // The kind has to be set before ApplySwitch, which chooses the coefficient by it. The ids are
    // what the searches in GetPlaySoundClass compare later.
    clip->selfAudioType = audioType;
    clip->selfSoundType = soundType;
    clip->selfVoiceType = voiceType;
    clip->selfMusicType = musicType;
    // Both before it starts: a muted clip never sounds, and one that cannot play leaves the list at once.
    ApplySwitch(*clip);
    list_PlaySound.push_back(clip);
    return clip;
}

// Undoes CreateSoundClass: the source, the list entry and the component all go. Every clip brings
// its own pair of components, so they would pile up on this object if either stayed.
void AudioController::OnPlaySoundClass_PlayComplete(const Clip& psc) {
    AddAudioSource(psc->GetAudioSource());
    {
        // Held for the erase alone, and released before the component is removed.
        const std::scoped_lock lock(_lock);
        std::erase(list_PlaySound, psc);
    }
    psc->RemoveFromObject();
}

// Takes the source off its object; a null one is passed over.
void AudioController::AddAudioSource(const Ref<AudioSource>& source) {
    if (source) {
        source->RemoveFromObject();
    }
}

}  // namespace kibu
