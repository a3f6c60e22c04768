/*
 * Follows sounds from their sources to the device, at three depths. With no device the sources
 * must still keep time; a recording backend shows what is handed over when a device opens late;
 * and SDL's dummy driver lets the tests measure the mixed samples. Sources follow the frames the
 * tests run, whereas the mixer works in real time on its own thread, so those tests wait for
 * buffers.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/audio/late_audio.h"
#include "platform/backends/sdl_audio.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

constexpr const char* kEffect = "Sounds/Effects/bath/shower";
constexpr const char* kTune = "Sounds/Music/menu";
constexpr const char* kOtherTune = "Sounds/Music/bedroom";

class AudioTest : public EngineTest {
protected:
    static Ref<AudioSource> Playing(const char* clip, bool isLoop = false, float volume = 1) {
        // Loop and volume are set before Play because the backend receives both as arguments when
        // the sound starts.
        const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
        source->clip = AudioClip::Find(clip);
        source->isLoop = isLoop;
        source->SetVolume(volume);
        source->Play();
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceClipsStillLastTheirRealLength) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    Provide(OpenSdlAudio());
    EXPECT_TRUE(log.Contains("no sound device"));
    EXPECT_FALSE(Playing("Sounds/none")->IsPlaying());

    // Sounds must keep running at a time scale of 0, so stopping the game's time does not stretch
    // them.
    Time::SetScale(0);
    const Ref<AudioSource> once = Playing(kEffect, false, 0);
    const Ref<AudioSource> loop = Playing(kEffect, true);
    EXPECT_TRUE(once->IsPlaying());
    const float length = once->clip->Length();
    ASSERT_GT(length, 0.5f);

    Run(length - 0.1f);
    EXPECT_TRUE(once->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    // The frames run add up to the clip's length plus 0.1 s, so the loop has wrapped round and
    // stands at 0.1.
    EXPECT_NEAR(loop->Position(), 0.1f, 2 * kFrame);

    loop->Object().SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioTest, APauseNeverLooksLikeTheEnd) {
    const Ref<AudioSource> source = Playing(kEffect);
    Run(0.2f);
    source->Pause();
    Run(source->clip->Length());
    source->Resume();
    engine->SetPaused(true);
    // Time that passes while the app is paused must not count: 0.2 s before the pauses and 0.1 s
    // after them make 0.3.
    clock->Advance(600);
    engine->SetPaused(false);
    Run(0.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.3f, kFrame);
}

/// A device that tells what it was asked to play.
struct Recorder final : AudioBackend {
    struct Played {
        std::string clip;
        bool isLoop;
        float volume;
        float from;
        bool isPaused = false;
    };
    // Writes later changes into the record of its sound, so it must not outlive the Recorder that
    // holds it.
    struct Line final : Voice {
        explicit Line(Played& played) : played(played) {}
        void SetVolume(float volume) override { played.volume = volume; }
        void SetPaused(bool isPaused) override { played.isPaused = isPaused; }
        Played& played;
    };

    std::unique_ptr<Voice> Play(const AudioClip& clip, bool isLoop, float volume, float from) override {
        return std::make_unique<Line>(played.emplace_back(Played{clip.Name(), isLoop, volume, from}));
    }

    // A deque, because adding to its end leaves references to earlier elements valid; the lines
    // and the tests hold such references.
    std::deque<Played> played;
};

TEST_F(AudioTest, WhatPlaysBeforeTheDeviceIsOpenGoesOnInItFromWhereItHasGot) {
    const auto device = std::make_shared<Recorder>();
    bool isOpen = false;
    // An empty optional means that the device is not open yet. The function is asked again as
    // frames run, so setting isOpen is enough to let the device in.
    Provide<AudioBackend>(LateAudio::Make([&]() -> std::optional<std::shared_ptr<AudioBackend>> {
        return isOpen ? std::optional(device) : std::nullopt;
    }));
    const Ref<AudioSource> loop = Playing(kTune, true, 0.5f);
    const Ref<AudioSource> paused = Playing(kOtherTune);
    const Ref<AudioSource> ended = Playing(kEffect);
    const Ref<AudioSource> stopped = Playing(kOtherTune);
    const float effect = ended->clip->Length();
    Run(0.3f);
    paused->Pause();
    stopped->Stop();
    Run(effect);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FALSE(ended->IsPlaying());
    EXPECT_TRUE(device->played.empty());

    isOpen = true;
    Run(kFrame);
    ASSERT_EQ(device->played.size(), 2u) << "neither the ended nor the stopped one is heard";
    const Recorder::Played& tune = device->played[0];
    EXPECT_EQ(tune.clip, kTune);
    EXPECT_TRUE(tune.isLoop);
    EXPECT_FLOAT_EQ(tune.volume, 0.5f);
    // The loop has played for 0.3 s plus the effect's length, wrapped at the tune's own length.
    // The paused tune stopped counting at 0.3 s.
    EXPECT_NEAR(tune.from, std::fmod(0.3f + effect, loop->clip->Length()), 2 * kFrame);
    EXPECT_EQ(device->played[1].clip, kOtherTune);
    EXPECT_NEAR(device->played[1].from, 0.3f, 2 * kFrame);
    EXPECT_TRUE(device->played[1].isPaused);

    loop->SetVolume(1);
    paused->Resume();
    EXPECT_FLOAT_EQ(tune.volume, 1);
    EXPECT_FALSE(device->played[1].isPaused);
    EXPECT_TRUE(loop->IsPlaying());
    Playing(kEffect);
    EXPECT_EQ(device->played.back().clip, kEffect) << "once it is open, the device plays at once";
}

/// Listens to what the mixer hands to a device that plays nothing.
class MixerTest : public AudioTest {
protected:
    MixerTest() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Provide(OpenSdlAudio());
        Listen();
    }
    // The mixer's thread calls Hear with this object, so the hook must go before the mutex and
    // counters are destroyed.
    ~MixerTest() override { Mix_SetPostMix(nullptr, nullptr); }

    void Listen() { Mix_SetPostMix(&MixerTest::Hear, this); }

    /// The loudest sample in the next few buffers.
    int Peak() {
        constexpr int kBuffers = 6;
        std::unique_lock lock(_mutex);
        _buffers = -1;  // one may be half mixed already
        _peak = 0;
        // Waiting releases the lock so that Hear can get in. The time limit turns a mixer that
        // never calls into a failure instead of a hang.
        EXPECT_TRUE(_heard.wait_for(lock, std::chrono::seconds(20), [&] { return _buffers >= kBuffers; }));
        return _peak;
    }

private:
    static void Hear(void* self, Uint8* bytes, int size) {
        MixerTest& test = *static_cast<MixerTest*>(self);
        const std::span samples(reinterpret_cast<const std::int16_t*>(bytes), size / sizeof(std::int16_t));
        const std::scoped_lock lock(test._mutex);
        // From -1 the first buffer is skipped and brings the count to 0; the next six are measured
        // and bring it to the 6 that Peak waits for.
        if (test._buffers++ >= 0) {
            test._peak = std::max<int>(test._peak, std::ranges::max(samples));
        }
        test._heard.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _heard;
    int _buffers = 0;
    int _peak = 0;
};

TEST_F(MixerTest, TunesAndEffectsSoundTogetherEachAtItsOwnVolume) {
    // All three loop, so none can end during the real-time waits, and they start silent so that
    // one at a time can be heard.
    const std::vector sources{Playing(kTune, true, 0), Playing(kOtherTune, true, 0),
                              Playing(kEffect, true, 0)};
    for (const Ref<AudioSource>& source : sources) {
        EXPECT_EQ(Peak(), 0);
        source->SetVolume(1);
        EXPECT_GT(Peak(), 0) << source->clip->Name();
        source->SetVolume(0);
    }

    sources[0]->SetVolume(1);
    sources[0]->Pause();
    sources[1]->SetVolume(1);
    engine->SetPaused(true);
    EXPECT_EQ(Peak(), 0);
    engine->SetPaused(false);
    EXPECT_GT(Peak(), 0);
    sources[1]->Stop();
    EXPECT_EQ(Peak(), 0) << "the app's return must not resume a paused source";
}

TEST_F(MixerTest, ATuneStartedWhileTheDeviceIsOpeningIsHeardOnceItIsOpen) {
    // Lets go of the device from the constructor first, so that Mix_QuerySpec reports 0 until the
    // new one is open.
    Provide<AudioBackend>(nullptr);
    Provide(OpenSdlAudioInBackground());
    const Ref<AudioSource> tune = Playing(kTune, true);
    const Ref<AudioSource> effect = Playing(kEffect, false, 0);
    // Sleeps in real time for up to 600 times 5 ms, about 3 s, without running frames. The Run
    // that follows gives the sources their frame to be handed over.
    for (int frame = 0; frame < 600 && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Run(kFrame);
    Listen();
    EXPECT_GT(Peak(), 0);
    tune->Stop();
    EXPECT_EQ(Peak(), 0) << "the effect at volume 0 is handed over too";
    effect->SetVolume(1);
    EXPECT_GT(Peak(), 0);
}

TEST_F(MixerTest, QueuedSamplesArePlayedUntilTheyAreDropped) {
    constexpr int kRate = 22050;
    const std::unique_ptr<PcmVoice> voice = AudioBackend::Current().OpenPcm(kRate, 1);
    EXPECT_EQ(Peak(), 0);
    // Twenty seconds of a constant level outlast the measurements, so silence after Clear means
    // the rest was dropped. At volume 0.5 the level of 8000 comes out near 4000.
    voice->Queue(std::vector<std::int16_t>(20 * kRate, 8000));
    voice->SetVolume(0.5f);
    Peak();  // the resampler overshoots at the start
    EXPECT_NEAR(Peak(), 4000, 200);
    voice->Clear();
    EXPECT_EQ(Peak(), 0);
}

}  // namespace
}  // namespace kibu
