/*
 * Fills the installed set once, at construction, from the catalogue's games whose installed entry
 * is true.
 */
#include "standins/device/standin_launcher.h"

#include "platform/storage/assets.h"

namespace kibu {

StandinLauncher::StandinLauncher() {
    for (const Json& game : Assets::ReadJson("standins/catalogue.json")["games"].Items()) {
        if (game["installed"].BoolOr(false)) {
            installed.insert(game["package"].AsString());
        }
    }
}

}  // namespace kibu
