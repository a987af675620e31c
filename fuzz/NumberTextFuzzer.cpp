// Arbitrary bytes as the number box text: the reader and the two step buttons must stay sound.
#include "logic/Game.h"
#include "logic/NumberText.h"
#include "tests/logic/SilentEffects.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

// What a step button wrote must itself be a number.
double readBack(const std::string &written)
{
    const std::optional<double> number = selvarin::readNumberText(written);
    if (!number)
        fail("a step wrote something that is not a number", written);
    return *number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> number = selvarin::readNumberText(text);
    if (number) {
        if (!std::isfinite(*number))
            fail("read a number that is not finite", text);
        const std::string written = selvarin::writeNumberText(*number);
        if (selvarin::readNumberText(written) != *number)
            fail("a number's text does not read back as the number", written);
    }

    selvarin::SilentEffects effects;
    selvarin::Game game(effects);
    game.StepNumberUp(text);
    const double up = readBack(game.state().numberBox.text);
    game.StepNumberDown(text);
    const double down = readBack(game.state().numberBox.text);

    // Up never goes past 100 by more than a fraction, down never below 1 by more than a fraction; from any
    // text that is not far below or above the range, both land strictly between 0 and 101.
    if (up >= 101 || down <= 0)
        fail("a step left the range", text);
    if ((!number || *number > -1) && up <= 0)
        fail("up from near the range landed at 0 or below", text);
    if ((!number || *number < 102) && down >= 101)
        fail("down from near the range landed at 101 or above", text);
    return 0;
}
