/*
 * Checks the text helpers. NumberText puts a blank before zero and positive values and a minus
 * before negative ones, across the whole int range. FieldName gives every field a name of exactly
 * twelve characters in English and Croatian, counting letters rather than bytes, and a blank name
 * to non-properties. PadFieldName cuts or pads to twelve characters. TrimBlanks drops only the
 * outer blanks. FieldWithName finds a property by its trimmed name in the language in use, giving
 * 0 when nothing matches.
 */
#include "BoardData.h"
#include "FieldNames.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <climits>

namespace vandrel::board {
namespace {

TEST(NumberTextTest, BlankBeforeZeroOrMoreMinusBeforeNegative)
{
    struct Case {
        long long value;
        const char* text;
    };
    // The INT_MAX and INT_MIN cases fix the widest 32-bit values: ten digits behind a blank or a
    // minus sign.
    const Case cases[] = {{3500, " 3500"}, {3000, " 3000"}, {0, " 0"}, {7, " 7"}, {-1, "-1"}, {-250, "-250"},
                          {INT_MAX, " 2147483647"}, {INT_MIN, "-2147483648"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(FieldNameTest, EveryPropertyNameIsTwelveCharactersInBothLanguages)
{
    for (int f = 1; f <= kFieldCount; ++f) {
        for (int language : {kEnglish, kCroatian}) {
            const std::string name = FieldName(f, language);
            // CharacterCount counts letters, so a name holding a two-byte letter such as Š still
            // counts as 12 even though it is longer in bytes.
            EXPECT_EQ(CharacterCount(name), 12u) << "field " << f << " language " << language;
            EXPECT_EQ(TrimBlanks(name), PlainFieldName(f, language)) << "field " << f;
        }
    }
}

TEST(FieldNameTest, ElevenLetterAirportNameGetsOneTrailingBlank)
{
    // "Zračna luka" is 11 characters but 12 bytes: padding must count letters.
    const std::string airport = FieldName(36, kCroatian);
    EXPECT_EQ(airport, "Zračna luka ");
    EXPECT_NE(airport, "Zračna luka");
    // Blanks at either end are ignored on both sides of the comparison, yet a bare prefix such as
    // "Zračna" does not match.
    EXPECT_TRUE(SameFieldName(airport, " Zračna luka"));
    EXPECT_TRUE(SameFieldName(" " + airport, "Zračna luka"));
    EXPECT_FALSE(SameFieldName(airport, "Zračna"));
}

TEST(FieldNameTest, NamesDependOnTheLanguageExceptFourThatAreShared)
{
    EXPECT_EQ(FieldName(36, kEnglish), "Airport     ");
    EXPECT_EQ(FieldName(28, kCroatian), "Španjolska  ");
    EXPECT_EQ(FieldName(40, kEnglish), "Croatia     ");
    EXPECT_EQ(FieldName(40, kCroatian), "Hrvatska    ");
    // Fields 2, 4, 10 and 32 carry one name in both languages.
    for (int f : {2, 4, 10, 32})
        EXPECT_EQ(FieldName(f, kEnglish), FieldName(f, kCroatian)) << "field " << f;
}

TEST(FieldNameTest, NonPropertiesHaveABlankName)
{
    EXPECT_EQ(FieldName(1, kEnglish), std::string(12, ' '));
    EXPECT_EQ(FieldName(39, kCroatian), std::string(12, ' '));
}

TEST(FieldNameTest, LongNamesAreCutAtTwelveCharactersNeverInsideALetter)
{
    EXPECT_EQ(PadFieldName("Bosnia and Herzegovina"), "Bosnia and H");
    // Fourteen Š letters, 28 bytes, are cut to twelve letters, 24 bytes, so the cut falls between
    // two-byte sequences.
    EXPECT_EQ(PadFieldName("ŠŠŠŠŠŠŠŠŠŠŠŠŠŠ"), "ŠŠŠŠŠŠŠŠŠŠŠŠ");
    EXPECT_EQ(PadFieldName("123456789012"), "123456789012");
    EXPECT_EQ(PadFieldName(""), std::string(12, ' '));
}

TEST(FieldNameTest, TrimmingRemovesOnlyOuterBlanks)
{
    EXPECT_EQ(TrimBlanks("  Auto put  "), "Auto put");
    EXPECT_EQ(TrimBlanks("    "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    EXPECT_EQ(TrimBlanks("UK"), "UK");
}

TEST(FieldNameTest, FindsThePropertyByItsTrimmedName)
{
    // Blanks before and after the name are trimmed before the lookup, so a padded label still
    // finds field 36.
    EXPECT_EQ(FieldWithName(" Zračna luka  ", kCroatian), 36);
    EXPECT_EQ(FieldWithName(" " + FieldName(25, kEnglish), kEnglish), 25);
    EXPECT_EQ(FieldWithName("Haiti", kCroatian), 2);
    // An empty selection label must not match the blank names of the non-properties.
    EXPECT_EQ(FieldWithName("", kEnglish), 0);
    EXPECT_EQ(FieldWithName("   ", kEnglish), 0);
    // Names are looked up in the language in use.
    EXPECT_EQ(FieldWithName("Airport", kCroatian), 0);
}

} // namespace
} // namespace vandrel::board
