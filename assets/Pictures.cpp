// Handing out the built-in pictures, decoded from the resources compiled into the program.
#include "Pictures.h"

#include "PictureNames.h"

#include <QImageReader>

namespace selvarin {

namespace {

// Each call decodes afresh and nothing is kept here: the window keeps the pictures it shows, and a second
// cache here would hold every picture twice. Every built-in picture is a BMP, which QtGui decodes itself;
// named, the format is not guessed, which would load the toolkit's image-format plugins to ask each of them.
QImage loadResource(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
