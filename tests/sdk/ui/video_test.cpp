// The kit's video player, and the loading interlude that uses it.
#include "sdk/ui/video_motor.h"
#include "sdk/ui/view_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shows videos on a renderer that belongs to the test and collects the callbacks in `events`. The
// banner records when it is paused and resumed, which tells whether the interlude gives the screen
// back.
class Videos : public ViewTest {
protected:
    static constexpr Vec2 kBox{1.2f, 0.9f};

    void SetUp() override {
        // The kit must be running before the page with the renderer is made.
        ViewTest::SetUp();
        target = Make(R"({"name": "Page", "layer": "kit", "VideoRenderer": {}})")->Get<VideoRenderer>();
    }

    static IVideoMotor& Motor() { return *IVideoMotor::_this; }
    DL_OnDone Note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    void ShowTrailer(const std::string& path) {
        // The life of the target names the owner of the video. The path is part of both notes, so
        // `events` tells which video was heard.
        Motor().Show(target.GetLife(), target, kBox, "Page", "ad7", false, path, EAdUnitType::_GAME_LIST,
                     Note("ok " + path), Note("error " + path));
    }
    Vec2 Size() const { return target->Object().LocalScale(); }

    void ShowLoading(DL_OnDoneOnDone onReDirect) {
        // The banner has to be registered first, or its pauses during the interlude would not be
        // recorded.
        IViewsParent::_this->SetViewSmall(&banner);
        Main().ShowLoading(Note("before"), Note("after"), std::move(onReDirect), Note("closed"));
    }
    static float Arc() { return Part("ViewInterLoading/Clip").Get<Renderer>()->material._Arc2; }

    Ref<VideoRenderer> target;
    SmallView banner{0};
    std::vector<std::string> events;
};

TEST_F(Videos, ATrailerIsFittedOncePreparedAndStaysMuted) {
    ShowTrailer("bunny.mp4");
    // Too early to have an effect: until the video is prepared its size stays zero and the loader
    // is visible.
    Motor().SetOrientation(target.GetLife(), kBox);
    EXPECT_EQ(Size(), Vec2(0));
    EXPECT_TRUE(IsShown("VideoMotor/Loader"));
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("ok bunny.mp4"));
    EXPECT_FALSE(IsShown("VideoMotor/Loader"));
    EXPECT_TRUE(Part("VideoMotor").Get<VideoPlayer>()->IsPlaying());
    // The picture is 16:9. On the wide screen its height fills the box, 0.9, and its width of 0.9
    // * 16 / 9 = 1.6 exceeds the box.
    EXPECT_LT(Distance(Size(), {1.6f, 0.9f}), 1e-4f);

    Turn(720, 1280);
    Motor().SetOrientation(banner.GetLife(), kBox);
    EXPECT_FLOAT_EQ(Size().y, 0.9f) << "only its owner refits it";
    Motor().SetOrientation(target.GetLife(), kBox);
    // On the tall screen the width of 1.2 decides, which gives a height of 1.2 * 9 / 16 = 0.675.
    EXPECT_LT(Distance(Size(), {1.2f, 0.675f}), 1e-4f);

    // Set on the first video and looked at on the second, so the setting has to outlast Hide.
    Motor().SetAudioMute();
    Motor().Hide();
    ShowTrailer("whale.mp4");
    Run(0.5f);
    EXPECT_TRUE(IsShown("ButVideoSound"));
    EXPECT_EQ(Part("ButVideoSound").Get<SpriteRenderer>()->sprite->GetTexture(),
              Texture::Find("Kibu/Views/Common/badges/speakerOff"));
}

TEST_F(Videos, AFailureIsReportedAsOne) {
    ShowTrailer("");
    // Follows at once, yet the error of the empty path is still heard. A video replaced while
    // loading, in contrast, stays silent.
    ShowTrailer("missing.mp4");
    Run(1);
    EXPECT_THAT(events, ElementsAre("error ", "error missing.mp4"));
    EXPECT_FALSE(IsShown("VideoMotor"));
    EXPECT_THAT(Sent("/ETLoadFailed", "ErrorType"), ElementsAre("103", "103"));
    EXPECT_THAT(Sent("/ETAdLoaded", "KibuAdId"), IsEmpty());
    EXPECT_THAT(Sent("/report", "Report"), ElementsAre("_GAME_OFFERS__GAME_LIST: _urlVideo.Length == 0 == ",
                                                       HasSubstr("/videos/missing.mp4")));
    EXPECT_THAT(Sent("/report", "Details"),
                testing::Each(testing::AllOf(testing::StartsWith("U_SDK: VideoMotor_"),
                                             HasSubstr(": OnLoadVideo: ???"))));
}

TEST_F(Videos, AHiddenOrReplacedVideoIsNotHeardOfAgain) {
    ShowTrailer("missing.mp4");
    // Hidden before its failure arrives, so neither the caller nor the statistics may learn of it.
    Motor().Hide();
    Run(0.5f);
    ShowTrailer("bunny.mp4");
    Step();
    // Replaces a video that has had one frame to load; only the later one may report.
    ShowTrailer("whale.mp4");
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("ok whale.mp4"));
    EXPECT_THAT(Sent("/ETLoadFailed", "ErrorType"), IsEmpty());
}

TEST_F(Videos, TheInterludeSweepsInAndFinishes) {
    // With no redirect the sweep runs through: about half the circle at 0.7 seconds, and finished
    // by 1.4.
    ShowLoading(nullptr);
    Run(0.7f);
    EXPECT_TRUE(IsShown("ViewInterLoading/Clip"));
    EXPECT_FALSE(IsShown("ButVideoSound"));
    EXPECT_NEAR(Arc(), 180, 15);
    Run(0.7f);
    EXPECT_THAT(events, ElementsAre("before", "after", "closed"));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false));
    EXPECT_FALSE(IsShown("ViewInterLoading"));
}

TEST_F(Videos, TheInterludeHidesWhileItsCallerWorks) {
    // Keeps the continuation, so the test decides how long the caller works.
    DL_OnDone goOn;
    ShowLoading([&](DL_OnDone continuation) { goOn = std::move(continuation); });
    // Much longer than a complete sweep, so the interlude is waiting for the caller and not for
    // time to pass.
    Run(3);
    EXPECT_FALSE(IsShown("ViewInterLoading"));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false)) << "the banner is back while the caller works";
    goOn();
    Run(1);
    EXPECT_TRUE(IsShown("ViewInterLoading"));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false, true)) << "and out of the way of the second sweep";
    EXPECT_NEAR(Arc(), 265, 15);
    // "after" belongs to the end of the second sweep, so it is still missing here.
    EXPECT_THAT(events, ElementsAre("before"));
    Run(0.5f);
    EXPECT_THAT(events, ElementsAre("before", "after", "closed"));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false, true, false));
}

TEST_F(Videos, ClosingTheInterludeEarlyResumesTheBannerAndCancelsTheRest) {
    ShowLoading(nullptr);
    Run(0.5f);
    Views().CloseEarly();
    // Longer than the whole interlude takes, so a callback that was still pending would have come
    // by now.
    Run(2);
    EXPECT_THAT(events, ElementsAre("before"));
    EXPECT_THAT(banner.pauses, ElementsAre(true, false));
    EXPECT_FALSE(IsShown("ViewInterLoading"));
}

}  // namespace
}  // namespace kibu
