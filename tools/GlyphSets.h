// In which brush hand each glyph set is drawn; the kanji themselves are in assets/PictureNames.h.
#pragma once

#include "assets/PictureNames.h"

#include <array>

namespace selvarin {

struct GlyphSet {
    // A file of the fonts-kouzan-mouhitsu package.
    const char *fontFile;
};

// Set 2 takes the running (gyousho) hand, so 而, which both sets hold, looks different in each.
inline constexpr std::array<GlyphSet, PictureNames::GlyphSetCount> GlyphSets = {{
    {"kouzan-mouhitsu.ttf"},
    {"kouzan-mouhitsu-gyosho.ttf"},
}};

} // namespace selvarin
