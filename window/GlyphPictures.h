// The built-in pictures as the picture boxes show them, made once and then shared.
#pragma once

#include "assets/PictureNames.h"
#include "logic/Tile.h"

#include <QPixmap>

#include <array>

namespace selvarin {

// Every box that takes a glyph gets the one pixmap made for it here, so taking a glyph copies no pixels
// and two boxes showing the same glyph show the very same image.
class GlyphPictures {
public:
    GlyphPictures();

    // The glyph's 40 × 40 image; a null pixmap for the blank glyph or a glyph with no picture.
    const QPixmap &picture(Glyph glyph) const;
    const QPixmap &cover() const { return coverPicture; }

private:
    std::array<std::array<QPixmap, PictureNames::GlyphsPerSet>, PictureNames::GlyphSetCount> glyphs;
    QPixmap coverPicture;
    QPixmap blank;
};

} // namespace selvarin
