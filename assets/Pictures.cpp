// Handing out the built-in pictures, decoded once from the resources compiled into the program.
#include "Pictures.h"

#include "PictureNames.h"

#include <array>

namespace selvarin {

namespace {

constexpr int GlyphCount = PictureNames::GlyphSetCount * PictureNames::GlyphsPerSet;

struct LoadedPictures {
    std::array<QImage, GlyphCount> glyphImages;
    std::array<QImage, GlyphCount> glyphMasters;
    QImage cover;
};

QImage loadResource(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name);
}

int glyphNumber(Glyph glyph)
{
    return (glyph.set - 1) * PictureNames::GlyphsPerSet + glyph.index;
}

LoadedPictures loadAll()
{
    LoadedPictures pictures;
    for (int set = 1; set <= PictureNames::GlyphSetCount; ++set) {
        for (int index = 0; index < PictureNames::GlyphsPerSet; ++index) {
            const Glyph glyph = Glyph::of(set, index);
            pictures.glyphImages[glyphNumber(glyph)] = loadResource(PictureNames::glyphImage(glyph));
            pictures.glyphMasters[glyphNumber(glyph)] = loadResource(PictureNames::glyphMaster(glyph));
        }
    }
    pictures.cover = loadResource(PictureNames::cover());
    return pictures;
}

// Decoding once means every holder of the same glyph shares one image's pixels.
const LoadedPictures &loaded()
{
    static const LoadedPictures pictures = loadAll();
    return pictures;
}

} // namespace

QImage glyphImage(Glyph glyph)
{
    return PictureNames::hasPicture(glyph) ? loaded().glyphImages[glyphNumber(glyph)] : QImage();
}

QImage glyphMaster(Glyph glyph)
{
    return PictureNames::hasPicture(glyph) ? loaded().glyphMasters[glyphNumber(glyph)] : QImage();
}

QImage coverImage()
{
    return loaded().cover;
}

} // namespace selvarin
