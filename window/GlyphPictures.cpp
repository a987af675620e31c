// Loading the built-in pictures once for the picture boxes.
#include "GlyphPictures.h"

#include "assets/Pictures.h"

namespace selvarin {

GlyphPictures::GlyphPictures() : coverPicture(QPixmap::fromImage(coverImage()))
{
    for (int set = 1; set <= PictureNames::GlyphSetCount; ++set)
        for (int index = 0; index < PictureNames::GlyphsPerSet; ++index)
            glyphs[set - 1][index] = QPixmap::fromImage(glyphImage(Glyph::of(set, index)));
}

const QPixmap &GlyphPictures::picture(Glyph glyph) const
{
    return PictureNames::hasPicture(glyph) ? glyphs[glyph.set - 1][glyph.index] : blank;
}

} // namespace selvarin
