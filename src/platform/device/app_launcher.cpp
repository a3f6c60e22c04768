/*
 * Sorts an address by its prefix, compared case-sensitively, and hands an accepted one to the
 * provided opener; without an opener the accepted address is dropped and nothing is logged.
 */
#include "platform/device/app_launcher.h"

#include "platform/base/log.h"
#include "platform/scene/engine_static.h"

namespace kibu {

void OpenAddress(const std::string& address) {
    if (address.empty()) {
        return;
    }
    if (!address.starts_with("https://") && !address.starts_with("http://") &&
        !address.starts_with("market://")) {
        Log::Error("Not a web or store address, so not opened: " + address);
    } else if (IAddressOpener* opener = Provided<IAddressOpener>()) {
        opener->Open(address);
    }
}

}  // namespace kibu
