#include "app/app.h"

#include <filesystem>
#include <stdexcept>

#include "app/folders.h"
#include "framework/flow/level_manager.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "scenes/front/menu.h"
#include "sdk/api/house_ads.h"
#include "sdk/api/kibu_main.h"
#include "sdk/core/build_config.h"
#include "sdk/core/db_local.h"

namespace kibu {
namespace {

constexpr const char* kServerFolder = "server";
constexpr const char* kStandinsFolder = "standins";  // the device's stand-ins keep their state there

// A scene's place in this list is its number: the constructor loads scene 0, so the start scene
// must stay first.
EngineOptions EngineOptionsOf(const AppOptions& options) {
    return {.assetsFolder = AssetsFolder(),
            .dataFolder = options.dataFolder,
            .scenes = {App::kStartScene, App::kGameScene},
            .width = options.width,
            .height = options.height,
            .keepsLandscape = options.keepsLandscape,
            .seed = options.seed,
            .clock = options.clock};
}

std::unique_ptr<StandinServer> StartServer(const AppOptions& options) {
    return std::make_unique<StandinServer>(
        StandinServer::Options{.assets = AssetsFolder(),
                               .users = std::filesystem::path(options.dataFolder) / kServerFolder,
                               .tokens = options.settings.tokens,
                               .recordRequests = options.recordsRequests});
}

/// The kit stores the domains that a configuration names. A stand-in server's end with its run, and by the
/// next one its port may be anybody's.
void ForgetLastStandinServer(const StandinServer* current) {
    constexpr std::string_view kAddressKey = "standin_server";
    // The old address is read before the new one goes under the same key. With real servers
    // `current` is null, so the key stays removed and the next run has nothing to forget.
    if (const std::string last = Preferences::GetString(kAddressKey); !last.empty()) {
        dbLocal::ForgetDomains(last + "/");
        Preferences::Remove(kAddressKey);
    }
    if (current != nullptr) {
        Preferences::SetString(kAddressKey, current->Address());
    }
}

/// The folders that the app and its stand-ins write files in.
void RemoveUnfinishedFiles(const std::string& dataFolder) {
    for (const char* folder : {"", kServerFolder, kStandinsFolder}) {
        Files::RemoveUnfinished((std::filesystem::path(dataFolder) / folder).string());
    }
}

}  // namespace

App::App(const AppOptions& options) : _engine(EngineOptionsOf(options)) {
    MakeDataFolder(options.dataFolder);
    RemoveUnfinishedFiles(options.dataFolder);
    // `servers` is unset without a settings file, and also when the file's addresses are all
    // empty.
    if (!options.settings.servers) {
        _server = StartServer(options);
    }
    ForgetLastStandinServer(_server.get());
    Wire(options);
    _engine.LoadScene(0);
}

void App::Wire(const AppOptions& options) {
    const AppSettings& settings = options.settings;
    Http::SetTimeout(settings.requestTimeout);
    // `_server` is null exactly when `settings.servers` is set, so the dereference below has a
    // value.
    _device = _server ? ConnectKit(_server->Addresses(), _server->Tokens())
                      : ConnectKit(*settings.servers, settings.tokens);
    // Has to follow ConnectKit, which makes the plugin.
    _device.plugin->recordsCalls = options.recordsRequests;
    // ConnectKit does not set these two store addresses, so they are copied here.
    BuildConfig::Settings().huaweiStore = settings.huaweiStore;
    BuildConfig::Settings().amazonStore = settings.amazonStore;
    // The game scene's first level is made ready while the start scene fades out.
    _engine.sceneComing.Add([](const std::string& scene) { StartTask(LevelManager::ReadAhead(scene)); });
    *LevelManager::menuCallbacks = {.SetKibuViewOn = Menu_General::SetKibuViewOn,
                                    .SetKibuViewOff = Menu_General::SetKibuViewOff,
                                    .ShowGameOffer = Menu_General::ShowGameOffer};
    *IViewBanner::_gamePause = {.onPause = Menu_General::SetKibuViewOn,
                                .onResume = Menu_General::SetKibuViewOff};
}

void App::Close() {
    if (IKibuMain::_this) {
        IKibuMain::_this->AppQuit();
    } else {
        _engine.Quit();
    }
}

}  // namespace kibu
