/*
 * Pins down the results of the text, number and date functions with fixed examples, many of them
 * edge cases: broken UTF-8, half surrogate pairs, rounding, unmatched braces and quotes. The
 * functions take UTF-8, while lengths and positions count UTF-16 units. Tables hold the cases
 * where one call is tried with many inputs, and a failure prints the input or format concerned.
 */
#include "engine/core/Text.h"

#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(TextTest, KnowsUnicodeAndCountsUtf16Units)
{
    EXPECT_EQ(Text::ToUpper("соль é"), "СОЛЬ É");
    EXPECT_EQ(Text::Trim("\u3000 盐\u00a0\n"), "盐");
    // One unit each for the first three characters and two for the emoji, which lies beyond the
    // basic plane: 5.
    EXPECT_EQ(Text::Length("aя盐😀"), 5);
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16("aя盐😀")), "aя盐😀");
    // Units 1 and 2 are "я" and the first half of the emoji; the half is dropped rather than
    // written as broken text.
    EXPECT_EQ(Text::Substring("aя😀b", 1, 2), "я");
    // The two bytes begin a sequence of three, and together they become one replacement character.
    EXPECT_EQ(Text::ToLower("A\xE7\x9B"), "a\uFFFD");
    // ASCII beside other letters, and a letter beyond ASCII whose small form is ASCII.
    EXPECT_EQ(Text::ToLower("Menu.Ёлка_Z9\u212A"), "menu.ёлка_z9k");
    EXPECT_EQ(Text::ToUpper("menu.ёлка_z9"), "MENU.ЁЛКА_Z9");
    // By character code "B" (66) would come before "a" (97), so this comparison is not by code.
    EXPECT_LT(Text::Compare("apple", "Banana"), 0);
}

TEST(TextTest, TheHashNeverChangesAndAllocatesNothing)
{
    using namespace std::string_view_literals;
    // Beyond the short-string buffer, past the basic plane, cut short by a zero, and broken UTF-8.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"", 371857150},
        {"Salter", -235961207},
        {"Grell, the elder of the marsh camp", -536950919},
        {"a\u044f\u76d0\U0001F600b", 387838941},
        {"ab\0cd"sv, 1093630535},
        {"A\xE7\x9Bz", -975270186},
    };
    for (const auto& [text, hash] : cases) {
        // Only the hash lies between the making of the counter and its reading; the messages of a
        // failed check come later.
        const test::AllocationCounter allocations;
        const std::int32_t hashed = Text::Hash(text);
        EXPECT_EQ(allocations.Count(), 0u) << text;
        EXPECT_EQ(hashed, hash) << text;
    }
}

TEST(TextTest, SplitsAndReplaces)
{
    EXPECT_THAT(Text::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Text::SplitAny(" a\tb ", " \t", Text::Empty::Skip), ElementsAre("a", "b"));
    // Replaced text is not searched again, so three letters become six and the call ends.
    EXPECT_EQ(Text::Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Text::Replace("aaa", "", "b"), "aaa");
}

TEST(TextTest, NumbersAreReadWholeOrNotAtAll)
{
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    // The last number is one more than a 32-bit int holds.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_EQ(Text::ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(Text::FromFloat(1e-5f), "1E-05");
    EXPECT_EQ(Text::ParseFloat("1E-05"), 1e-5f);
}

TEST(FormatTest, NumberFormats)
{
    // The float 0.35f is slightly below 0.35 yet gives "0.4", so rounding follows its short
    // decimal form. A negative number that rounds to zero loses its sign, and D2 counts digits
    // without the sign.
    const struct {
        FormatArgument number;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.35f, "0.0", "0.4"},     {9.996f, "F2", "10.00"}, {-0.04f, "F1", "0.0"},      {12.3f, "0000.0", "0012.3"},
        {1.5f, "0.##", "1.5"},     {2, "0.##", "2"},        {-5, "D2", "-05"},          {1234567, "N0", "1,234,567"},
        {0.256f, "P0", "26%"},     {255, "X4", "00FF"},     {4, "+0;-0;0", "+4"},       {0, "+0;-0;0", "0"},
        {1e-5f, "0.000", "0.000"}, {5e-5f, "F4", "0.0001"}, {2.5e8f, "0", "250000000"}, {"text", "F1", "text"},
    };
    for (const auto& [number, format, expected] : cases)
        EXPECT_EQ(Text::FormatNumber(number, format), expected) << format;
}

TEST(FormatTest, PlacesAreFilledAndBrokenOnesAreLeft)
{
    // Doubled braces give single ones around "2.0". A width of 3 pads on the left, -5 pads on the
    // right, and the surplus argument is ignored.
    EXPECT_EQ(Text::Format("{1} {{{0:0.0}}} {1,3}|{2,-5}|", 2, "я", true, "surplus"), "я {2.0}   я|True |");
    EXPECT_EQ(Text::Format("{0} {1} {x} } {", 1), "1 {1} {x} } {");
    EXPECT_EQ(Text::TryFormatList("{0}", {}), std::nullopt);
}

TEST(CultureTest, DatesAreWrittenInTheLanguage)
{
    // Six minutes after 23:59 on 30 April is 00:05 on 1 May, so the day and the month both roll
    // over.
    const DateTime date = DateTime{2005, 4, 30, 23, 59}.AddMilliseconds(std::int64_t{6} * 60 * 1000);
    const auto written = [&](const char* culture) {
        return Culture(culture).FormatDate(date, "dddd, MMMM dd/yyyy HH:mm");
    };

    EXPECT_EQ(written("en-US"), "Sunday, May 01/2005 00:05");
    EXPECT_EQ(written("ru-RU"), "воскресенье, мая 01/2005 00:05") << "in the case that the language writes";
    EXPECT_EQ(written("zh-Hans"), "星期日, 五月 01/2005 00:05");
    EXPECT_EQ(Culture("es-ES").FormatDate(date, "d 'de' MMMM 'de' yyyy"), "1 de mayo de 2005");
    EXPECT_EQ(Culture("en-US").FormatDate(date, "H 'o''clock', 'd''' ''"), "0 o'clock, d' '")
        << "quoted letters stay letters, and a doubled quote is one";
    // A quote that is never closed runs to the end, so its "d" stays a letter.
    EXPECT_EQ(Culture("en-US").FormatDate(date, "'unclosed d"), "unclosed d");
    // A time beyond the calendar stops at the last year instead of overflowing.
    EXPECT_EQ(DateTime::FromMilliseconds(INT64_MAX).year, 9999);
}

} // namespace
} // namespace engine
