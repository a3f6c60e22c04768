// The app's way in through the kit's start scene, and its way out.
#include "play/play_test.h"
#include "sdk/root/kibu_preloader.h"

namespace kibu {
namespace {

bool IsInGameScene() { return Engine::Current().SceneIndex() == KibuPreloader::kGameScene; }

TEST_F(PlayTest, TheGameIsReachedWhateverTheServerDoes) {
    options.settings.requestTimeout = 0.1f;
    const std::map<std::string, std::function<void()>> troubles{
        {"refusing", [this] { Server().Stop(); }},
        {"stalling", [this] { Server().Stall(); }},
        {"rubbish", [this] { Server().AnswerRubbish(); }},
    };
    for (const auto& [name, trouble] : troubles) {
        Launch();
        trouble();
        EXPECT_TRUE(WaitUntil(IsInGameScene)) << name;
        Stop();
    }
}

TEST_F(PlayTest, ClosingTheWindowReportsTheSession) {
    Launch();
    ASSERT_TRUE(WaitUntil(IsInGameScene));
    EXPECT_THAT(Server().Requests("/init"), testing::SizeIs(1));
    Forget();
    Stop();
    EXPECT_THAT(Requests(), testing::Contains(testing::EndsWith("/session")));
}

}  // namespace
}  // namespace kibu
