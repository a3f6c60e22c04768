// The language table of the kit's screens, and the choice of language.
#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/render/sprite.h"
#include "sdk/api/locales.h"

namespace kibu {

class Locales final : public Tracked, public ILocales {
public:
    static constexpr std::string_view mk_language = "mk_languageKibuCenter";
    static constexpr std::string_view kTableFile = "Kibu/Views/Languages/Localelanguage.tsv";

    /// Makes the run's one instance from the packed table and flags; later calls do nothing.
    static void Create();

    /// docs/authoring.md gives the table's format. A language is available when it has a column and a flag,
    /// whose name begins with its id. Activates the stored language, else the device's, else English.
    Locales(std::string table, const std::vector<SpritePtr>& flags);

    int SetLanguageActive(int languageIDSelected) override;
    int GetLanguage() const override;
    std::string GetLocale(const std::string& key) const override;
    const LanguageList& _languagesAvailable() const override { return md_languagesAvailable; }
    SpritePtr GetLanguageFlag(int languageID) const override;

    /// Stores the id without loading its texts.
    void SaveLanguageActive(int languageID);

private:
    void FindLanguages(const std::vector<SpritePtr>& flags);
    const LocaleExtra* Find(int languageID) const;
    void LoadTexts(std::size_t column);

    std::string _table;
    LanguageList md_languagesAvailable;
    std::unordered_map<std::string, std::string> md_locale;
};

}  // namespace kibu
