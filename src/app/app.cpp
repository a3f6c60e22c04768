#include "app/app.h"

#include <filesystem>
#include <stdexcept>

#include "app/folders.h"
#include "platform/net/http.h"

namespace kibu {
namespace {

EngineOptions EngineOptionsOf(const AppOptions& options) {
    return {.assetsFolder = AssetsFolder(),
            .dataFolder = options.dataFolder,
            .scenes = {App::kStartScene, App::kGameScene},
            .width = options.width,
            .height = options.height,
            .seed = options.seed,
            .clock = options.clock};
}

std::unique_ptr<StandinServer> StartServer(const AppOptions& options) {
    return std::make_unique<StandinServer>(
        StandinServer::Options{.assets = AssetsFolder(),
                               .users = std::filesystem::path(options.dataFolder) / "server",
                               .tokens = options.settings.tokens,
                               .recordRequests = options.recordsRequests});
}

}  // namespace

App::App(const AppOptions& options) : _engine(EngineOptionsOf(options)) {
    MakeDataFolder(options.dataFolder);
    if (!options.settings.servers) {
        _server = StartServer(options);
    }
    Wire(options);
    _engine.LoadScene(0);
}

void App::Wire(const AppOptions& options) { Http::SetTimeout(options.settings.requestTimeout); }

void App::Close() { _engine.Quit(); }

}  // namespace kibu
