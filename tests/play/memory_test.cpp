// The memory game and its decorations, played by touches, and the road that leads there.
#include <map>
#include <set>

#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_object.h"
#include "framework/widgets/timer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/templates.h"
#include "play/scored_game_test.h"
#include "scenes/common/time_bonus.h"
#include "scenes/games/memory/card.h"
#include "scenes/games/memory/cards_controller.h"
#include "scenes/rooms/kitchen/character.h"

namespace kibu {
namespace {

using Cards = Game2_CardsController::Cards;
using enum Game2_CardsController::PLAY_STATE;

// Covers the turn of the second card and the judging of the pair, but not the turn back of a wrong
// pair, which takes longer.
constexpr float kFlip = 0.45f;

class MemoryTest : public TimedGameTest {
protected:
    static Ref<Game2_CardsController> Board() { return Find<Game2_CardsController>(); }
    static bool IsFaceUp(const Ref<Game2_Card>& card) { return card->SkinState() == ANIMATION_STATE::show; }

    /// Waits out the preview, and gives the cards with each pair side by side.
    Cards Memorise() {
        // The cards take touches only after the preview, so a touchable card means that the round
        // has begun.
        WaitForTouchable("Card");
        Cards cards = Board()->DealtCards();
        // The two cards of a pair share an ObjectId, so after sorting 0 and 1 match, as do 2 and
        // 3, while 0 and 2 do not. This is a copy, and the board keeps its own order.
        std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->ObjectId(); });
        return cards;
    }

    void Try(const Ref<Game2_Card>& first, const Ref<Game2_Card>& second) {
        Tap(first);
        Tap(second);
        Wait(kFlip);
    }

    /// Until the next deal begins.
    void WinRound() {
        const Cards cards = Memorise();
        for (std::size_t i = 0; i < cards.size(); i += 2) {
            Try(cards.at(i), cards.at(i + 1));
        }
        // The next deal opens with its preview, so the state show marks the end of this round.
        ASSERT_TRUE(WaitUntil([] { return Board()->PlayState() == show; }, 3));
    }

    void Press(const char* button, LEVEL_TYPE leadsTo) {
        WaitForTouchable(button);
        Tap(button);
        WaitForLevel(leadsTo);
    }

    void EatAndBeWiped() {
        struct Meal {
            const char* onTray;
            const char* onTable;
            int bites;
        };
        const auto dirt = [] { return Find<Kitchen_Character>()->DirtyCount(); };
        // The porridge needs four drags: three full spoons and an empty one that ends the dish.
        for (const Meal meal : {Meal{"TrayApple", "TableApple", 3},
                                {"TrayMilk", "TableMilk", 1},
                                {"TrayPorridge", "Spoon", 4},
                                {"TrayCake", "TableCake", 3}}) {
            Drag(meal.onTray, "Place");
            for (int bite = 0; bite < meal.bites; ++bite) {
                Drag(meal.onTable, "Mouth", 0.2f);
            }
            // The tray refuses a dirty face, so each meal that leaves dirt is wiped off before the
            // next one is dragged.
            if (dirt() > 0) {
                Down("Napkinbox");
                Move("Mouth", 0.1f);
                ASSERT_TRUE(WaitUntil([&] { return dirt() == 0; }, 4));
                Up();
            }
        }
    }
};

TEST_F(MemoryTest, TheWholeRoadFromTheMenuThroughTheKitchenToTheCards) {
    Start();
    Press("BtnPlay", LEVEL_TYPE::Start);
    Press("BtnKichen", LEVEL_TYPE::Kitchen);
    EatAndBeWiped();
    for (const char* sound : {"eat_apple", "drink_milk", "eat_porridge", "eat_cake", "napkin_clear"}) {
        EXPECT_GT(Heard(sound), 0) << sound;
    }
    Press("BtnBack", LEVEL_TYPE::Start);
    Press("BtnGame", LEVEL_TYPE::GameSelect);
    Press("BtnMemory", LEVEL_TYPE::Game_Memory);

    WinRound();
    // Each matched card gives a point, so the one round won here makes 4. The second round is left
    // unplayed until its clock runs out, and 100 is enough for the 90 seconds.
    EXPECT_EQ(Result(100), "4");
    EXPECT_EQ(TimeLeft(), 0);
    for (const char* sound : {"CardsShow", "CardOpen", "CardsClose", "CardsRight", "CardsHide"}) {
        EXPECT_GT(Heard(sound), 0) << sound;
    }

    Replay();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(TimeLeft(), 90);
    // A replay starts again with four cards, not with the six of the second round.
    EXPECT_EQ(Memorise().size(), 4);
    Press("BtnBack", LEVEL_TYPE::GameSelect);
}

TEST_F(MemoryTest, AWrongPairTurnsBackAndARightOneStays) {
    Start(LEVEL_TYPE::Game_Memory);
    Wait(2);
    EXPECT_TRUE(Find<SpriteRenderer>("Skin/Picture")->IsEnabled());
    Tap(Board()->DealtCards().front());  // the preview takes no taps, and costs no time
    EXPECT_EQ(TimeLeft(), 90);

    const Cards cards = Memorise();
    Tap(cards[0]);
    Tap(cards[0]);  // no pair with itself
    // The repeated tap on card 0 was ignored, so this is the second card of the try and makes a
    // wrong pair. The tap on card 3 then finds two cards already up.
    Tap(cards[2]);
    Tap(cards[3]);  // one too many
    Wait(kFlip);
    EXPECT_TRUE(IsFaceUp(cards[0]) && IsFaceUp(cards[2]));
    EXPECT_FALSE(IsFaceUp(cards[3]));
    EXPECT_EQ(Heard("CardsWrong"), 1);
    // Enough for the wrong pair to shake and turn back, after which no card may be face up.
    Wait(1.5f);
    EXPECT_EQ(std::ranges::count_if(cards, IsFaceUp), 0);
    EXPECT_EQ(Score(), 0);

    Try(cards[0], cards[1]);
    Wait(1.5f);
    // The pair is already matched. Trying it again must neither turn it back nor score, so both
    // counts stay at 2.
    Try(cards[0], cards[1]);
    EXPECT_EQ(std::ranges::count_if(cards, IsFaceUp), 2);
    EXPECT_EQ(Score(), 2);
}

TEST_F(MemoryTest, TheRoundsGrowWithinTheViewAndTheClockKeepsItsPace) {
    Start(LEVEL_TYPE::Game_Memory);
    int dealt = 0;
    // Each entry is the number of cards and rows of a round. The second 16 shows that the growth
    // stops there.
    for (const auto& [count, rows] : {std::pair{4, 2}, {6, 2}, {8, 2}, {12, 3}, {16, 4}, {16, 4}}) {
        SCOPED_TRACE(count);
        const Cards cards = Memorise();
        ASSERT_EQ(cards.size(), count);
        std::set<float> heights;
        for (const auto& card : cards) {
            const Rect area = card->Object().Get<TouchObject>()->HitBounds().front();
            // Cards in one row have exactly the same lower edge, so the number of distinct values
            // is the number of rows.
            heights.insert(area.y);
            EXPECT_GT(area.width, 0.26f);
            EXPECT_GT(area.y, -0.82f) << "under the banner";
            EXPECT_LT(area.y + area.height, 0.65f) << "under the counters";
        }
        EXPECT_EQ(heights.size(), rows);

        const float before = TimeLeft();
        // The clock is refilled for each round; otherwise the time used in the earlier rounds
        // would soon bring it below 80.
        EXPECT_GT(before, 80);
        Wait(2);
        EXPECT_NEAR(before - TimeLeft(), 2, 0.05f);
        WinRound();
        // The expected score is summed in the same step: 4, 10, 18, 30, 46 and 62.
        EXPECT_EQ(Score(), dealt += count);
    }
}

TEST_F(MemoryTest, EveryLayoutOfFourCardsIsAsLikely) {
    constexpr int kGames = 900;
    Start(LEVEL_TYPE::Game_Memory);
    const Ref<SceneObject> level = Templates::Load("scenes/games/memory/level");
    std::map<int, int> partnerOfTheFirst;
    for (int game = 0; game < kGames; ++game) {
        // A copy of the board alone is dealt, which is much quicker than replaying the level 900
        // times.
        const Ref<SceneObject> copy = Instantiate(level->Find("Board"));
        const Ref<Game2_CardsController> board = copy->Get<Game2_CardsController>();
        board->Play();
        const Cards& cards = board->DealtCards();
        for (int place = 1; place < 4; ++place) {
            // The comparison adds 0 or 1. Adding 0 still creates the entry, so a place that never
            // holds the partner is in the map and fails the check below.
            partnerOfTheFirst[place] += cards[place]->ObjectId() == cards[0]->ObjectId();
        }
        // The card list is a reference into this copy, so the copy may go only after the counting.
        // Without the clean-up, boards and sounds would pile up over the 900 games.
        copy->Destroy();
        AudioController::instance->StopAll();
        Step();
    }
    for (const auto& [place, times] : partnerOfTheFirst) {
        // The first card's partner has three possible places, so each should come up about 300
        // times, give or take 50. The standard deviation is about 14, so a fair deal rarely fails.
        EXPECT_NEAR(times, kGames / 3.0, kGames / 18.0) << place;
    }
}

TEST_F(MemoryTest, WheneverTimeRunsOutTheTryIsJudgedAndTheResultComes) {
    struct Case {
        const char* moment;
        int second;  // the card tapped after the first of the four
        float timeLeft;
        int score;
    };
    Start(LEVEL_TYPE::Game_Memory);
    // A second of 0 taps the same card again and so leaves one card up; 1 is its partner and 2 a
    // wrong card. A time of 0.2 ends during the turn, 0.6 after it and 1.4 while a wrong pair
    // turns back.
    for (const Case c : {Case{"one card is up", 0, 0.6f, 0},
                         {"a wrong card turns", 2, 0.2f, 0},
                         {"a right card turns", 1, 0.2f, 2},
                         {"a wrong pair shakes", 2, 0.6f, 0},
                         {"a wrong pair turns back", 2, 1.4f, 0},
                         {"a right pair cheers", 1, 0.6f, 2}}) {
        SCOPED_TRACE(c.moment);
        const Cards cards = Memorise();
        Tap(cards[0]);
        Tap(cards[c.second]);
        LeaveOnTheClock(c.timeLeft);
        // A right pair tapped in time scores its 2 points even if the clock runs out before its
        // cards have turned.
        EXPECT_EQ(Result(5), std::to_string(c.score));
        EXPECT_EQ(cards[0]->VisibleState(), ANIMATION_STATE::hide);
        Replay();
    }

    WinRound();  // and during a deal, as with a template whose clock is very short
    Board()->SetTimeOut();
    Press("Btn_Games", LEVEL_TYPE::GameSelect);
}

TEST_F(MemoryTest, TheLastPairAtTheLastMomentSavesTheGame) {
    Start(LEVEL_TYPE::Game_Memory);
    const Cards cards = Memorise();
    Try(cards[0], cards[1]);
    // Less than 0.2 seconds is shorter than a flip, so the clock runs out while the last pair is
    // still turning.
    ASSERT_TRUE(WaitUntil([] { return TimeLeft() < 0.2f; }, 100));
    Try(cards[2], cards[3]);
    // The state does become fail when time is up, yet the completed board still leads to the six
    // cards of the next round with a full clock.
    EXPECT_EQ(Board()->PlayState(), fail);
    EXPECT_EQ(Memorise().size(), 6);
    EXPECT_GT(TimeLeft(), 80);
}

TEST_F(MemoryTest, DecorationsWobbleAndSoundAndTheGlobeFinishesItsSpin) {
    Start(LEVEL_TYPE::Game_Memory);
    Memorise();
    for (const char* name :
         {"Flags", "Photo", "Balloons", "Books", "Pyramid", "Pencil", "Eraser", "Ladybird", "Flower"}) {
        Forget();
        Tap(name);
        // Short enough to catch the picture in mid-wobble, while its scale still differs from 1.
        Wait(0.05f);
        EXPECT_EQ(Heard("Bg"), 1) << name;
        EXPECT_NE(Find(name)->LocalScale().y, 1) << name;
    }
    Tap("Books");
    Tap("Books");
    // A second tap during the sound must not add another on top of it.
    EXPECT_EQ(AudioController::instance->GetPlaySoundClass(SOUND_TYPE::CommonBg_Books).size(), 1);

    const Ref<SpriteRenderer> earth = Find<SpriteRenderer>("Earth");
    const SpritePtr atRest = earth->sprite;
    Tap("Globe");
    Wait(3);
    EXPECT_NE(earth->sprite, atRest);
    // This tap comes while the globe is spinning and is ignored: the spin ends on its own time,
    // back at the first picture, and only one sound has been heard. The tap after that starts a
    // new spin.
    Tap("Globe");
    Wait(1.5f);
    EXPECT_EQ(earth->sprite, atRest) << "two whole turns";
    EXPECT_EQ(Heard("Globus"), 1);
    Tap("Globe");
    EXPECT_EQ(Heard("Globus"), 2);
}

TEST_F(MemoryTest, TheSharedBonusCounterPaysEveryTenthToNineteenthSuccess) {
    Start(LEVEL_TYPE::Game_Memory);
    TimeBonus bonus;
    bonus.Init();
    std::set<int> gaps;
    for (std::size_t bubbles = 0; bubbles < 100; ++bubbles) {
        int successes = 0;
        // Counts successes until one more bonus object exists. No frame runs in here, so the
        // earlier ones stay and the total grows by one each time. The cap of 30 ends the loop if
        // no bonus comes.
        for (; FindAll<UITimer_AddTime>().size() == bubbles && successes < 30; ++successes) {
            bonus.Count({});
        }
        gaps.insert(successes);
    }
    // The set is sorted and free of duplicates, so this demands that each gap from 10 to 19 has
    // occurred in the hundred rounds and that no other has.
    EXPECT_THAT(gaps, testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
}

}  // namespace
}  // namespace kibu
