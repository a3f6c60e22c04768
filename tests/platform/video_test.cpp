// The video player with real files: events, pictures, sound and bad input.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/net/http.h"
#include "platform/storage/assets.h"
#include "platform/video/playback.h"
#include "platform/video/video_player.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kClip = "Kibu/Views/InterLoading/loading.mp4";  // 320 by 320, 3 seconds
constexpr const char* kTrailer = "standins/trailers/bunny.mp4";       // 640 by 360, 12 seconds

// Takes the place of the sound device: it plays nothing but keeps the queued samples and the last
// volume and pause state. The voices it opens write into this one record.
struct Speaker final : AudioBackend {
    struct Line final : PcmVoice {
        explicit Line(Speaker& owner) : speaker(owner) {}
        void SetVolume(float volume) override { speaker.volume = volume; }
        void SetPaused(bool isPaused) override { speaker.isPaused = isPaused; }
        void Queue(std::span<const std::int16_t> more) override {
            speaker.samples.insert(speaker.samples.end(), more.begin(), more.end());
        }
        // A plain reference, so the speaker has to outlive the voices it opened.
        Speaker& speaker;
    };

    std::unique_ptr<PcmVoice> OpenPcm(int, int) override { return std::make_unique<Line>(*this); }
    // The samples of all channels are counted together, hence the second division. The result is
    // the length of the sound queued, which can be ahead of the sound due.
    double Seconds() const {
        return static_cast<double>(samples.size()) / VideoDecoder::kSampleRate / VideoDecoder::kChannels;
    }

    std::vector<std::int16_t> samples;
    float volume = 1;
    bool isPaused = false;
};

class Video : public EngineTest {
protected:
    // The members are initialised before this body runs, so the player already exists when the
    // speaker is provided; preparing has to wait until after that.
    Video() {
        Provide<AudioBackend>(speaker);
        player->prepareCompleted.Add([this] { events.emplace_back("prepared"); });
        player->errorReceived.Add([this](const std::string&) { events.emplace_back("error"); });
    }

    void Prepare(const std::string& url) {
        player->SetUrl(url);
        player->Prepare();
    }

    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    Ref<VideoPlayer> player = Make(R"({"name": "Player", "VideoPlayer": {}})")->Get<VideoPlayer>();
    std::vector<std::string> events;
};

TEST_F(Video, PlaysPausesAndEndsWithItsSoundInStep) {
    Prepare(kClip);
    // Preparing reports nothing from within the call; the event arrives in a later frame.
    EXPECT_THAT(events, IsEmpty());
    Run(0.1f);
    ASSERT_THAT(events, ElementsAre("prepared"));
    EXPECT_EQ(player->Size(), IntVec2(320, 320));

    player->Play();
    Run(1);
    // After 1 second of play 1.5 seconds are queued: the sound is kept half a second ahead of the
    // picture.
    EXPECT_NEAR(speaker->Seconds(), 1.5, 0.05);
    player->Pause();
    Run(1);
    EXPECT_TRUE(speaker->isPaused);
    player->Play();
    // Play was called just before, so it is the inactive object alone that holds the player. The
    // position stays at 1 through this second and the paused one.
    player->Object().SetActive(false);
    Run(1);
    EXPECT_TRUE(speaker->isPaused);
    EXPECT_NEAR(player->Position(), 1, 0.01);

    player->Object().SetActive(true);
    player->SetMuted(true);
    // Becoming active again resumes the sound without another Play.
    EXPECT_FALSE(speaker->isPaused);
    EXPECT_EQ(speaker->volume, 0);
    Run(3);
    EXPECT_FALSE(player->IsPlaying());
    // Muting only turns the volume down: samples go on being queued until the whole 3 seconds are
    // there.
    EXPECT_NEAR(speaker->Seconds(), 3, 0.01);
    // Samples of the right number but all silent would pass the checks on length.
    EXPECT_GT(std::ranges::max(speaker->samples), 1000);
}

TEST_F(Video, ThePictureDependsOnlyOnThePosition) {
    const auto pixelsOf = [](Playback& playback) {
        return playback.Picture().GetTexture()->ToImage().pixels;
    };
    Playback watched(*Assets::Read(kTrailer));
    const std::vector<std::uint8_t> first = pixelsOf(watched);
    for (int frame = 0; frame < 32; ++frame) {
        // 32 steps of 1/32 add up to exactly 1 second, with no rounding, since 1/32 is a power of
        // two.
        watched.Advance(1.0 / 32, true);
        watched.Picture();
    }
    // Without this, a playback stuck at its first picture would pass the comparison below.
    EXPECT_TRUE(pixelsOf(watched) != first);

    // This one is hardly looked at, and has gone round once.
    Playback glanced(*Assets::Read(kTrailer));
    glanced.Advance(2, true);
    glanced.Picture();
    // 2 + 11 = 13 seconds in a clip of 12 leaves the position at 1, the same as in the playback
    // watched frame by frame.
    glanced.Advance(11, true);
    EXPECT_TRUE(pixelsOf(glanced) == pixelsOf(watched));
}

TEST_F(Video, WhatCannotBePlayedGivesOneError) {
    Http::SetOffline(true);
    // Resolves to the clip that the other tests play, so it is the way through ".." that gets
    // refused, not a missing file.
    const std::string outside = std::string("standins/../") + kClip;
    for (const std::string& url : {std::string("missing.mp4"), std::string("standins/catalogue.json"),
                                   outside, std::string("http://127.0.0.1/a.mp4")}) {
        events.clear();
        Prepare(url);
        Run(0.1f);
        // Exactly one event for each source: neither a second error nor a "prepared" beside it.
        EXPECT_THAT(events, ElementsAre("error")) << url;
        EXPECT_FALSE(player->IsPrepared());
    }
}

TEST_F(Video, ADamagedFileIsRefusedOrPlaysOn) {
    std::string bytes = *Assets::Read(kClip);
    EXPECT_THROW(Playback(bytes.substr(0, 100)), std::runtime_error);
    // Overwrites an eighth of the file from its middle on and keeps the length: of 800 bytes,
    // those from 400 to 499. The beginning stays intact, and the constructor has to accept the
    // file.
    std::fill_n(bytes.begin() + std::ssize(bytes) / 2, bytes.size() / 8, '\xff');
    Playback playback(bytes);
    playback.Advance(2.9, true);
    EXPECT_EQ(playback.Picture().GetTexture()->Width(), 320);
}

TEST_F(Video, NoEventComesAfterAStopAndOnlyTheLastSourceAnswers) {
    // Stops once in the very frame of the Prepare and once a frame later, when the preparation may
    // be under way or done but not yet reported.
    for (const int frames : {0, 1}) {
        Prepare(kClip);
        Run(static_cast<float>(frames) * kFrame);
        player->Stop();
        Run(0.1f);
    }
    EXPECT_THAT(events, IsEmpty());

    Prepare(kClip);
    Step();
    Prepare(kTrailer);
    Run(0.1f);
    // A late answer from the first clip would show as a second "prepared"; the size tells which
    // source answered.
    EXPECT_THAT(events, ElementsAre("prepared"));
    EXPECT_EQ(player->Size(), IntVec2(640, 360));
}

}  // namespace
}  // namespace kibu
