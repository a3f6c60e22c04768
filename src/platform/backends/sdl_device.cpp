/*
 * Passes addresses to the system through SDL, where a failure is only logged, and turns the user's
 * first preferred locale into a language.
 */
#include "platform/backends/sdl_device.h"

#include <SDL.h>

#include <memory>

#include "platform/base/log.h"

namespace kibu {

void SdlAddressOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error(std::string("The system could not open an address: ") + SDL_GetError());
    }
}

SystemLanguage ReadSystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL may return no list at all.
    if (!locales || locales->language == nullptr) {
        return SystemLanguage::Unknown;
    }
    return Device::LanguageOf(locales->language, locales->country != nullptr ? locales->country : "");
}

}  // namespace kibu
