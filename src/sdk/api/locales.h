// The texts of the kit's screens in the chosen language.
#pragma once

#include <string>

#include "platform/scene/handle.h"

namespace kibu {

class ILocales {
public:
    static inline Ref<ILocales> _this;
    virtual ~ILocales() = default;

    /// Gives the language that is active afterwards: an unavailable one changes nothing.
    virtual int SetLanguageActive(int languageIDSelected) = 0;
    virtual int GetLanguage() const = 0;
    /// The key itself when the language has no text for it.
    virtual std::string GetLocale(const std::string& key) const = 0;
};

}  // namespace kibu
