// The clock's text over the values where fields roll over, and the start-up value.
#include "logic/TimeText.h"

#include <gtest/gtest.h>

namespace selvarin {
namespace {

TEST(FormatTime, WritesEachFieldWithBlankOrSignAndNoZeroFill)
{
    const struct {
        std::int16_t seconds;
        const char *text;
    } rows[] = {
        {-1, "-1:-1:-1"},      {0, " 0: 0: 0"},      {59, " 0: 0: 59"},   {60, " 0: 1: 0"},
        {65, " 0: 1: 5"},      {3599, " 0: 59: 59"}, {3600, " 1: 0: 0"},  {3661, " 1: 1: 1"},
        {86400 / 4, " 6: 0: 0"}, {32767, " 9: 6: 7"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(FormatTime(row.seconds), row.text) << "seconds " << row.seconds;
}

} // namespace
} // namespace selvarin
