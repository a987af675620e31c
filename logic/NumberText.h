// The number box's text read as a number, and a number written back as that text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selvarin {

// The number a player's text stands for, or nothing when it is not a plain decimal number.
// Blanks around it (ASCII and ideographic) are ignored, and full-width digits, signs and full stop read as
// their ASCII forms, since a Japanese player types them with the input method on. Accepted: an optional
// sign, digits and an optional fraction ("2", "-7", "1.5", ".5", "5."). Not accepted: the empty text,
// exponents, hexadecimal, "inf", "nan", or anything after the number. A number too large for a double is
// not a number; one too small to tell from zero reads as zero.
std::optional<double> readNumberText(std::string_view text);

// The text the number box shows for `number`, a finite value: the shortest decimal that reads back as the
// same double, never in exponent form, with a zero before the point below 1 ("0.5") and no point for a
// whole number ("100").
std::string writeNumberText(double number);

} // namespace selvarin
