// Where each built-in picture lives: the same relative path in the assets folder and in the resources.
#pragma once

#include "logic/Tile.h"

#include <QString>

namespace selvarin::PictureNames {

inline constexpr int GlyphSetCount = 2;
inline constexpr int GlyphsPerSet = 9;

// True for the eighteen glyphs that have a picture; false for the blank glyph and anything unknown.
constexpr bool hasPicture(Glyph glyph)
{
    return glyph.set >= 1 && glyph.set <= GlyphSetCount && glyph.index >= 0 && glyph.index < GlyphsPerSet;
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
