// The built-in pictures: the eighteen kanji glyphs and the cover, embedded in the executable.
#pragma once

#include "logic/Tile.h"

#include <QImage>

namespace selvarin {

// Each of these decodes its picture anew; a caller that shows a picture more than once keeps it.

// The 40 × 40 picture of a glyph, exactly the committed image; a null image for the blank glyph.
QImage glyphImage(Glyph glyph);
// The same kanji drawn at 80 × 80 for screens scaled above 1; a null image for the blank glyph.
QImage glyphMaster(Glyph glyph);
// The 146 × 211 cover picture.
QImage coverImage();

} // namespace selvarin
