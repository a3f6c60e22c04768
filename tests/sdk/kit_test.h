// The fixture of tests that run the real kit, wired as in the app, with an empty scene for the game.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/kit.h"
#include "sdk/api/kibu_main.h"
#include "sdk/api/vidu_zev.h"
#include "support/engine_test.h"

namespace kibu {

class KitTest : public EngineTest {
protected:
    static constexpr const char* kEmail = "parent@example.com";
    static constexpr const char* kPassword = "correct horse";

    KitTest();
    ~KitTest() override;

    /// Lays these fields over those of the root template, until the next `Relaunch`.
    static void SetRootFields(std::string_view json);
    /// Loads the start scene. False when the game was not reached in that time.
    bool Start(float seconds = 10);
    bool RunUntilInGame(float seconds = 10);
    /// A new run on the same device, not yet started.
    void Relaunch();
    /// Creates an account, which is signed in on this device from now on.
    void SignUp();
    /// The app is in the background for that long, and returns.
    void Background(double seconds);

    /// That field of each request to the path, oldest first.
    std::vector<std::string> Sent(std::string_view path, std::string_view field);

    static IKibuMain& Main() { return *IKibuMain::_this; }
    static IViduZev& Ads() { return *IViduZev::_thisAds; }

    StandinServer server;
    DeviceStandins device;
};

}  // namespace kibu
