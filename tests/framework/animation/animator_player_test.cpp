#include "framework/animation/animator_player.h"

#include <gmock/gmock.h>

#include <map>

#include "framework/animation/animator_cache.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_file.h"
#include "platform/storage/assets.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using LOOP_TYPE = Animator_Player::LOOP_TYPE;

class AnimatorPlayerTest : public EngineTest {
protected:
    AnimatorPlayerTest() {
        skeleton->SetData(std::make_shared<SkeletonData>(ReadSkeleton("puppet", [](std::string_view file) {
            return Assets::ParseJson(R"({"bones": {"root": {}},
                "animations": {"a": {"length": 1}, "b": {"length": 0.5}, "c": {"length": 1}}})",
                                     file);
        })));
        object->Add<AnimationController>();
        player = object->Add<Animator_Player>();
    }

    Callback<> Note(const std::string& mark) {
        return [this, mark] { events += mark + player->PlayAnimName(); };
    }
    static std::string Take(Animator_Anim& playlist, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            names += playlist.GetNext();
        }
        return names;
    }

    Ref<SceneObject> object = SceneObject::Create("Puppet");
    Ref<SkeletonAnimation> skeleton = object->Add<SkeletonAnimation>();
    Ref<Animator_Player> player;
    std::string events;
};

TEST_F(AnimatorPlayerTest, PlaylistOrders) {
    const std::map<LOOP_TYPE, std::string> orders{
        {LOOP_TYPE::none, "abc"}, {LOOP_TYPE::loop, "abcabcabc"}, {LOOP_TYPE::pingpong, "abccbaabc"}};
    for (const auto& [type, order] : orders) {
        Animator_Anim playlist(type, {"a", "b", "c"});
        EXPECT_EQ(Take(playlist, 9), order);
    }
    Animator_Anim empty(LOOP_TYPE::loop, {});
    EXPECT_EQ(empty.GetNext(), "");
}

TEST_F(AnimatorPlayerTest, EveryRandomOrderIsEquallyLikely) {
    Animator_Anim playlist(LOOP_TYPE::random, {"a", "b", "c"});
    std::map<std::string, int> counts;
    for (int pass = 0; pass < 6000; ++pass) {
        ++counts[Take(playlist, 3)];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, 1000, 120) << order;
    }
}

TEST_F(AnimatorPlayerTest, PlaysItsQueueClipByClipUntilStopped) {
    player->Init("c");
    player->Play(Note("<"), Note(">"), {Animator_Anim(0.5f, {"a"}), Animator_Anim(LOOP_TYPE::loop, {"b"})});
    Run(1.3f);
    EXPECT_EQ(skeleton->CurrentAnimation(), "c");
    EXPECT_EQ(events, "");
    Run(0.5f);
    EXPECT_EQ(skeleton->CurrentAnimation(), "a");
    Run(1.5f);
    player->Stop();
    Run(2);
    EXPECT_EQ(events, "<a>a<b>b<b");
    EXPECT_EQ(player->PlayAnim(), nullptr);
}

TEST_F(AnimatorPlayerTest, AFasterClipIsWaitedForLess) {
    Animator_Anim playlist({"a"});
    playlist.SetSpeed(2);
    player->Play(nullptr, Note(">"), {playlist});
    Run(0.45f);
    EXPECT_EQ(events, "");
    Run(0.1f);
    EXPECT_EQ(events, ">a");
}

TEST_F(AnimatorPlayerTest, ACallbackMayPlaySomethingElse) {
    player->Play(nullptr, [this] { player->Play(Note("<"), Note(">"), {"b", "c"}); }, {"a", "a"});
    Run(3);
    EXPECT_EQ(events, "<b>b<c>c");
}

TEST_F(AnimatorPlayerTest, TheCacheSwapsWhatItFindsAndLogsTheRest) {
    const auto baby = Make(
        R"({"name": "Subject", "SkeletonAnimation": {"skeleton": "scenes/front/baby"}, "AnimationController": {},
        "Animator_Cache": {"_path": "scenes/front/baby"}})");
    const auto cache = baby->Get<Animator_Cache>();
    cache->Cache(Note("baby"));
    ASSERT_TRUE(RunUntil([&] { return cache->IsCache(); }));
    const std::string clip = baby->Get<SkeletonAnimation>()->AnimationNames().at(0);
    EXPECT_TRUE(Animator_Cache::GetAnimationClip("scenes/front/baby/" + clip));

    const auto missing = object->Add<Animator_Cache>();
    missing->_path = "nowhere";
    missing->Cache(Note(" puppet"));
    Run(0.2f);
    EXPECT_EQ(events, "baby puppet");
    EXPECT_TRUE(log.Contains("AnimCacheError = nowhere/b"));
}

}  // namespace
}  // namespace kibu
