// Key colours, glyph identities and the tiles built from them: the values the tile holders carry.
#pragma once

#include "Counts.h"

#include <cstdint>

namespace selvarin {

// A 24-bit RGB value that identifies a tile, or no colour set at all, for a holder that was never
// coloured (the window shows it in its default look). Only ever compared for equality: unset equals no
// RGB value, so an uncoloured board cell counts neither as holding a tile nor as empty.
class KeyColour {
public:
    static constexpr KeyColour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return KeyColour((std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue);
    }
    static constexpr KeyColour unset() { return KeyColour(UnsetValue); }

    constexpr bool isUnset() const { return value == UnsetValue; }
    // The components are meaningless for an unset colour; check isUnset() first.
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(value >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(value); }

    constexpr bool operator==(const KeyColour &) const = default;

private:
    // Outside the 24-bit range, so no RGB value can collide with it.
    static constexpr std::uint32_t UnsetValue = 0x1000000;
    constexpr explicit KeyColour(std::uint32_t packed) : value(packed) {}
    std::uint32_t value;
};

// Which picture a holder shows. The core never looks into a picture; it only copies this identity
// from holder to holder, and the window maps it to the built-in image.
struct Glyph {
    // 0 for the blank glyph (no picture), otherwise 1 or 2.
    std::int8_t set = 0;
    // 0 to 8: the palette slot the glyph belongs to within its set. 0 for the blank glyph.
    std::int8_t index = 0;

    static constexpr Glyph blank() { return {}; }
    static constexpr Glyph of(int set, int index)
    {
        return {static_cast<std::int8_t>(set), static_cast<std::int8_t>(index)};
    }
    constexpr bool isBlank() const { return set == 0; }
    constexpr bool operator==(const Glyph &) const = default;
};

struct Tile {
    KeyColour key = KeyColour::unset();
    Glyph glyph = Glyph::blank();

    constexpr bool operator==(const Tile &) const = default;
};

namespace Colours {
// The palette slots' key colours: red, blue, yellow, green, cyan, maroon, lime, pink, orange.
inline constexpr KeyColour Slot[SlotCount] = {
    KeyColour::rgb(255, 0, 0),   KeyColour::rgb(0, 0, 255),   KeyColour::rgb(255, 255, 0),
    KeyColour::rgb(0, 128, 0),   KeyColour::rgb(0, 255, 255), KeyColour::rgb(128, 0, 0),
    KeyColour::rgb(0, 255, 0),   KeyColour::rgb(255, 128, 255), KeyColour::rgb(255, 128, 0),
};
// An empty board cell.
inline constexpr KeyColour EmptyKey = KeyColour::rgb(192, 192, 192);
// The selected-tile box before the first selection: no slot has it, so nothing can be placed yet.
inline constexpr KeyColour SelectedBoxAtStart = KeyColour::rgb(192, 192, 255);
inline constexpr KeyColour BlockBar = KeyColour::rgb(192, 192, 255);
} // namespace Colours

} // namespace selvarin
