// Loading the built-in pictures once for the picture boxes.
#include "GlyphPictures.h"

#include "assets/Pictures.h"

namespace selvarin {

namespace {

ScalablePicture glyphPicture(Glyph glyph)
{
    QPixmap master = QPixmap::fromImage(glyphMaster(glyph));
    master.setDevicePixelRatio(2);
    return {QPixmap::fromImage(glyphImage(glyph)), master};
}

} // namespace

GlyphPictures::GlyphPictures() : coverPicture{QPixmap::fromImage(coverImage()), {}}
{
    for (int set = 1; set <= PictureNames::GlyphSetCount; ++set)
        for (int index = 0; index < PictureNames::GlyphsPerSet; ++index)
            glyphs[set - 1][index] = glyphPicture(Glyph::of(set, index));
}

const ScalablePicture &GlyphPictures::picture(Glyph glyph) const
{
    return PictureNames::hasPicture(glyph) ? glyphs[glyph.set - 1][glyph.index] : blank;
}

} // namespace selvarin
