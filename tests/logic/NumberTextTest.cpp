// Reading the number box as a player types it, writing numbers back, and the two step buttons.
#include "RecordingEffects.h"
#include "logic/Game.h"
#include "logic/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace selvarin {
namespace {

// Each row's text must read back as exactly its number. Full-width digits, the ideographic space,
// the full-width minus and U+2212 are accepted alongside their ASCII forms, and surrounding spaces
// and tabs are ignored.
TEST(readNumberText, ReadsPlainDecimalsInHalfOrFullWidth)
{
    const struct {
        std::string text;
        double number;
    } rows[] = {
        {"1", 1},      {" 2\t", 2},      {"２", 2},       {"\u3000１\u3000", 1}, {"－７", -7},
        {"\u2212" "3", -3}, {"+3", 3},   {"１．５", 1.5}, {"1.5", 1.5},         {".5", 0.5},
        {"5.", 5},     {"007", 7},       {"-0", 0},       {"1.0", 1},
        // Too small to tell from zero: zero, not "not a number".
        {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto &row : rows) {
        // ASSERT rather than EXPECT, so a row that fails to read stops the test before the empty
        // optional is dereferenced.
        const std::optional<double> number = readNumberText(row.text);
        ASSERT_TRUE(number.has_value()) << '"' << row.text << '"';
        EXPECT_EQ(*number, row.number) << '"' << row.text << '"';
    }
}

// A trailing newline is rejected, although a trailing tab is accepted above. A value too large for
// a double is rejected, while one too small to tell from zero reads as zero.
TEST(readNumberText, RejectsAnythingButAPlainDecimal)
{
    const std::string rows[] = {
        "",    " ",    "\u3000", "abc", "1e3",  "0x10", "inf", "nan", "1 2",  "1.2.3", "-",  ".",
        "--1", "+-1",  "1a",     "a1",  "1,5",  "１　２", "1\n", "１２３４５６７８９０" "x",
        // Larger than any double.
        "1" + std::string(400, '0'),
    };
    for (const std::string &text : rows)
        EXPECT_FALSE(readNumberText(text).has_value()) << '"' << text << '"';
}

TEST(writeNumberText, WritesTheShortestFixedFormThatReadsBack)
{
    const struct {
        double number;
        const char *text;
    } rows[] = {
        {2.5, "2.5"},   {0.5, "0.5"}, {100, "100"}, {-6, "-6"}, {1e15, "1000000000000000"},
        {1.0 / 3, "0.3333333333333333"}, {0.1 + 0.2, "0.30000000000000004"}, {1e-7, "0.0000001"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(writeNumberText(row.number), row.text) << row.number;
        EXPECT_EQ(readNumberText(row.text), row.number) << row.text;
    }
}

// The texts that need the most characters: the buffer they are written into must hold them whole.
TEST(writeNumberText, WritesTheLongestTextsWhole)
{
    // The smallest denormal in fixed form is 323 zeros after the point followed by the single
    // digit 5. That is the shortest text that still reads back to that value.
    const std::string tiniest = writeNumberText(-std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(tiniest, "-0." + std::string(323, '0') + "5");
    EXPECT_EQ(readNumberText(tiniest), -std::numeric_limits<double>::denorm_min());
    const std::string largest = writeNumberText(-std::numeric_limits<double>::max());
    // The largest double has 309 integer digits; with the minus sign the text is 310 characters.
    EXPECT_EQ(largest.size(), 1u + 309u) << largest;
    EXPECT_TRUE(largest.starts_with("-17976931348623157")) << largest;
    EXPECT_EQ(readNumberText(largest), -std::numeric_limits<double>::max());
}

// By these rows, up from 100 or more gives 100 and otherwise adds one. Down from 1 or less gives 1
// and otherwise subtracts one. Unreadable text gives 1 either way, and the result is written in
// ASCII, so "２" goes up to "3".
TEST(StepNumber, StepsWithinOneToOneHundredAndPullsBackInOneStep)
{
    const struct {
        const char *text;
        const char *afterUp;
        const char *afterDown;
    } rows[] = {
        {"1", "2", "1"},       {"2", "3", "1"},         {"100", "100", "99"},   {"250", "100", "249"},
        {"0", "1", "1"},       {"-7", "-6", "1"},       {"1.5", "2.5", "0.5"},  {"0.5", "1.5", "1"},
        {"99.5", "100.5", "98.5"}, {"２", "3", "1"},    {"", "1", "1"},         {"abc", "1", "1"},
    };
    for (const auto &row : rows) {
        RecordingEffects effects;
        // A fresh game without StartUp, so the box's write count holds only the two steps. Both
        // steps read the row's text, not the box.
        Game game(effects);
        game.StepNumberUp(row.text);
        EXPECT_EQ(game.state().numberBox.text, row.afterUp) << "up from \"" << row.text << '"';
        game.StepNumberDown(row.text);
        EXPECT_EQ(game.state().numberBox.text, row.afterDown) << "down from \"" << row.text << '"';
        EXPECT_EQ(game.state().numberBox.writes, 2u) << "each step writes the box, even with the same text";
    }
}

} // namespace
} // namespace selvarin
