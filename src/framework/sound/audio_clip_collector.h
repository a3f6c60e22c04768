// Finds the clip of an id among the assets, and can keep the effects that it has found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/sound/play_sound_class.h"

namespace kibu {

struct AudioClipCollector_Struct {
    SOUND_TYPE soundType = SOUND_TYPE::NONE;
    std::string soundPath;
    AudioClipPtr audioClip;
};

/// A kept effect stays with the variant that was drawn first, so the game scene keeps none.
class AudioClipCollector final : public Component {
public:
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;

    static inline Ref<AudioClipCollector> instance;

    void Describe(Fields& f) override;

    /// Null when there is no such clip.
    AudioClipPtr GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType);
    AudioClipPtr GetAudioClip(SOUND_TYPE soundType);
    static AudioClipPtr GetAudioClip(MUSIC_TYPE musicType);

    /// Keeps every effect.
    void LoadAll();

    static std::string GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType = {},
                               VOICE_TYPE voiceType = {});
    static AudioClipPtr LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType = {},
                                 VOICE_TYPE voiceType = {});

private:
    void OnCreate() override;
    const AudioClipCollector_Struct* FindStruct(SOUND_TYPE soundType) const;
    static std::optional<AudioClipCollector_Struct> CreateStruct(SOUND_TYPE soundType);

    bool isLoadSoundFromAwake = false;
    bool isCollectLoadingSound = false;
    std::vector<AudioClipCollector_Struct> list_AudioClipStruct;
};

}  // namespace kibu
