/*
 * Plays effects and music through the scene's audio controller and checks what is listed, how loud
 * it is and which clips really started. Volumes and positions are read from the clips' audio
 * sources, while the starts come from the fixture's `sounds`. Time passes only when a test runs
 * frames, so fades are compared with the fraction of their length that has been run. A Clip handle
 * turns false once its sound is gone, which several tests use as proof of removal.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "framework/game_scene_test.h"
#include "framework/sound/audio_clip_collector.h"
#include "framework/sound/audio_controller.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

using enum SOUND_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;
using Clip = AudioController::Clip;
using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
using FADE_TYPE = PlaySoundClass::FADE_TYPE;

float Volume(const Clip& clip) { return clip->GetAudioSource()->Volume(); }

class AudioTest : public GameSceneTest {
protected:
    // Starts the tune without a fade, so that its volume can be read at once, and fetches the
    // handle from the list of that type.
    Clip StartMusic(MUSIC_TYPE type) {
        audio.PlayMusic(type, 0);
        return audio.GetPlaySoundClass(type).at(0);
    }

    AudioController& audio = *AudioController::instance;
};

TEST_F(AudioTest, EveryIdAndVariantHasItsFileAndEveryFileItsId) {
    constexpr int kDraws = 100;
    std::set<std::string> paths;
    for (const EnumEntry& id : EnumMembers(SOUND_TYPE{})) {
        // The path is drawn anew on each call, so an id with several variants needs many draws
        // before all of them are in the set. NONE and ALL stand for no clip of their own and are
        // skipped.
        for (int i = 0; i < kDraws && id.name != "NONE" && id.name != "ALL"; ++i) {
            paths.insert(AudioClipCollector::GetPath(AUDIO_TYPE::sound, SOUND_TYPE{id.value}));
        }
    }
    for (const EnumEntry& id : EnumMembers(MUSIC_TYPE{})) {
        if (id.name != "NONE" && id.name != "ALL") {
            paths.insert(AudioClipCollector::GetPath(AUDIO_TYPE::music, NONE, MUSIC_TYPE{id.value}));
        }
    }

    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::PathOf("Sounds"))) {
        if (entry.is_regular_file()) {
            // Made relative to the assets folder and stripped of its extension, a file's path has
            // the form GetPath returns, such as "Sounds/Effects/all_scenes/click_0".
            const std::string name =
                entry.path().lexically_relative(options.assetsFolder).replace_extension();
            // erase returns 0 for a file that no id produced. What it removes is matched, so the
            // set ends up holding just the paths that lack a file.
            EXPECT_EQ(paths.erase(name), 1u) << "no id plays " << name;
        }
    }
    EXPECT_THAT(paths, IsEmpty()) << "these have no file";
}

TEST_F(AudioTest, EffectsOverlapUnlessAskedOnceAndLeaveNothingBehind) {
    // Counted before anything plays, to show later that finished effects took their components
    // with them.
    const std::size_t components = audio.Object().Components().size();
    const Clip first = audio.PlaySound(common_click);
    EXPECT_NE(audio.PlaySound(common_click), first);
    EXPECT_EQ(audio.PlaySoundOnce(common_click), first);
    EXPECT_FALSE(audio.PlaySound(NONE));
    EXPECT_THAT(sounds,
                ElementsAre("Sounds/Effects/all_scenes/click_0", "Sounds/Effects/all_scenes/click_0"));

    // A little longer than the clip, so that both overlapping clicks have run out.
    Run(first->GetAudioSource()->clip->Length() + 0.1f);
    EXPECT_FALSE(first || audio.IsSoundPlay(ALL));
    EXPECT_EQ(audio.Object().Components().size(), components);
}

TEST_F(AudioTest, ADelayRunsInScaledTimeAndAFadeInRealTimeAfterIt) {
    const Clip clip = audio.PlaySoundLoop(bathroom_shower, 2, 1.5f);
    Time::SetScale(0);
    Run(3);
    // -1 means not yet started: three real seconds at scale 0 use up none of the delay.
    EXPECT_EQ(clip->TimePlayBegin(), -1);

    Time::SetScale(1);
    // Passes the 1.5 second delay and leaves about 0.05 seconds of fade. The 0.95 run below at
    // scale 0 brings that to 1 of 2 seconds, hence the volume of 0.5.
    Run(1.55f);
    EXPECT_GT(clip->TimePlayBegin(), 0);
    Time::SetScale(0);
    Run(0.95f);
    EXPECT_NEAR(Volume(clip), 0.5, 0.03);
    Run(30);
    EXPECT_EQ(Volume(clip), 1);
}

TEST_F(AudioTest, StopsAndFadesReachOnlyWhatTheyName) {
    constexpr SoundInstanceID kTractor{7};
    const Clip music = StartMusic(MUSIC_TYPE::menu);
    const Clip plain = audio.PlaySoundLoop(Game3_TractorMove, 0);
    const Clip numbered = audio.PlaySoundLoop(Game3_TractorMove, 0, kTractor);
    const Clip tagged = audio.PlaySoundLoop(bathroom_shower, 0, "water");

    // The id narrows the change to one of two clips of the same type, so `plain` has to stay at 1.
    audio.SetSoundVolume(Game3_TractorMove, "distance", 0.5f, kTractor);
    audio.FadeByTag(FADE_TYPE::fadeOut, 0, "water");
    EXPECT_THAT((std::array{Volume(music), Volume(plain), Volume(numbered), Volume(tagged)}),
                ElementsAre(1, 1, 0.5f, 0));

    audio.StopSound(Game3_TractorMove, 0, kTractor);
    audio.StopByTag(0, "water");
    EXPECT_THAT(audio.List_PlaySound(), ElementsAre(music, plain));

    // This ALL belongs to SOUND_TYPE, so the tune is left playing. After 0.4 of 0.8 seconds the
    // effect is at half volume, and after 0.85 it is gone.
    audio.StopSound(ALL, 0.8f);
    Run(0.4f);
    EXPECT_NEAR(Volume(plain), 0.5, 0.03);
    Run(0.45f);
    EXPECT_THAT(audio.List_PlaySound(), ElementsAre(music));
}

TEST_F(AudioTest, StopAllRemovesAtOnceAllButWhatHasNotStarted) {
    StartMusic(MUSIC_TYPE::menu);
    audio.PlaySound(common_click);
    const Clip delayed = audio.PlaySoundLoop(bathroom_shower, 0, 0.5f);
    audio.PlaySound(common_result);
    audio.StopAll();
    EXPECT_THAT(audio.List_PlaySound(), ElementsAre(delayed));
    // The delay is over by now. A loop does not end by itself, so an empty list shows that the
    // stop reached this clip too.
    Run(0.6f);
    EXPECT_THAT(audio.List_PlaySound(), IsEmpty());
}

TEST_F(AudioTest, TunesCrossFadeAndAFadingOneCanBeTakenBack) {
    const Clip old = StartMusic(MUSIC_TYPE::menu);
    audio.StopMusic(MUSIC_TYPE::ALL);
    audio.PlayMusicOnce(MUSIC_TYPE::bedroom);
    Run(0.2f);
    // A quarter of the way after 0.2 seconds: the default fade takes 0.8, and both tunes follow it
    // in opposite directions.
    EXPECT_NEAR(Volume(old), 0.75, 0.03);
    EXPECT_NEAR(Volume(audio.GetPlaySoundClass(MUSIC_TYPE::bedroom).at(0)), 0.25, 0.03);

    audio.PlayMusicOnce(MUSIC_TYPE::menu);
    Run(1);
    EXPECT_EQ(Volume(old), 1);
    // Two starts, menu and bedroom: the second request for menu turned the fading clip round
    // instead of starting another.
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(AudioTest, APauseMutesAndItsEndReadsTheSwitchesAgain) {
    const Clip music = StartMusic(MUSIC_TYPE::menu);
    const Clip effect = audio.PlaySoundLoop(bathroom_shower, 0);
    audio.SetPauseOn();
    // Volumes are not negative, so a sum of 0 means that each one is 0, including the click
    // started during the pause.
    EXPECT_EQ(Volume(music) + Volume(effect) + Volume(audio.PlaySound(common_click)), 0);

    kit.SetMusic(false);
    audio.SetPauseOff();
    EXPECT_EQ(Volume(music), 0);
    EXPECT_EQ(Volume(effect), 1);
    EXPECT_EQ(Volume(StartMusic(MUSIC_TYPE::bedroom)), 0);
}

TEST_F(AudioTest, AMutedEffectIsSilentFromItsFirstMoment) {
    kit.SetSound(false);
    audio.UpdateChange();
    // Tells a clip that never started, which would leave -1, from one that started silent. The
    // volume is taken inside the start event, since a later reading would miss a loud first
    // moment.
    float volumeAtStart = -1;
    AudioSource::AnyStarted().Add(
        {&audio, [&](const std::string&) { volumeAtStart = Volume(audio.List_PlaySound().at(0)); }});
    audio.PlaySound(common_click);
    EXPECT_EQ(volumeAtStart, 0);
}

TEST_F(AudioTest, RegainedFocusResumesInPlaceAndStartsNothing) {
    const Clip music = StartMusic(MUSIC_TYPE::menu);
    audio.PlaySound(common_click, 10);
    Run(1);
    music->SetPause(true);
    engine->SetFocused(false);
    Run(1);
    engine->SetFocused(true);
    Run(1);
    // One second before the focus was lost and one after it came back. The second in between does
    // not count, and a restart would have given 1.
    EXPECT_NEAR(music->GetAudioSource()->Position(), 2, 0.05);
    EXPECT_THAT(sounds, ElementsAre("Sounds/Music/menu"));
}

TEST_F(AudioTest, AClipThatCannotPlayIsReportedAndNeverStaysListed) {
    const Clip clip = audio.PlaySoundLoop(ALL, 0.5f);
    audio.PlayMusic(MUSIC_TYPE::ALL);
    EXPECT_THAT(audio.List_PlaySound(), IsEmpty());
    EXPECT_TRUE(log.Contains("Not found = Sounds/Effects/ALL") && log.Contains("Sound not found"));
    // The list is already empty, but the handle is checked only after a frame has passed.
    Step();
    EXPECT_FALSE(clip);
}

TEST_F(AudioTest, AnEffectCanBeHeldBackUntilTheLastHasRunForAWhile) {
    audio.PlaySoundLoop(bathroom_shower, 0);
    // Refused because the running one has only just begun. At 0.6 seconds it is past the 0.5 asked
    // for, though still playing.
    EXPECT_FALSE(audio.PlaySoundAfterTime(bathroom_shower, 0.5f));
    Run(0.6f);
    EXPECT_TRUE(audio.PlaySoundAfterTime(bathroom_shower, 0.5f));
}

TEST_F(AudioTest, VariantsVaryUnlessTheCollectorKeepsThem) {
    const auto variantsHeard = [] {
        std::set<std::string> names;
        for (int i = 0; i < 100; ++i) {
            // `instance` is read anew on each draw, so the collectors made below are the ones
            // asked. With five equally likely variants, 100 draws miss one about once in a billion
            // runs.
            names.insert(AudioClipCollector::instance->GetAudioClip(Game7_Cat_Meow)->Name());
        }
        return names.size();
    };
    EXPECT_EQ(variantsHeard(), 5u);
    Make(R"({"name": "Thing", "AudioClipCollector": {"isCollectLoadingSound": true}})");
    EXPECT_EQ(variantsHeard(), 1u);
    Make(R"({"name": "Thing", "AudioClipCollector": {"isLoadSoundFromAwake": true}})");
    EXPECT_EQ(variantsHeard(), 1u);
}

}  // namespace
}  // namespace kibu
