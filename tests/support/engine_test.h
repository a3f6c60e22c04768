// The fixture of tests that need a running engine: a simulated clock, the baked assets, a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace kibu {

/// A test fails when a fault was logged that it did not take from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts a new one, with `options` and the same data folder.
    void RestartEngine();

    void Step(float seconds = kFrame);
    /// As many frames as fill that time.
    void Run(float seconds);
    /// False when the condition did not come true in that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Instantiates a template given as text.
    static Ref<SceneObject> Make(std::string_view templateText);

    LogCapture log;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    EngineOptions options;
    std::optional<Engine> engine;
};

}  // namespace kibu
