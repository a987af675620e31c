// Where each built-in picture lives (the same relative path in the assets folder and in the resources), and
// which kanji each glyph shows.
#pragma once

#include "logic/Tile.h"

#include <QString>

#include <array>
#include <string_view>

namespace selvarin::PictureNames {

inline constexpr int GlyphSetCount = 2;
inline constexpr int GlyphsPerSet = 9;

// Per glyph set, the kanji of palette slots 0 to 8. Both sets hold 而, drawn in a different hand in each.
inline constexpr std::array<std::u32string_view, GlyphSetCount> GlyphKanji = {
    U"學而時習之不亦説乎",
    U"温故而知新可以爲師",
};
static_assert(GlyphKanji[0].size() == GlyphsPerSet && GlyphKanji[1].size() == GlyphsPerSet);

// True for the eighteen glyphs that have a picture; false for the blank glyph and anything unknown.
constexpr bool hasPicture(Glyph glyph)
{
    return glyph.set >= 1 && glyph.set <= GlyphSetCount && glyph.index >= 0 && glyph.index < GlyphsPerSet;
}

// The kanji that the picture of `glyph` shows; `glyph` must have a picture.
constexpr char32_t kanji(Glyph glyph)
{
    return GlyphKanji[glyph.set - 1][glyph.index];
}

// `glyph` must have a picture.
inline QString glyphImage(Glyph glyph)
{
    return QStringLiteral("glyphs/set%1-slot%2.bmp").arg(glyph.set).arg(glyph.index);
}

// `glyph` must have a picture.
inline QString glyphMaster(Glyph glyph)
{
    return QStringLiteral("masters/set%1-slot%2.bmp").arg(glyph.set).arg(glyph.index);
}

inline QString cover()
{
    return QStringLiteral("cover.bmp");
}

} // namespace selvarin::PictureNames
