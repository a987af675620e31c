// The clock's text: elapsed seconds as hours, minutes and seconds.
#include "TimeText.h"

namespace selvarin {

namespace {

int floorDivide(int dividend, int divisor)
{
    const int quotient = dividend / divisor;
    return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}

// A non-negative number gets a blank where a negative one has its minus sign.
std::string field(int number)
{
    std::string text = number < 0 ? "" : " ";
    text += std::to_string(number);
    return text;
}

} // namespace

std::string FormatTime(std::int16_t seconds)
{
    // Hours round down, but minutes and seconds keep the sign of the count (C++'s %), so that the
    // start-up value −1 reads −1 in every field.
    const int hours = floorDivide(seconds, 3600);
    const int minutes = floorDivide(seconds, 60) % 60;
    const int remainingSeconds = seconds % 60;
    return field(hours) + ":" + field(minutes) + ":" + field(remainingSeconds);
}

} // namespace selvarin
