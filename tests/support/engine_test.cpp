/*
 * Gives each test an engine with a data folder of its own and a clock that its steps advance, and
 * turns faults left in the log into failures.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/scene/dispatcher.h"
#include "platform/scene/templates.h"

namespace kibu {

EngineTest::EngineTest() {
    Log::SetPrintLevel(LogLevel::off);
    std::string folder = testing::TempDir() + "kibu-test-XXXXXX";
    options.dataFolder = mkdtemp(folder.data());
    options.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    options.clock = clock;
    engine.emplace(options);
}

EngineTest::~EngineTest() {
    // The engine goes before its folder is deleted and before the log is read, so faults from its
    // shutdown count too.
    engine.reset();
    std::filesystem::remove_all(options.dataFolder);
    for (const std::string& fault : log.TakeFaults()) {
        ADD_FAILURE() << "fault: " << fault;
    }
}

void EngineTest::RestartEngine() {
    engine.reset();
    engine.emplace(options);
}

void EngineTest::Step(float seconds) {
    constexpr double kLongestWork = 15;  // seconds; longer than a request's time-out
    Dispatcher::Main().WaitForWork(kLongestWork);
    clock->Advance(seconds);
    engine->Step();
}

void EngineTest::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // 0.1 seconds make 6 frames. The condition is asked before each frame, so one that already
    // holds costs no step.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) {
        Step();
    }
    return condition();
}

Ref<SceneObject> EngineTest::Make(std::string_view templateText) {
    return Instantiate(Templates::Parse(templateText));
}

}  // namespace kibu
