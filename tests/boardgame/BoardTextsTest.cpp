/*
 * Checks the two-language caption table and its lookup, the help text built from five pieces,
 * default player names, and how the start language is chosen from a stored setting or the locale.
 * The locale tests change LC_ALL, LC_MESSAGES and LANG in the process environment. Their fixture
 * saves these variables before each test and puts them back afterwards, so no other test sees the
 * change.
 */
#include "BoardTexts.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vandrel::board {
namespace {

TEST(BoardTextsTest, CaptionsInBothLanguagesKeepTheirLeadingBlanks)
{
    struct Case {
        const char* control;
        int language;
        const char* text;
    };
    // Leading blanks are part of a caption and must come back unchanged. Controls with an index,
    // such as Odabir(3), are looked up by the full name.
    const Case cases[] = {
        {"Tekst_poruke", kEnglish, " Roll the dices to start a game!"},
        {"Tekst_poruke", kCroatian, " Bacite kockice za početak igranja!"},
        {"t1", kEnglish, "Player's menu"},
        {"t1", kCroatian, "Igračev meni"},
        {"t2", kCroatian, "Ukupni kapital"},
        {"t3", kEnglish, "In jail"},
        {"t3", kCroatian, "U zatvoru"},
        {"cmdHelp", kCroatian, "Pomoć"},
        {"cmdRoll", kEnglish, "Roll the dices"},
        {"Odabir(3)", kCroatian, "3 igrača"},
        {"pravila", kCroatian, "Klasična pravila"},
        {"Label12", kCroatian, " Dug"},
        {"Posao_op(2)", kEnglish, "Buy a building from the bank"},
        {"Posao_op(6)", kCroatian, "Izlazak iz zatvora"},
        {"Label11", kCroatian, "Renta za struju ili vodu 20, a za oboje 100!"},
        {"Label2(9)", kEnglish, " for 4"},
        {"Label6", kCroatian, " 2 kuće"},
        {"Label8", kEnglish, " 4 houses"},
        {"Frame3", kCroatian, "Rente u državi:"},
        {"Label2(1)", kCroatian, " Kuća"},
        {"Label9", kCroatian, " Hotel"},
        {"Label2(2)", kEnglish, " Hotel"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.control, c.language), c.text) << c.control << " language " << c.language;
}

// An unknown or empty control name yields an empty string rather than an error.
TEST(BoardTextsTest, UnknownControlsHaveNoText)
{
    EXPECT_TRUE(text("cmdStartGame", kEnglish).empty());
    EXPECT_TRUE(text("Odabir(5)", kCroatian).empty());
    EXPECT_TRUE(text("", kEnglish).empty());
}

TEST(BoardTextsTest, EveryControlIsListedOnceWithBothTexts)
{
    // string_view keys point into the static table, so the set holds no copies.
    std::set<std::string_view> seen;
    for (const ControlText& entry : kControlTexts) {
        EXPECT_TRUE(seen.insert(entry.control).second) << "listed twice: " << entry.control;
        EXPECT_FALSE(entry.english.empty()) << entry.control;
        EXPECT_FALSE(entry.croatian.empty()) << entry.control;
    }
    // Only the hotel captions are the same in both languages.
    for (const ControlText& entry : kControlTexts) {
        // Any caption identical in both languages must be " Hotel", so an untranslated copy of the
        // English text would fail here.
        if (entry.english == entry.croatian) {
            EXPECT_EQ(entry.english, " Hotel") << entry.control;
        }
    }
}

TEST(BoardTextsTest, HelpTextIsFourParagraphsWithPiecesThreeAndFourJoined)
{
    for (const int language : {kEnglish, kCroatian}) {
        const HelpPieces& piece = kHelpPieces[language];
        // Pieces 1, 2 and the joined 3+4 are separated by CRLF, with no break between pieces 3 and
        // 4. The whole text is also the caption of lblHelp.
        const std::string expected = std::string(piece[0]) + "\r\n" + std::string(piece[1]) + "\r\n" +
                                     std::string(piece[2]) + std::string(piece[3]) + "\r\n" + std::string(piece[4]);
        EXPECT_EQ(kHelpText[language], expected) << "language " << language;
        EXPECT_EQ(text("lblHelp", language), expected) << "language " << language;

        for (int i = 0; i < 3; ++i) {
            // Pieces 1 to 3 open with exactly three blanks, piece 4 with a single blank that
            // separates it from piece 3, and piece 5 with none.
            EXPECT_EQ(piece[i].substr(0, 3), "   ") << "piece " << i + 1;
            EXPECT_NE(piece[i][3], ' ') << "piece " << i + 1;
        }
        EXPECT_EQ(piece[3][0], ' ');
        EXPECT_NE(piece[3][1], ' ');
        EXPECT_NE(piece[4][0], ' ');
    }
    // The join of pieces 3 and 4, read as the player sees it.
    EXPECT_NE(kHelpText[kEnglish].find("choose to buy property. If you want to buy"), std::string_view::npos);
    EXPECT_NE(kHelpText[kCroatian].find("izaberite kupnju terena. Ako želite"), std::string_view::npos);
    // Twenty characters taken from the end must be the English text's closing sentence.
    EXPECT_EQ(kHelpText[kEnglish].substr(kHelpText[kEnglish].size() - 20), "it over the network.");
}

TEST(BoardTextsTest, DefaultNamesAreThePrefixAndTheNumber)
{
    // The name is the language's prefix, a blank and the player's number.
    EXPECT_EQ(DefaultPlayerName(1, kEnglish), "Player 1");
    EXPECT_EQ(DefaultPlayerName(4, kEnglish), "Player 4");
    EXPECT_EQ(DefaultPlayerName(3, kCroatian), "Igrač 3");
    EXPECT_EQ(kLanguageEntries[kEnglish], "English");
    EXPECT_EQ(kLanguageEntries[kCroatian], "Hrvatski");
}

// Sets the three locale variables for one test and puts back what was there.
class LocaleEnvironment : public ::testing::Test {
protected:
    // Listed in the order the locale is consulted.
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    // Only variables that were set are saved. Each is then unset, so every case starts from an
    // empty locale.
    void SetUp() override
    {
        for (const char* name : kVariables) {
            if (qEnvironmentVariableIsSet(name))
                saved_[name] = qgetenv(name);
            qunsetenv(name);
        }
    }
    // A variable that had no saved value is unset again rather than left with a test's value.
    void TearDown() override
    {
        for (const char* name : kVariables) {
            const auto it = saved_.find(name);
            if (it == saved_.end())
                qunsetenv(name);
            else
                qputenv(name, it->second);
        }
    }

    std::map<std::string, QByteArray> saved_;
};

TEST_F(LocaleEnvironment, LanguageNameComesFromTheFirstVariableThatIsSet)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* name;
    };
    // The first variable with a non-empty value decides, so an empty LC_ALL falls through to
    // LC_MESSAGES. "C" or "POSIX" names no language and does not fall through: LC_ALL=C hides
    // LANG=hr_HR. Territory, encoding and @modifier are ignored.
    const Case cases[] = {
        {nullptr, nullptr, "hr_HR.UTF-8", "Croatian"},
        {nullptr, nullptr, "en_US", "English"},
        {nullptr, nullptr, "C", ""},
        {nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, "", ""},
        {nullptr, nullptr, nullptr, ""},
        {"de_DE.UTF-8", "en_US", "hr_HR.UTF-8", "German"},
        {"", "hr_HR", "en_US.UTF-8", "Croatian"},
        {"", "", "sr_RS@latin", "Serbian"},
        {"C", nullptr, "hr_HR.UTF-8", ""},
    };
    for (const Case& c : cases) {
        const std::pair<const char*, const char*> settings[] = {
            {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        // Every variable is set or unset on each pass, so no value leaks into the next case.
        for (const auto& [variable, value] : settings) {
            if (value)
                qputenv(variable, value);
            else
                qunsetenv(variable);
        }
        EXPECT_EQ(LocaleLanguageName(), c.name)
            << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)") << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

TEST(LocaleLanguageNameTest, UnknownCodesGiveNoName)
{
    // A bare language code is enough, and anything unrecognised gives an empty name.
    EXPECT_EQ(LocaleLanguageNameOf("hr"), "Croatian");
    EXPECT_EQ(LocaleLanguageNameOf("xx_YY"), "");
    EXPECT_EQ(LocaleLanguageNameOf("not a locale"), "");
}

TEST(ChooseStartLanguageTest, StoredChoiceWinsAndTheLocaleDecidesOnlyWithoutOne)
{
    struct Case {
        std::optional<std::string_view> stored;
        std::string_view locale;
        int language;
    };
    // "0" picks English and "1" picks Croatian whatever the locale. "-1" or no stored value defers
    // to the locale, where only Croatian, matched in any case, gives Croatian. Any other stored
    // text, including "", "1x" and "2", falls back to English without consulting the locale.
    // Blanks around a digit are accepted.
    const Case cases[] = {
        {"0", "Croatian", kEnglish},
        {"1", "English", kCroatian},
        {"1", "", kCroatian},
        {"-1", "Croatian", kCroatian},
        {"-1", "CROATIAN", kCroatian},
        {"-1", "English", kEnglish},
        {"-1", "", kEnglish},
        {std::nullopt, "Croatian", kCroatian},
        {std::nullopt, "German", kEnglish},
        {"garbage", "Croatian", kEnglish},
        {"", "Croatian", kEnglish},
        {"1x", "Croatian", kEnglish},
        {"2", "Croatian", kEnglish},
        {" 1 ", "English", kCroatian},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseStartLanguage(c.stored, c.locale), c.language)
            << "stored " << (c.stored ? std::string("\"") + std::string(*c.stored) + "\"" : std::string("none"))
            << ", locale " << c.locale;
    }
}

} // namespace
} // namespace vandrel::board
