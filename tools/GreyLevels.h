// The sixteen greys a glyph may use, and snapping any grey onto them.
#pragma once

#include <array>
#include <cstdint>

namespace selvarin {

// The wide last step means any fringe lighter than 239 snaps to white, so faint anti-aliasing
// never stains the glyph's white margin.
inline constexpr std::array<std::uint8_t, 16> GreyLevels = {
    0, 16, 32, 48, 64, 80, 96, 112, 128, 143, 159, 175, 191, 207, 223, 255,
};

// The level nearest to `grey` (0 to 255); on a tie the darker one, so thin strokes keep their ink.
constexpr std::uint8_t nearestGreyLevel(int grey)
{
    const auto distance = [grey](int level) { return level > grey ? level - grey : grey - level; };
    std::uint8_t nearest = GreyLevels.front();
    for (const std::uint8_t level : GreyLevels) {
        if (distance(level) < distance(nearest))
            nearest = level;
    }
    return nearest;
}

} // namespace selvarin
