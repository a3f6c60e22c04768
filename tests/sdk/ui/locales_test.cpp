// The language table: its format, the choice of language, and the packed table's completeness.
#include "sdk/ui/locales.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/device/device.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace kibu {
namespace {

using testing::ElementsAre;

// These numbers head the table's columns and begin the names of the flags, which is how the two
// are matched.
constexpr int kEnglish = 10;
constexpr int kFrench = 14;
constexpr int kGerman = 15;
constexpr int kPolish = 27;

class Languages : public EngineTest {
protected:
    /// French has no flag and Polish no column; German has two of each.
    static Locales Small() {
        std::vector<SpritePtr> flags;
        for (const char* name : {"15_first", "27_polish", "10_english", "15_second"}) {
            flags.push_back(std::make_shared<Sprite>(nullptr, SpriteCut{}, name));
        }
        // The first cell opens a section, the second names a text, and the rest follow the
        // header's languages. Rows end in CR LF, so the bare line feed in the title belongs to the
        // text. The loose row stands before any section, so its key has no prefix.
        return {
            "\t\t10\t15\t14\t15\r\n"
            "\tloose\tone\teins\tun\tzwei\r\n"
            "page\tunread\tunread\r\n"
            "\ttitle\tA\nB\t Titel \r\n"
            "\tshort\tonly English\r\n"
            "\tblank\tsomething\t\r\n",
            flags};
    }
};

TEST_F(Languages, TextsAreFoundBySectionAndNameAndTakenAsTheyStand) {
    Locales locales = Small();
    EXPECT_EQ(locales.GetLocale("pagetitle"), "A\nB");
    EXPECT_EQ(locales.GetLocale("pageshort"), "only English");
    EXPECT_EQ(locales.GetLocale("pageunread"), "pageunread");

    EXPECT_EQ(locales.SetLanguageActive(kGerman), kGerman);
    // French has a column but no flag, so the request is refused and German stays active.
    EXPECT_EQ(locales.SetLanguageActive(kFrench), kGerman);
    EXPECT_EQ(locales.GetLocale("loose"), "eins");
    EXPECT_EQ(locales.GetLocale("pagetitle"), " Titel ");
    // A row that ends before the language's column yields the key, while a cell that is there but
    // empty yields an empty text.
    EXPECT_EQ(locales.GetLocale("pageshort"), "pageshort");
    EXPECT_EQ(locales.GetLocale("pageblank"), "");
}

TEST_F(Languages, ALanguageNeedsAFlagAndAColumn) {
    const Locales locales = Small();
    // German comes before English because the order is that of the flags, not of the columns. The
    // second German flag adds no second entry.
    EXPECT_THAT(locales._languagesAvailable(), ElementsAre(testing::Key(kGerman), testing::Key(kEnglish)));
    EXPECT_EQ(locales.GetLanguageFlag(kGerman)->Name(), "15_first");
    EXPECT_EQ(locales.GetLanguageFlag(kPolish), nullptr);
}

TEST_F(Languages, TheStoredChoiceGoesBeforeTheDevicesAndEnglishComesLast) {
    // The last case is the subtle one: a stored language that is not available leads straight to
    // English, and the device's German is not considered.
    const struct {
        std::optional<int> stored;
        SystemLanguage device;
        int expected;
    } cases[] = {{{}, SystemLanguage::German, kGerman},
                 {{}, SystemLanguage::Unknown, kEnglish},
                 {kEnglish, SystemLanguage::German, kEnglish},
                 {kFrench, SystemLanguage::German, kEnglish}};
    for (const auto& [stored, device, expected] : cases) {
        // The choice is written back on each pass, so without this the next pass would find it as
        // a stored one.
        Preferences::Remove("mk_languageKibuCenter");
        if (stored) {
            Preferences::SetInt("mk_languageKibuCenter", *stored);
        }
        Device::Current().language = device;
        EXPECT_EQ(Small().GetLanguage(), expected);
        EXPECT_EQ(Preferences::GetInt("mk_languageKibuCenter"), expected);
    }
}

TEST_F(Languages, ThePackedTableHasEveryTextOnceInEveryLanguage) {
    Locales::Create();  // logs a fault for a key that occurs twice
    const auto languages = std::ssize(ILocales::_this->_languagesAvailable());
    EXPECT_EQ(languages, 10);

    std::istringstream table(Assets::Read(Locales::kTableFile).value());
    for (std::string row; std::getline(table, row);) {
        // Reading splits at each line feed, so a line break inside a packed text would show up
        // here as a row without its CR.
        EXPECT_TRUE(row.ends_with('\r')) << "no CR LF after: " << row;
        if (row.starts_with('\t')) {
            // One tab leads the row and one stands before each language: ten languages make eleven
            // tabs.
            EXPECT_EQ(std::ranges::count(row, '\t'), languages + 1) << row;
            EXPECT_THAT(row, testing::Not(testing::ContainsRegex("\t[\t\r]"))) << "an empty cell";
        }
    }
}

}  // namespace
}  // namespace kibu
