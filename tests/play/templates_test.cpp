/*
 * Loads the scene templates that ship with the app and checks that harmful changes to them are
 * refused. One test loads each name that Templates lists; the other two parse templates that
 * include a shipped one and override part of it. A refusal has two halves: Parse gives a false
 * result, and the fixture's log holds exactly one fault, which names the reason. The faults are
 * taken in each round, so one case's complaint cannot pass for another's.
 */
#include "platform/scene/templates.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace kibu {
namespace {

using ShippedTemplates = EngineTest;

TEST_F(ShippedTemplates, AllLoad) {
    const std::vector<std::string> names = Templates::AllNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(Templates::Load(name)) << name;
    }
}

TEST_F(ShippedTemplates, TheMemoryGameRefusesValuesThatItCouldNotPlay) {
    for (const auto& [change, complaint] :
         {std::pair{R"("Board": {"Game2_CardsController": {"_rounds": []}})", "_rounds"},
          {R"("Board": {"Game2_CardsController": {"_rounds": [4, 5]}})", "whole pairs"},
          {R"("Board": {"Game2_CardsController": {"_rounds": [100]}})", "has pictures"},
          {R"("Globe": {"Common_BgObject_Globus": {"_sprites": []}})", "_curSpriteId"}}) {
        // The level text ends inside its open "overrides" object, so each change is one member of
        // it and "}}" closes first the overrides, then the whole template.
        const std::string level =
            R"({"name": "Changed", "include": "scenes/games/memory/level", "overrides": {)";
        EXPECT_FALSE(Templates::Parse(level + change + "}}")) << change;
        EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr(complaint)));
    }
}

TEST_F(ShippedTemplates, AChangeThatWouldLeaveAGameStuckIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"include": "scenes/games/animals/animal", "Game5_Animal": {"_triggerTap": ""}})", "_triggerTap"},
        {R"({"include": "scenes/games/balloons/birds", "ParticleSystem": {"isLoop": true}})",
         "does not loop"},
        {R"({"include": "scenes/games/balloons/balloon", "Balloons_Balloon": {"_bangs": ["Confetti"]}})",
         "each kind"},
        {R"({"include": "scenes/games/sort_by_color/level",
             "overrides": {"Play": {"Game4_RoomController": {"_boxes": ["BoxLeft"]}}}})",
         "as many"}};
    for (const auto& [text, reason] : cases) {
        EXPECT_FALSE(Templates::Parse(text)) << text;
        EXPECT_THAT(log.TakeFaults(), testing::ElementsAre(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace kibu
