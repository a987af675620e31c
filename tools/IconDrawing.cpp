// Drawing the launcher icon once as shapes, then as pixels at each size and as SVG paths.
#include "IconDrawing.h"

#include "BrushFace.h"
#include "GlyphDrawing.h"
#include "GlyphSets.h"

#include "assets/PictureNames.h"
#include "logic/Tile.h"

#include <QPainter>
#include <QString>

namespace selvarin {

namespace {

// At 48 pixels the frame is 3 pixels wide and the white tile 36 pixels, with the kanji's ink in
// the middle 30, as large as a glyph's ink in the game.
constexpr QRectF FrameBox(8, 8, 112, 112);
constexpr double FrameRadius = 16;
constexpr QRectF TileBox(16, 16, 96, 96);
constexpr double TileRadius = 8;
constexpr double KanjiInkBox = 80;
// Bolder than a glyph: a launcher shows the icon on any background and beside other icons, where
// the hairlines of 學's lower strokes fade at 48 pixels with the glyph's boldness.
constexpr double IconBoldness = 1.0 / 35;

QPainterPath roundedSquare(const QRectF &box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QColor toQColor(KeyColour key)
{
    return QColor(key.red(), key.green(), key.blue());
}

QString coordinate(double value)
{
    // Fixed-point text, free of the locale and of exponents; "-0.00" would differ from "0.00".
    QString text = QString::number(value, 'f', 2);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

QString point(QPointF at)
{
    return coordinate(at.x()) + u' ' + coordinate(at.y());
}

QString svgPathData(const QPainterPath &path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            if (i > 0)
                data += QStringLiteral("Z");
            data += u'M' + point(element);
        } else if (element.isLineTo()) {
            data += u'L' + point(element);
        } else if (element.isCurveTo()) {
            data += u'C' + point(element) + u' ' + point(path.elementAt(i + 1)) + u' ' + point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return data + u'Z';
}

} // namespace

std::vector<IconLayer> iconLayers(const BrushFace &face)
{
    const Glyph glyph = Glyph::of(1, 0);
    const QPainterPath outline = face.outline(PictureNames::kanji(glyph), IconBoldness);
    const QPainterPath kanji = centredFit(outline.boundingRect(), TileBox.center(), KanjiInkBox).map(outline);
    return {
        {roundedSquare(FrameBox, FrameRadius), toQColor(Colours::Slot[glyph.index])},
        {roundedSquare(TileBox, TileRadius), Qt::white},
        {kanji, Qt::black},
    };
}

QImage paintIcon(const std::vector<IconLayer> &layers, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / IconGrid, double(size) / IconGrid);
    for (const IconLayer &layer : layers)
        painter.fillPath(layer.shape, layer.colour);
    painter.end();
    return image;
}

QByteArray iconSvg(const std::vector<IconLayer> &layers)
{
    const QString grid = QString::number(IconGrid);
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(grid);
    for (const IconLayer &layer : layers) {
        const QString rule = layer.shape.fillRule() == Qt::WindingFill ? QStringLiteral("nonzero")
                                                                       : QStringLiteral("evenodd");
        svg += QStringLiteral("<path fill=\"%1\" fill-rule=\"%2\" d=\"%3\"/>\n")
                   .arg(layer.colour.name(), rule, svgPathData(layer.shape));
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace selvarin
