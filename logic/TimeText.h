// The clock's text: elapsed seconds as hours, minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

namespace selvarin {

// Three fields joined by ":", hours first, each a blank or a minus sign and then the number without
// zero-filling: 65 gives " 0: 1: 5", −1 gives "-1:-1:-1". Hours are not wrapped at a day.
std::string FormatTime(std::int16_t seconds);

} // namespace selvarin
