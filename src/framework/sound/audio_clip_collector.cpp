/*
 * Turns a sound or music id into a clip by building its path and looking that up among the assets.
 * An effect is first sought in list_AudioClipStruct; on a miss it is loaded, and joins the list
 * only if isCollectLoadingSound is set. Music bypasses the list. LoadAll fills the list ahead of
 * use, from OnCreate when isLoadSoundFromAwake is set. A clip that is not found is logged and
 * comes back as null.
 */
#include "framework/sound/audio_clip_collector.h"

#include <algorithm>

#include "platform/base/log.h"

namespace kibu {

static const ComponentType<AudioClipCollector> kAudioClipCollector{"AudioClipCollector"};

void AudioClipCollector::Describe(Fields& f) {
    f("isLoadSoundFromAwake", isLoadSoundFromAwake)("isCollectLoadingSound", isCollectLoadingSound);
}

void AudioClipCollector::OnCreate() {
    instance = this;
    if (isLoadSoundFromAwake) {
        LoadAll();
    }
}

// Voices and none get null here without a log line, as only effects and music have a lookup.
AudioClipPtr AudioClipCollector::GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType,
                                              MUSIC_TYPE musicType) {
    if (audioType == AUDIO_TYPE::sound) {
        return GetAudioClip(soundType);
    }
    return audioType == AUDIO_TYPE::music ? GetAudioClip(musicType) : nullptr;
}

AudioClipPtr AudioClipCollector::GetAudioClip(SOUND_TYPE soundType) {
    if (const AudioClipCollector_Struct* kept = FindStruct(soundType)) {
        return kept->audioClip;
    }
    const auto entry = CreateStruct(soundType);
    if (!entry) {
        return nullptr;
    }
    // When not kept, the effect is looked up afresh on the next request, and its path is asked for
    // again.
    if (isCollectLoadingSound) {
        list_AudioClipStruct.push_back(*entry);
    }
    return entry->audioClip;
}

AudioClipPtr AudioClipCollector::GetAudioClip(MUSIC_TYPE musicType) {
    return LoadClip(AUDIO_TYPE::music, SOUND_TYPE::NONE, musicType);
}

// Appends without checking for entries already there; FindStruct returns the first match, so an
// earlier entry wins over a later one. Ids whose clip is missing are skipped.
void AudioClipCollector::LoadAll() {
    for (const EnumEntry& member : EnumMembers(SOUND_TYPE{})) {
        if (auto entry = CreateStruct(static_cast<SOUND_TYPE>(member.value))) {
            list_AudioClipStruct.push_back(std::move(*entry));
        }
    }
}

std::string AudioClipCollector::GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                        VOICE_TYPE voiceType) {
    switch (audioType) {
        case AUDIO_TYPE::sound: return "Sounds/Effects/" + SoundDefines::GetSoundStrByType(soundType);
        case AUDIO_TYPE::music: return "Sounds/Music/" + MusicDefine::GetMusicStrByType(musicType);
        case AUDIO_TYPE::voice: return "Sounds/Voice/" + VoiceDefines::GetVoiceStrByType(voiceType);
        case AUDIO_TYPE::none: break;
    }
    return "Sounds//";
}

AudioClipPtr AudioClipCollector::LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                          VOICE_TYPE voiceType) {
    const std::string path = GetPath(audioType, soundType, musicType, voiceType);
    AudioClipPtr clip = AudioClip::Find(path);
    if (!clip) {
        Log::Error("Not found = " + path);
    }
    return clip;
}

// The pointer goes into the vector, so it holds only until the list next grows.
const AudioClipCollector_Struct* AudioClipCollector::FindStruct(SOUND_TYPE soundType) const {
    const auto found =
        std::ranges::find(list_AudioClipStruct, soundType, &AudioClipCollector_Struct::soundType);
    return found != list_AudioClipStruct.end() ? &*found : nullptr;
}

std::optional<AudioClipCollector_Struct> AudioClipCollector::CreateStruct(SOUND_TYPE soundType) {
    AudioClipPtr clip = LoadClip(AUDIO_TYPE::sound, soundType);
    if (!clip) {
        return std::nullopt;
    }
    return AudioClipCollector_Struct{soundType, GetPath(AUDIO_TYPE::sound, soundType), std::move(clip)};
}

}  // namespace kibu
