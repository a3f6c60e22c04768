/*
 * Drives the real kit through its start scene until the game's scene is the current one, against a
 * server that lives as long as the fixture. A relaunch replaces the engine and the device but not
 * the server, so requests add up over several runs. Root fields therefore belong between a
 * relaunch and the start that uses them.
 */
#include "sdk/kit_test.h"

#include "platform/scene/dispatcher.h"
#include "platform/scene/templates.h"
#include "sdk/root/kibu_main.h"
#include "sdk/root/kibu_preloader.h"

namespace kibu {

KitTest::KitTest() : server({.assets = options.assetsFolder}) {
    options.scenes = {"Kibu/start", "app/empty"};
    Relaunch();
}

KitTest::~KitTest() {
    engine.reset();  // while the server still answers
}

void KitTest::SetRootFields(std::string_view json) {
    const Ref<KibuMain> root = Templates::Load<KibuMain>(KibuMain::kTemplate);
    Fields fields;
    root->Describe(fields);
    fields.LoadAll(Json::Parse(json), root->Object());
}

bool KitTest::Start(float seconds) {
    engine->LoadScene(KibuPreloader::kStartScene);
    Step();
    return RunUntilInGame(seconds);
}

bool KitTest::RunUntilInGame(float seconds) {
    return RunUntil([this] { return engine->SceneIndex() == KibuPreloader::kGameScene; }, seconds);
}

void KitTest::Relaunch() {
    Step();  // lets the requests in flight arrive
    RestartEngine();
    device = ConnectKit(server.Addresses(), server.Tokens());
}

void KitTest::SignUp() {
    device.accounts->CreateUser(kEmail, kPassword, [](const AccountResult&) {});
    ASSERT_TRUE(RunUntil([this] { return device.accounts->CurrentUser().has_value(); }));
}

void KitTest::Background(double seconds) {
    engine->SetPaused(true);
    // Time moves only while paused, so the kit finds it gone on return.
    clock->Advance(seconds);
    engine->SetPaused(false);
}

std::vector<std::string> KitTest::Sent(std::string_view path, std::string_view field) {
    constexpr double kLongestRequest = 15;  // seconds
    // Requests still under way would be absent from the server's list.
    Dispatcher::Main().WaitForWork(kLongestRequest);
    std::vector<std::string> values;
    for (const ServerRequest& request : server.Requests(path)) {
        values.push_back(request.Field(field));
    }
    return values;
}

}  // namespace kibu
