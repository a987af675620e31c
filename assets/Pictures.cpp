// Handing out the built-in pictures, decoded from the resources compiled into the program.
#include "Pictures.h"

#include "PictureNames.h"

namespace selvarin {

namespace {

// Each call decodes afresh and nothing is kept here: the window keeps the pictures it shows, and a second
// cache here would hold every picture twice.
QImage loadResource(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name);
}

} // namespace

QImage glyphImage(Glyph glyph)
{
    return PictureNames::hasPicture(glyph) ? loadResource(PictureNames::glyphImage(glyph)) : QImage();
}

QImage glyphMaster(Glyph glyph)
{
    return PictureNames::hasPicture(glyph) ? loadResource(PictureNames::glyphMaster(glyph)) : QImage();
}

QImage coverImage()
{
    return loadResource(PictureNames::cover());
}

} // namespace selvarin
