// Which kanji each glyph set draws, slot by slot, and in which brush hand.
#pragma once

#include <array>
#include <string_view>

namespace selvarin {

struct GlyphSet {
    // A file of the fonts-kouzan-mouhitsu package.
    const char *fontFile;
    // Palette slots 0 to 8, in order.
    std::u32string_view kanji;
};

// Set 2 takes the running (gyousho) hand, so 而, which both sets hold, looks different in each.
inline constexpr std::array<GlyphSet, 2> GlyphSets = {{
    {"kouzan-mouhitsu.ttf", U"學而時習之不亦説乎"},
    {"kouzan-mouhitsu-gyosho.ttf", U"温故而知新可以爲師"},
}};

} // namespace selvarin
