// A component that writes down every call it gets, for the tests of the scene.
#pragma once

#include <gmock/gmock.h>

#include "platform/scene/component.h"

namespace kibu {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline std::vector<std::string>& Calls() { return Service<std::vector<std::string>>(); }
// Leaves the list empty, so the next expectation sees just what came after this one.
inline std::vector<std::string> TakeCalls() { return std::exchange(Calls(), {}); }

class Probe : public Component {
public:
    // Used both as a single field and as list items, so that nested values are described as well.
    struct Step {
        Ref<SceneObject> place;
        float seconds = 1;

        void Describe(Fields& f) { f("place", place)("seconds", seconds); }
    };

    Ref<SceneObject> home;
    Ref<Probe> partner;
    std::vector<Step> steps;
    Step best;
    Color tint;
    Layer layer = Layer::world;
    bool ownsTweens = false;
    // Runs after the destroy is noted. It is not described below, so a file cannot set it.
    Callback<> whenDestroyed;

    void Describe(Fields& f) override {
        // With no home in the file, Own makes it the object that holds the probe.
        f.Own("home", home)("partner", partner)("steps", steps)("best", best)("tint", tint)("layer", layer);
        f("ownsTweens", ownsTweens);
    }
    // Two probes on one object that both answer true are refused when their template is loaded.
    bool OwnsTweens() const override { return ownsTweens; }

private:
    void Note(const char* call) const { Calls().push_back(Name() + " " + call); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnRoutinesInterrupted() override { Note("interrupted"); }
    // The argument is not noted, so gaining and losing focus read the same.
    void OnFocus(bool) override { Note("focus"); }
    void OnDestroy() override {
        Note("destroy");
        whenDestroyed();
    }
};

inline const ComponentType<Probe> kProbe{"Probe"};

}  // namespace kibu
