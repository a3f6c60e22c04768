/*
 * Serves the texts of one language at a time from a table that is read once and kept whole.
 * FindLanguages offers the languages that have both a column in the header row and a flag.
 * SetLanguageActive fills the key map from one column and saves the choice in the preferences,
 * where GetLanguage reads it back.
 */
#include "sdk/ui/locales.h"

#include <algorithm>
#include <charconv>

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace kibu {
namespace {

constexpr std::string_view kFlagFolder = "Kibu/Views/Languages/iconFlag";
constexpr int kEnglish = static_cast<int>(SystemLanguage::English);

// The cells of a row.
constexpr std::size_t kSection = 0;
constexpr std::size_t kName = 1;
constexpr std::size_t kFirstLanguage = 2;

/// Always at least one piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // Empty input gives one empty piece, so callers may read the first without a check. The pieces
    // point into the text and must not outlive it.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Rows(std::string_view table) { return Split(table, "\r\n"); }
std::vector<std::string_view> Cells(std::string_view row) { return Split(row, "\t"); }

std::optional<int> ParseId(std::string_view text) {
    int id = 0;
    // The whole text has to be a number that fits an int: "12" gives 12, while "12x", " 12" and an
    // empty text give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Fault("Locales: \"" + std::string(text) + "\" is no language id");
        return std::nullopt;
    }
    return id;
}

}  // namespace

void Locales::Create() {
    if (_this) {
        return;
    }
    std::optional<std::string> table = Assets::Read(kTableFile);
    if (!table) {
        // The run goes on with an empty table: no language is found, and GetLocale answers with
        // the keys.
        Log::Fault(std::string(kTableFile) + " is missing");
    }
    const auto locales = std::make_shared<Locales>(table.value_or(""), Sprite::AllIn(kFlagFolder));
    Provide(locales);
    _this = locales.get();
}

Locales::Locales(std::string table, const std::vector<SpritePtr>& flags) : _table(std::move(table)) {
    FindLanguages(flags);
    const int wanted = Preferences::GetInt(mk_language, static_cast<int>(Device::Current().language));
    const int choice = Find(wanted) != nullptr ? wanted : kEnglish;
    // Saved here as well, since SetLanguageActive saves only a language it finds, and English may
    // be missing.
    SaveLanguageActive(choice);
    SetLanguageActive(choice);
}

void Locales::FindLanguages(const std::vector<SpritePtr>& flags) {
    const std::vector<std::string_view> header = Cells(Rows(_table).front());
    std::unordered_map<int, int> columns;
    for (std::size_t column = kFirstLanguage; column < header.size(); ++column) {
        if (const std::optional<int> id = ParseId(header[column])) {
            // The first column of an id counts. With 7 and 9 after the two leading cells, 7 gets
            // column 2 and 9 column 3.
            columns.try_emplace(*id, static_cast<int>(column));
        }
    }
    for (const SpritePtr& flag : flags) {
        const std::optional<int> id = ParseId(Split(flag->Name(), "_").front());
        // A second flag for the same language is passed over. The order of the flags becomes the
        // order of the languages.
        if (id && columns.contains(*id) && Find(*id) == nullptr) {
            md_languagesAvailable.emplace_back(*id, LocaleExtra{columns[*id], flag});
        }
    }
}

const LocaleExtra* Locales::Find(int languageID) const {
    const auto found = std::ranges::find(md_languagesAvailable, languageID, &LanguageList::value_type::first);
    return found == md_languagesAvailable.end() ? nullptr : &found->second;
}

// An unknown id changes nothing, and the result is the language still saved.
int Locales::SetLanguageActive(int languageIDSelected) {
    if (const LocaleExtra* language = Find(languageIDSelected)) {
        LoadTexts(language->_languageIndex);
        SaveLanguageActive(languageIDSelected);
    }
    return GetLanguage();
}

void Locales::LoadTexts(std::size_t column) {
    md_locale.clear();
    const std::vector<std::string_view> rows = Rows(_table);
    std::string section;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string_view> cells = Cells(rows[row]);
        // A filled first cell opens a section, and the rest of its row is ignored. After the
        // section "menu_", a row named "play" gives the key "menu_play".
        if (!cells[kSection].empty()) {
            section = cells[kSection];
        } else if (column < cells.size()) {
            // Language columns start at 2, so a row that reaches this one also has a name cell.
            // Shorter rows, such as the empty one after a final line break, are skipped.
            const std::string key = section + std::string(cells[kName]);
            if (!md_locale.try_emplace(key, cells[column]).second) {
                Log::Fault("Locales: the key " + key + " occurs twice");
            }
        }
    }
}

int Locales::GetLanguage() const { return Preferences::GetInt(mk_language); }

void Locales::SaveLanguageActive(int languageID) { Preferences::SetInt(mk_language, languageID); }

std::string Locales::GetLocale(const std::string& key) const {
    const auto found = md_locale.find(key);
    // A key without an entry is its own answer; an empty cell in the table is an entry and gives
    // an empty text.
    return found == md_locale.end() ? key : found->second;
}

SpritePtr Locales::GetLanguageFlag(int languageID) const {
    const LocaleExtra* language = Find(languageID);
    return language != nullptr ? language->_flag : nullptr;
}

}  // namespace kibu
