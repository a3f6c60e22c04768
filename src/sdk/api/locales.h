// The texts of the kit's screens in the chosen language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/handle.h"

namespace kibu {

class Sprite;

struct LocaleExtra {
    /// The language's column in the table.
    int _languageIndex = 0;
    std::shared_ptr<const Sprite> _flag;
};

/// Language ids, which are the numbers of `SystemLanguage`, in the order of their flags.
using LanguageList = std::vector<std::pair<int, LocaleExtra>>;

class ILocales {
public:
    static inline Ref<ILocales> _this;
    virtual ~ILocales() = default;

    /// Gives the language that is active afterwards: an unavailable one changes nothing.
    virtual int SetLanguageActive(int languageIDSelected) = 0;
    virtual int GetLanguage() const = 0;
    /// The key itself when the language has no text for it.
    virtual std::string GetLocale(const std::string& key) const = 0;
    virtual const LanguageList& _languagesAvailable() const = 0;
    /// Null for a language that is not available.
    virtual std::shared_ptr<const Sprite> GetLanguageFlag(int languageID) const = 0;
};

/// Something that has a section in the language table.
class ICategory {
public:
    virtual ~ICategory() = default;
    virtual std::string _category() const = 0;

    /// The text of that name in this section, in the active language.
    std::string Localized(std::string_view name) const {
        return ILocales::_this->GetLocale(_category().append(name));
    }
};

}  // namespace kibu
