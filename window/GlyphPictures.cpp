// Loading the built-in pictures once for the picture boxes.
#include "GlyphPictures.h"

#include "assets/Pictures.h"

namespace selvarin {

namespace {

// Made from an image that nothing else holds, the pixmap takes its pixels over instead of copying them.
QPixmap pixmapOf(QImage image) { return QPixmap::fromImage(std::move(image)); }

// The ratio goes on the image before it becomes a pixmap: a pixmap's setDevicePixelRatio detaches it, which
// would copy every pixel of the master.
QPixmap masterPixmap(Glyph glyph)
{
    QImage master = glyphMaster(glyph);
    master.setDevicePixelRatio(2);
    return pixmapOf(std::move(master));
}

ScalablePicture glyphPicture(Glyph glyph)
{
    return {pixmapOf(glyphImage(glyph)), std::make_shared<LazyPixmap>([glyph] { return masterPixmap(glyph); })};
}

} // namespace

GlyphPictures::GlyphPictures() : coverPicture{pixmapOf(coverImage()), {}}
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
