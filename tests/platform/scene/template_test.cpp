/*
 * Small template files are written into the data folder, loaded, copied into the scene and then
 * checked through the references of their probes. A template is an object that gets no calls, and
 * Instantiate makes the live copy. The tests follow how names resolve when files include each
 * other, what a faulty file reports, and how compressed bundles load over several frames. The last
 * test checks the JSON reader alone.
 */
#include "platform/net/gzip.h"
#include "platform/scene/bundle.h"
#include "platform/scene/probe.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

class SubProbe final : public Probe {};
const ComponentType<SubProbe> kSubProbe{"SubProbe"};

class TemplateFiles : public EngineTest {
protected:
    TemplateFiles() {
        // Makes the files written by the test count as assets. The restart has to come before the
        // first load for the engine to take up the folder.
        options.assetsFolder = options.dataFolder;
        RestartEngine();
        Write("things/boat.json", R"({"name": "Boat", "scale": 2,
            "Probe": {"partner": "Flag", "tint": "#FF000080", "best": {"place": "Flag", "seconds": 3}},
            "children": [{"name": "Mast", "children": [{"name": "Flag", "Probe": {}}]}, {"name": "Bell"}]})");
    }

    void Write(const std::string& file, std::string_view text) {
        Files::Write(options.dataFolder + "/" + file, text);
    }
};

TEST_F(TemplateFiles, IncludesKeepTheirOwnReferencesAndTakeOverrides) {
    // In Two the SubProbe takes over the values of the Probe it replaces and changes some: best
    // gets 5 seconds but keeps the place Flag. A partner written with @ means the template itself,
    // not an object in this tree.
    Write("things/sea.json", R"({"name": "Sea", "layer": "ui", "children": [
        {"name": "One", "include": "./boat"},
        {"name": "Two", "include": "./boat", "position": [1, 0],
         "SubProbe": {"replaces": "Probe", "layer": "kit", "best": {"seconds": 5}, "steps": [{"place": "One/Flag"}]},
         "overrides": {"Flag": {"position": [0, 1], "Probe": {"partner": "@./boat"}}, "Bell": null}}]})");
    const Ref<SceneObject> original = Templates::Load("things/sea");
    // Two stands at x = 1 and keeps the boat's scale of 2, so Flag's overridden position (0, 1)
    // ends up at (1, 2).
    EXPECT_EQ(original->Find("Two/Flag")->Position(), Vec3(1, 2, 0));
    EXPECT_THAT(Calls(), IsEmpty());

    const Ref<SceneObject> sea = Instantiate(original);
    const Ref<SubProbe> two = sea->Find("Two")->Get<SubProbe>();
    EXPECT_EQ(two->partner->Object().Path(), "Sea/Two/Mast/Flag");
    EXPECT_EQ(two->home, sea->Find("Two"));
    EXPECT_EQ(two->best.place, sea->Find("Two/Flag"));
    EXPECT_EQ(two->best.seconds, 5);
    // The name was written in the sea's file, so it is looked up from Sea and reaches into the
    // other boat.
    EXPECT_EQ(two->steps.at(0).place, sea->Find("One/Flag"));
    EXPECT_EQ(two->partner->partner, Templates::Load<Probe>("things/boat"));
    // The tint comes from the replaced Probe: its alpha 80 is hexadecimal, 128 of 255, or about
    // 0.502.
    EXPECT_NEAR(two->tint.a, 0.5, 0.01);
    EXPECT_EQ(two->layer, Layer::kit);
    // The probe's own layer field is kit, while the object takes ui from Sea.
    EXPECT_EQ(two->Object().GetLayer(), Layer::ui);
    // The null override removes Bell from this boat and leaves the other boat's.
    EXPECT_FALSE(sea->Find("Two/Bell"));
    EXPECT_TRUE(sea->Find("One/Bell"));
}

TEST_F(TemplateFiles, ACopyOfALiveObjectRemapsInsideAndKeepsOutside) {
    const Ref<Probe> boat = Instantiate(Templates::Load<Probe>("things/boat"));
    boat->home = SceneObject::Create("Harbour");
    const Ref<Probe> copy = Instantiate(boat);
    // Harbour lies outside the copied tree, so both probes share it. The partner lies inside and
    // must be the copy's own Flag.
    EXPECT_EQ(copy->home, boat->home);
    EXPECT_TRUE(copy->partner->Object().IsInside(copy->Object()));
}

TEST_F(TemplateFiles, MistakesNameTheFileAndTheObject) {
    // Each mistake is placed in Culprit, a child of Root. That gives the partner case an object
    // without a probe to point to, and lets the file include itself by the name bad.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Prob": {})", "unknown component Prob"},
        {R"("Probe": {"tnt": 1})", "unknown field tnt"},
        {R"("Probe": {"tint": "red"})", "tint: expected a colour"},
        {R"("Probe": {"layer": "sky"})", "unknown value \"sky\""},
        {R"("Probe": {"partner": "Nobody"})", "there is no object Nobody"},
        {R"("Probe": {"partner": "Root"})", "Root has no component"},
        {R"("Probe": {"partner": "@things/raft"})", "things/raft.json: no such file"},
        {R"("Probe": {"ownsTweens": true}, "Probe#2": {"ownsTweens": true})", "each other's tweens"},
        {R"("postion": [0, 0])", "unknown property"},
        {R"("include": "bad")", "includes itself"},
        {R"("include": "things/boat", "overrides": {"Oar": {}})", "no object Oar"},
    };
    for (const auto& [mistake, message] : cases) {
        Write("bad.json",
              std::string(R"({"name": "Root", "children": [{"name": "Culprit", )") + mistake + "}]}");
        EXPECT_FALSE(Templates::Load("bad")) << mistake;
        EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::AllOf(HasSubstr("bad.json"), HasSubstr("Culprit"),
                                                                 HasSubstr(message))));
    }
}

TEST_F(TemplateFiles, BundlesYieldTheirTemplatesOrNothing) {
    // A bundle is a gzipped JSON object from template names to template texts. The raft includes a
    // boat that comes from the assets folder.
    const std::string packed =
        Gzip::Compress("{\"raft\": " + Json::Quote(R"({"name": "Raft", "include": "things/boat"})") + "}");
    Write("good.bundle", packed);
    // A gzip stream ends with a checksum and a length of 4 bytes each. This cuts off just the
    // length, so the packed data is whole and the damage shows only at the very end.
    Write("cut.bundle", packed.substr(0, packed.size() - 4));
    const BundleRequest good("good.bundle"), cut("cut.bundle"), missing("missing.bundle");
    EXPECT_FALSE(good.IsDone());
    ASSERT_TRUE(RunUntil([&] { return good.IsDone() && cut.IsDone() && missing.IsDone(); }));

    EXPECT_TRUE(good.Result()->LoadTemplate("raft")->Find("Flag"));
    // A bundle hands out the templates it holds itself, not those that they include.
    EXPECT_FALSE(good.Result()->LoadTemplate("things/boat"));
    EXPECT_FALSE(cut.Result() || missing.Result());
    EXPECT_TRUE(log.Contains("cut.bundle is damaged"));
}

TEST(JsonReader, TellsAbsentFromEmptyAndRefusesWrongTypes) {
    const Json json = Json::Parse(R"({"empty": [], "text": "", "big": 3000000000, "half": 0.5})");
    EXPECT_TRUE(json["empty"].HasValue() && json["text"].HasValue());
    EXPECT_FALSE(json["other"]["deeper"].HasValue());
    EXPECT_EQ(json["big"].AsInt64(), 3'000'000'000);
    // Above 2'147'483'647, the largest 32-bit int, so it must be refused rather than cut down.
    EXPECT_THROW(json["big"].AsInt(), JsonError);
    EXPECT_THROW(json["half"].AsInt(), JsonError);
    EXPECT_THROW(json["text"].Items(), JsonError);
    // Nesting this deep must end in an error before a recursive reader could run out of stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

}  // namespace
}  // namespace kibu
