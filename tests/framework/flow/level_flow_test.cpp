/*
 * Plays the way through a game's levels: one level closes, the screen is covered, an ad may come
 * in between, the next level is created, and its play starts once the screen is clear. The levels
 * here are small templates with a component that writes its hooks to a shared list, together with
 * the state of the cover. GoTo clears that list, asks for a level and returns the name of the one
 * that starts, or "nothing". Other tests cover where levels come from, namely listed templates or
 * bundles, and the loading screen shown between them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "framework/flow/camera_controller.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/level_loading.h"
#include "framework/game_scene_test.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/button_bar.h"
#include "framework/widgets/tutorial_controller.h"
#include "platform/net/gzip.h"
#include "platform/render/display.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "sdk/api/kibu_entry.h"

namespace kibu {
namespace {

using enum LEVEL_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Source = LevelManager::INSTANTIATE_TYPE;

float FadeAlpha() { return CameraFadeController::instance->Alpha(); }

/// Notes its hooks, and whether the screen was covered at the time.
class NotingLevel final : public GameMainClass {
public:
    // Static, because a level is destroyed when it is left and its notes have to outlive it.
    static inline EngineStatic<std::vector<std::string>> notes;

    void Describe(Fields& f) override {
        GameMainClass::Describe(f);
        f("_music", _music);
    }

private:
    void Init() override { Note("Init"); }
    void OnSceneStart() override { Note("Start"); }
    void OnSceneComplete() override { Note("Complete"); }
    void OnButtonGeneral_Click(ButtonGeneral& button) override { notes->push_back(button.Name()); }
    // A level without a tune makes no request at all, so the tune of the level before plays on.
    void PlayMusic(bool flag) override {
        if (_music != MUSIC_TYPE::NONE) {
            PlaySceneMusic(flag, _music);
        }
    }

    void Note(const std::string& hook) const {
        // The comparison with 1 and 0 is exact, so a cover that is a little short of either end
        // counts as fading.
        const char* screen = FadeAlpha() == 1 ? " covered" : (FadeAlpha() == 0 ? " clear" : " fading");
        notes->push_back(Name() + " " + hook + screen);
    }

    MUSIC_TYPE _music = MUSIC_TYPE::NONE;
};
// Registers the component under the name by which the level texts below refer to it.
const ComponentType<NotingLevel> kNotingLevel{"NotingLevel"};

// The extra fields are inserted before _levelCur, so a non-empty text has to end with a comma. The
// position is away from the origin so that a test can see the level being moved there.
std::string LevelText(const std::string& name, const std::string& id, const std::string& fields = "") {
    return R"({"name": ")" + name + R"(", "position": [3, 4, 5], "NotingLevel": {)" + fields +
           R"("_levelCur": ")" + id + R"(", "_gameButtonsClass": "Buttons"},
        "children": [{"name": "Buttons", "include": "framework/widgets/button_bar"}]})";
}

// The object is named after its level, which lets tests tell levels apart by Name().
Ref<GameMainClass> Listed(const std::string& id, const std::string& fields = "") {
    return Templates::Parse(LevelText(id, id, fields))->Get<GameMainClass>();
}

class LevelFlowTest : public GameSceneTest {
protected:
    LevelFlowTest() { ListLevels(); }

    // Has to run again after a restart, because it works on the manager instance of the current
    // run. The ways back lead from Kitchen to Start and from Start to Menu. Only Bedroom has a
    // closing delay, and Kitchen alone has no tune.
    void ListLevels() {
        manager = LevelManager::instance;
        manager->_prefabs = {Listed("Menu", R"("_music": "menu",)"),
                             Listed("Start", R"("_music": "menu", "_levelPrev": "Menu",)"),
                             Listed("Kitchen", R"("_levelPrev": "Start",)"),
                             Listed("Bedroom", R"("_music": "bedroom", "_sceneChangeDelay": 1.5,)")};
        *LevelManager::menuCallbacks = {{&kit, [this] { kit.Note("ViewOn"); }},
                                        {&kit, [this] { kit.Note("ViewOff"); }},
                                        {&kit, [this] { kit.Note("Offer"); }}};
        CameraFadeController::instance->Init();
    }

    /// Restarts on the real assets plus "levels.bundle", which holds a kitchen, and a damaged bundle.
    void AddBundles() {
        // The real assets are linked, not copied, into a folder of the test's own, so the extra
        // bundles do not touch the original folder.
        const std::filesystem::path folder = options.dataFolder + "/assets";
        std::filesystem::create_directory(folder);
        for (const auto& entry : std::filesystem::directory_iterator(options.assetsFolder)) {
            std::filesystem::create_symlink(entry, folder / entry.path().filename());
        }
        const std::string kitchen = R"({"name": "PackedKitchen", "NotingLevel": {"_levelCur": "Kitchen"}})";
        // A bundle here is compressed JSON that maps a key to a template's text. PrintToString
        // puts the text in quotes and escapes the quotes within it, which makes it a valid JSON
        // string.
        std::ofstream(folder / "levels.bundle")
            << Gzip::Compress(R"({"kitchen": )" + testing::PrintToString(kitchen) + "}");
        std::ofstream(folder / "damaged.bundle") << "no gzip";
        options.assetsFolder = folder;
        // The assets folder has changed, so the game starts anew. That brings a new manager, which
        // needs its levels listed again.
        RestartGame();
        ListLevels();
    }

    static void Leave(LEVEL_TYPE next) {
        GameMainClass::instance->_levelNext = next;
        GameMainClass::instance->SetLevelNext();
    }

    /// The name of the level whose play starts next, or "nothing".
    std::string AwaitStart() {
        // This reference turns empty when the level is destroyed. Without that condition, the old
        // level's own "Start clear" could end the wait at once.
        const Ref<GameMainClass> old = GameMainClass::instance;
        const bool hasStarted = RunUntil([&] {
            return !old && !NotingLevel::notes->empty() &&
                   NotingLevel::notes->back().ends_with("Start clear");
        });
        return hasStarted ? GameMainClass::instance->Name() : "nothing";
    }

    std::string GoTo(LEVEL_TYPE next) {
        NotingLevel::notes->clear();
        // With a level running, the request goes through it, so that it closes first. With none,
        // the manager loads directly, and the two notes awaited are those of Init and Start.
        if (GameMainClass::instance) {
            Leave(next);
            return AwaitStart();
        }
        manager->LoadLevel(next);
        RunUntil([] { return NotingLevel::notes->size() == 2; });
        // If no level came into being, the wait has simply run out and there is no instance to
        // name.
        return GameMainClass::instance ? GameMainClass::instance->Name() : "nothing";
    }

    void TapBack() { Tap(*GameMainClass::instance->Object().Find("BtnBack")); }

    Ref<LevelManager> manager;
};

TEST_F(LevelFlowTest, LevelsReplaceEachOtherBehindTheFades) {
    GoTo(Start);
    // Leaves the camera resized and moved; both changes must be gone once Kitchen is there.
    CameraController::instance->Main()->size = 3;
    CameraController::instance->MainTransform()->SetXY({7, 8});
    const double asked = Time::SinceStart();

    EXPECT_EQ(GoTo(Kitchen), "Kitchen");
    // One fade covers the screen and one reveals it, 0.8 s each.
    EXPECT_NEAR(Time::SinceStart() - asked, 1.6, 0.1);
    EXPECT_THAT(*NotingLevel::notes,
                ElementsAre("Start Complete covered", "Kitchen Init covered", "Kitchen Start clear"));
    // The old level is gone, not merely hidden, and the new one stands at the origin although its
    // template says (3, 4, 5).
    EXPECT_EQ(Scene::Current().FindAll<GameMainClass>().size(), 1u);
    EXPECT_EQ(GameMainClass::instance->Object().Position(), Vec3{});
    EXPECT_EQ(manager->LevelPrev(), Start);
    EXPECT_EQ(CameraController::instance->Main()->size, 1);
    EXPECT_EQ(CameraController::instance->MainTransform()->Position(), Vec3(0, 0, -10));
}

TEST_F(LevelFlowTest, TheGameSceneWaitsForTheKit) {
    // Keeps the callback instead of calling it, so the test decides when the kit is ready.
    struct SlowKit : IKibuEntry {
        void IsKibu(DL_OnDone onDone, const std::string&) override { onStanding = onDone; }
        void NeadReset(DL_OnDoneDL_OnButtonResponce) override {}
        DL_OnDone onStanding;
    };
    RestartEngine();
    const auto slowKit = std::make_shared<SlowKit>();
    // The slow kit has to be in place before the game scene is made, as the scene waits for it
    // from its first frame.
    Provide<IKibuEntry>(slowKit);
    // The own list is switched off so that just these two templates count. Menu stands second and
    // must still be the level that opens.
    MakeGameScene(R"({"_isLevelList": false})")->Get<LevelManager>()->_prefabs = {Listed("Start"),
                                                                                  Listed("Menu")};
    Run(1);
    // While the kit is not ready, neither the manager nor a level exists.
    EXPECT_FALSE(LevelManager::instance || GameMainClass::instance);

    slowKit->onStanding();
    Run(1);
    EXPECT_THAT(*NotingLevel::notes, ElementsAre("Menu Init covered", "Menu Start clear"));
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("StartingFrom50", "BannerHide"));
}

TEST_F(LevelFlowTest, TheBackButtonLeadsToThePreviousLevelIfThereIsOne) {
    GoTo(Start);
    TapBack();
    EXPECT_EQ(NotingLevel::notes->back(), "BtnBack");
    EXPECT_EQ(AwaitStart(), "Menu");

    // Menu names no previous level. The tap reaches the button, but the level writes no "Complete"
    // and the engine keeps running; only the log tells of the request.
    TapBack();
    Run(2);
    EXPECT_TRUE(log.Contains("SetGameExit"));
    EXPECT_EQ(NotingLevel::notes->back(), "BtnBack");
    EXPECT_FALSE(engine->HasQuit());
}

TEST_F(LevelFlowTest, ALockLeftByTheLastLevelDoesNotOutliveIt) {
    GoTo(Start);
    Leave(Kitchen);
    // The lock is set after the request to leave, while Start is closing. If it survived the
    // change, the tap in Kitchen would have no effect.
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    AwaitStart();
    TapBack();
    EXPECT_EQ(AwaitStart(), "Start");
}

TEST_F(LevelFlowTest, ClosingWaitsItsDelayThenSilencesTouchAndEffects) {
    GoTo(Bedroom);
    AudioController& audio = *AudioController::instance;
    const auto loop = audio.PlaySoundLoop(SOUND_TYPE::bedroom_sleep, 0);
    Leave(Kitchen);
    // Bedroom's delay is 1.5 s. At 1.4 s touch still works and the cover has not begun; at 1.6 s
    // touch is off and effects are refused.
    Run(1.4f);
    EXPECT_TRUE(TouchController::instance->IsWatchEnable());
    EXPECT_EQ(FadeAlpha(), 0);

    Run(0.2f);
    EXPECT_FALSE(TouchController::instance->IsWatchEnable());
    EXPECT_FALSE(audio.PlaySound(SOUND_TYPE::common_click));
    AwaitStart();
    // The looped sound ends with its level, but the tune goes on, since Kitchen asks for none. New
    // effects are accepted again.
    EXPECT_FALSE(loop);
    EXPECT_TRUE(audio.IsMusicPlay(MUSIC_TYPE::bedroom));
    EXPECT_TRUE(audio.PlaySound(SOUND_TYPE::common_click));

    // The kitchen has no delay: touch goes off within the request itself.
    Leave(Start);
    EXPECT_FALSE(TouchController::instance->IsWatchEnable());
    EXPECT_FALSE(audio.PlaySound(SOUND_TYPE::common_click));
}

TEST_F(LevelFlowTest, TheTutorialServesFromTheOpeningUntilTheClosing) {
    // Writes its calls to a string, with the step number at the time of Show.
    struct NotingTutorial : TutorialController {
        void Init() override { calls += "init "; }
        void Show() override { calls += "show" + std::to_string(_curInfoId); }
        std::string calls;
    };
    manager->LoadLevel(Kitchen);
    GameMainClass& level = *GameMainClass::instance;
    const Ref<NotingTutorial> tutorial = level.Object().Add<NotingTutorial>();
    // The tutorial is added by hand after the level was created; this frame gives the level the
    // chance to initialise it before a step is chosen.
    Step();
    level.TutorialSteep(2);
    level.TutorialShow();
    Leave(Start);
    // The level is closing, so this request must add nothing to the calls.
    level.TutorialShow();
    EXPECT_EQ(tutorial->calls, "init show2");
}

TEST_F(LevelFlowTest, ATuneRestartsOnlyWhenTheLevelHasAnotherOne) {
    // Menu and Start share a tune and Kitchen has none, so the menu tune starts once and lasts
    // through four levels. Only Bedroom brings another, which takes its place.
    for (LEVEL_TYPE level : {Menu, Start, Kitchen, Start, Bedroom}) {
        GoTo(level);
    }
    EXPECT_THAT(sounds, ElementsAre("Sounds/Music/menu", "Sounds/Music/bedroom"));
    EXPECT_FALSE(AudioController::instance->IsMusicPlay(MUSIC_TYPE::menu));
}

TEST_F(LevelFlowTest, TheLastRequestWinsAndCutsTheOpeningShort) {
    manager->LoadLevel(Menu);
    // At 0.3 s Menu is still being revealed, so its play has not started. The request for Start
    // closes it, and the one for Kitchen, 0.3 s later, arrives before Start is created. Menu
    // therefore notes no "Start" and a single "Complete", and the level Start leaves no notes at
    // all.
    Run(0.3f);
    Leave(Start);
    Run(0.3f);
    Leave(Kitchen);
    AwaitStart();
    EXPECT_THAT(*NotingLevel::notes, ElementsAre("Menu Init covered", "Menu Complete covered",
                                                 "Kitchen Init covered", "Kitchen Start clear"));
}

TEST_F(LevelFlowTest, AdsFollowTheWayThroughTheLevels) {
    // The first level brings no interstitial, and neither do the steps between Menu and Start; the
    // other changes ask for one. The banner is requested on leaving Menu or at the first level,
    // not again between rooms, and is hidden on reaching Menu, where the offer follows. Within one
    // change the interstitial comes first.
    const std::vector<std::pair<LEVEL_TYPE, std::vector<std::string>>> way{
        {Kitchen, {"BannerShow"}},
        {Kitchen, {"InterstitialShow"}},
        {Menu, {"InterstitialShow", "BannerHide", "Offer"}},
        {Start, {"BannerShow"}},
        {Kitchen, {"InterstitialShow"}},
        {Start, {"InterstitialShow"}},
        {Menu, {"BannerHide", "Offer"}},
        {Kitchen, {"InterstitialShow", "BannerShow"}}};
    for (const auto& [level, calls] : way) {
        GoTo(level);
        EXPECT_EQ(kit.TakeCalls(), calls) << EnumName(level);
    }
}

TEST_F(LevelFlowTest, ALevelIsCreatedOnlyOnceItsPagesAreOnTheCard) {
    CameraFadeController::instance->Object().Get<SpriteRenderer>()->SetEnabled(
        true);  // the cover, as at a start
    // Draws once beforehand, so that the pages counted below are those of the level and not of the
    // scene around it.
    Display::Draw();
    manager->LoadLevel(Kitchen);
    // The request alone creates nothing here: the next draw uploads the pages, and the frame after
    // it creates the level.
    EXPECT_FALSE(GameMainClass::instance);
    EXPECT_GT(Display::Draw().pagesUploaded, 0);
    Step();
    ASSERT_TRUE(GameMainClass::instance);
    EXPECT_EQ(Display::Draw().pagesUploaded, 0)
        << "its reveal, which begins in its first frame, loads nothing";
}

TEST_F(LevelFlowTest, TheNextLevelWaitsForAnInterstitial) {
    GoTo(Start);
    // Empties the kit's list, so the later check sees only what the change to Kitchen causes.
    kit.TakeCalls();
    kit.hasInterstitial = true;
    // GoTo gives up waiting because the ad is still open, and the next level is held back until it
    // closes.
    EXPECT_EQ(GoTo(Kitchen), "nothing");
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("InterstitialShow", "ViewOn"));

    kit.CloseInterstitial();
    EXPECT_THAT(kit.TakeCalls(), ElementsAre("ViewOff"));
    // No frame has run since the ad closed, so the level is created within the closing call
    // itself.
    EXPECT_EQ(GameMainClass::instance->Name(), "Kitchen");
}

TEST_F(LevelFlowTest, AnAdThatOutlivesTheGameSceneBringsNoLevel) {
    GoTo(Start);
    kit.hasInterstitial = true;
    GoTo(Kitchen);
    // The ad is still open and will report its end to a game scene that no longer exists. The
    // report must pass without effect and leave the scene empty.
    game->Destroy();
    Step();
    kit.CloseInterstitial();
    Step();
    EXPECT_FALSE(LevelManager::instance || AudioController::instance || CameraFadeController::instance);
    EXPECT_THAT(Scene::Current().Roots(), IsEmpty());
}

TEST_F(LevelFlowTest, UnknownMissingAndExitTargets) {
    // RANDOM leads to Menu without a fault, whereas a level without a template also leads to Menu
    // but is reported.
    EXPECT_EQ(GoTo(RANDOM), "Menu");
    EXPECT_THAT(log.TakeFaults(), IsEmpty());
    EXPECT_EQ(GoTo(Game_Cats), "Menu");
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("no template for the level Game_Cats")));

    manager->_prefabs.clear();
    // With the list empty there is no level to fall back on. The fault is logged, no level starts,
    // and the screen stays covered.
    EXPECT_EQ(GoTo(Game_Cats), "nothing");
    EXPECT_THAT(log.TakeFaults(), ElementsAre("no template for the level Game_Cats"));
    EXPECT_EQ(FadeAlpha(), 1);

    manager->LoadLevel(EXIT);
    Step();
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(LevelFlowTest, AListedLevelWhoseTemplateIsMissingOrOfAnotherLevelIsAFault) {
    // The first entry points to a template that does not exist. The second names one that does
    // exist but does not declare the level Bathroom. Neither may enter the list of templates.
    constexpr LevelInfo kLevelsHere[]{
        {Kitchen, "Kitchen", "scenes/rooms/no_such_room/level", Start, "BtnKichen"},
        {Bathroom, "Bathroom", "framework/flow/loading", Start, "BtnBathroom"}};
    manager->_prefabs.clear();
    manager->AddLevels(kLevelsHere);
    const std::vector<std::string> faults = log.TakeFaults();
    EXPECT_THAT(faults,
                testing::Contains("no template for the level Kitchen: scenes/rooms/no_such_room/level"));
    EXPECT_THAT(faults,
                testing::Contains("the template framework/flow/loading is the level EXIT, not Bathroom"));
    EXPECT_THAT(manager->_prefabs, IsEmpty());
}

TEST_F(LevelFlowTest, TheGameListsEveryLevelOnce) {
    // The numbers are the levels' identities, and the names those that templates and tools give. The members
    // keep theirs; the list may grow, and each of its levels has a number, a name and a door of its own.
    const std::pair<LEVEL_TYPE, std::string> levels[]{{EXIT, "EXIT"},
                                                      {Menu, "Menu"},
                                                      {Start, "Start"},
                                                      {GameSelect, "GameSelect"},
                                                      {Kitchen, "Kitchen"},
                                                      {Gameroom, "Gameroom"},
                                                      {Bathroom, "Bathroom"},
                                                      {Bedroom, "Bedroom"},
                                                      {Game_Balloons, "Game_Balloons"},
                                                      {Game_Runner, "Game_Runner"},
                                                      {Game_Jump, "Game_Jump"},
                                                      {Game_Memory, "Game_Memory"},
                                                      {Game_SortBySize, "Game_SortBySize"},
                                                      {Game_SortByColor, "Game_SortByColor"},
                                                      {Game_Animals, "Game_Animals"},
                                                      {Game_Unicorn, "Game_Unicorn"},
                                                      {Game_Cats, "Game_Cats"},
                                                      {Game_Space, "Game_Space"},
                                                      {RANDOM, "RANDOM"}};
    for (const auto& [level, name] : levels) {
        EXPECT_EQ(EnumName(level), name);
        EXPECT_EQ(EnumFromName<LEVEL_TYPE>(name), level);
        // EXIT and RANDOM are targets without an entry in the list, so the lookup has to return
        // null for just these two.
        EXPECT_EQ(FindLevel(level) != nullptr, level != EXIT && level != RANDOM) << name;
    }
    EXPECT_EQ(kLevels[0].id, Menu);
    for (const LevelInfo& level : kLevels) {
        const bool isFirst = &level == &kLevels[0];
        // Comparing addresses also uncovers duplicates: of two entries with the same number, the
        // lookup can return only one, and the other would fail.
        EXPECT_EQ(FindLevel(level.id), &level) << level.name;
        EXPECT_EQ(EnumName(level.id), level.name);
        EXPECT_EQ(EnumFromName<LEVEL_TYPE>(level.name), level.id) << level.name;
        // The first level alone comes from EXIT. The others must name a listed level they are
        // reached from, and the door there must lead back to this very entry.
        EXPECT_TRUE(isFirst == (level.from == EXIT) && (isFirst || FindLevel(level.from))) << level.name;
        EXPECT_TRUE(isFirst || FindLevelBehind(level.from, level.door) == &level) << level.name;
        EXPECT_TRUE(Templates::Exists(level.prefab)) << level.name;
    }
}

TEST_F(LevelFlowTest, LevelsComeFromBundlesAndFallBackToTheList) {
    AddBundles();
    manager->_defaultInstantiate = Source::bundleAssets;
    // Kitchen can be read from its bundle. The other three fail in different ways: a file that is
    // not gzip, a file that does not exist, and a bundle that lacks the key.
    manager->_bundleAssets = {{"", Kitchen, {"levels.bundle", "kitchen"}},
                              {"", Start, {"damaged.bundle", "start"}},
                              {"", Menu, {"absent.bundle", "menu"}},
                              {"", Bedroom, {"levels.bundle", "bedroom"}}};
    EXPECT_EQ(GoTo(Kitchen), "PackedKitchen");
    for (LEVEL_TYPE unreadable : {Start, Menu, Bedroom}) {
        // The plain name shows that the level came from the listed template, as the packed one has
        // a name of its own.
        EXPECT_EQ(GoTo(unreadable), EnumName(unreadable));
    }
    EXPECT_EQ(GoTo(RANDOM), "PackedKitchen");

    // The order of sources is now reversed: the template is preferred, and the bundle steps in
    // once the list is empty.
    manager->_defaultInstantiate = Source::prefab;
    EXPECT_EQ(GoTo(Kitchen), "Kitchen");
    manager->_prefabs.clear();
    EXPECT_EQ(GoTo(Kitchen), "PackedKitchen");
}

TEST_F(LevelFlowTest, TheLoadingScreenFillsItsBarAndIsKeptForNextTime) {
    manager->_loading._isUse = true;
    GoTo(Menu);
    // The first level has no level before it and opens without a loading screen.
    EXPECT_FALSE(manager->_loading.Loading());

    for (LEVEL_TYPE level : {Start, Kitchen}) {
        Leave(level);
        Run(0.8f + 0.8f + 0.3f);  // cover, reveal, and about half of the wait
        const Ref<LevelLoading> screen = manager->_loading.Loading();
        const Ref<SpriteRenderer> bar = screen->Object().Find("Fill")->Get<SpriteRenderer>();
        EXPECT_EQ(FadeAlpha(), 0);
        // The bar is full at a width of 1.66, so 0.95 is a little over half; the wide tolerance
        // allows for the timing of the wait.
        EXPECT_NEAR(bar->Size().x, 0.95, 0.2);

        Run(2);
        EXPECT_EQ(NotingLevel::notes->back(), std::string(EnumName(level)) + " Start clear");
        EXPECT_FLOAT_EQ(bar->Size().x, 1.66f);
        EXPECT_FALSE(screen->Object().IsActiveSelf());
        // After the second change there is still one screen in the scene: it was switched off and
        // used again, not created anew.
        EXPECT_EQ(Scene::Current().FindAll<LevelLoading>().size(), 1u);
    }
}

TEST_F(LevelFlowTest, TheLoadingScreenComesFromItsBundleOrIsSkipped) {
    AddBundles();
    GoTo(Menu);
    manager->_defaultInstantiate = Source::bundleAssets;
    manager->_bundleAssets = {{"", Kitchen, {"levels.bundle", "kitchen"}}};
    manager->_loading._isUse = manager->_loading._isDestroy = true;
    // Without a template, the screen can only come from its bundle.
    manager->_loading._loadingPrefab = nullptr;

    Leave(Kitchen);
    ASSERT_TRUE(RunUntil([&] { return bool(manager->_loading.Loading()); }));
    EXPECT_EQ(AwaitStart(), "PackedKitchen");
    // With _isDestroy set, the screen is removed after use instead of being kept switched off.
    EXPECT_THAT(Scene::Current().FindAll<LevelLoading>(), IsEmpty());

    // Now the screen has neither a template nor a bundle, and the change of level must go through
    // without it.
    manager->_loading._bundlePath = {};
    EXPECT_EQ(GoTo(Kitchen), "PackedKitchen");
}

TEST_F(LevelFlowTest, ALoadingScreenWithoutAWaitClosesOnceRevealed) {
    GoTo(Menu);
    manager->_loading._isUse = true;
    // A loading screen with no bar and no fields set, so it adds no waiting time of its own.
    manager->_loading._loadingPrefab =
        Templates::Parse(R"({"name": "Thing", "LevelLoading": {}})")->Get<LevelLoading>();
    const double asked = Time::SinceStart();
    EXPECT_EQ(GoTo(Start), "Start");
    // Four fades of 0.8 s: cover the old level, reveal the screen, cover it, reveal the new level.
    EXPECT_NEAR(Time::SinceStart() - asked, 3.2, 0.15);
}

}  // namespace
}  // namespace kibu
