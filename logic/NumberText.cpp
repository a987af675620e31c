// The number box's text read as a number, and a number written back as that text.
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace selvarin {

namespace {

// UTF-8 of the full-width forms a Japanese input method produces, and the ASCII each stands for.
struct FullWidthForm {
    std::string_view utf8;
    char ascii;
};
constexpr std::array<FullWidthForm, 15> FullWidthForms{{
    {"\u3000", ' '}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\uFF0E", '.'},
    {"\uFF10", '0'}, {"\uFF11", '1'}, {"\uFF12", '2'}, {"\uFF13", '3'}, {"\uFF14", '4'},
    {"\uFF15", '5'}, {"\uFF16", '6'}, {"\uFF17", '7'}, {"\uFF18", '8'}, {"\uFF19", '9'},
    {"\u2212", '-'},
}};

std::string toHalfWidth(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto form = std::find_if(FullWidthForms.begin(), FullWidthForms.end(),
                                       [&](const FullWidthForm &f) { return text.starts_with(f.utf8); });
        if (form != FullWidthForms.end()) {
            result += form->ascii;
            text.remove_prefix(form->utf8.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point among them and at least one digit.
bool isUnsignedDecimal(std::string_view text)
{
    int digits = 0;
    int points = 0;
    for (char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

} // namespace

std::optional<double> readNumberText(std::string_view text)
{
    const std::string halfWidth = toHalfWidth(text);
    std::string_view number = trimmed(halfWidth);
    const bool isNegative = number.starts_with('-');
    if (isNegative || number.starts_with('+'))
        number.remove_prefix(1);
    if (!isUnsignedDecimal(number))
        return std::nullopt;

    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Out of range either way: too large for a double, or too small to tell from zero.
        const std::string_view wholePart = number.substr(0, number.find('.'));
        if (wholePart.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        magnitude = 0.0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return isNegative ? -magnitude : magnitude;
}

std::string writeNumberText(double number)
{
    // Fixed notation in the shortest form that reads back as the same double. The longest such text is
    // that of the smallest negative double, -4.9e-324: a sign, "0." and 324 digits after the point. The
    // largest doubles need only a sign and 309 digits, since the shortest form ends in zeros.
    constexpr std::size_t LongestText = 1 + 2 + 324;
    std::array<char, LongestText> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                            std::chars_format::fixed);
    if (error != std::errc{})
        throw std::length_error("writeNumberText: the text of a double did not fit its buffer");
    return std::string(buffer.data(), end);
}

} // namespace selvarin
