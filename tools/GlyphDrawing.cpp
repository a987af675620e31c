// Scaling, painting and quantising a kanji outline into a glyph picture.
#include "GlyphDrawing.h"

#include "GreyLevels.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace selvarin {

namespace {

// Keeps the ink's outermost edge a little inside the ink box, so rounding in the rasteriser cannot
// tip a margin pixel off white.
constexpr double EdgeAllowance = 0.05;

QTransform fitIntoInkBox(const QRectF &bounds, GlyphFrame frame)
{
    // The frame's centre; 20 for the 40 × 40 frame.
    const double centre = frame.size / 2.0;
    // For the 40 × 40 frame the longer side becomes 40 − 10 − 0.1 = 29.9 pixels.
    return centredFit(bounds, QPointF(centre, centre), frame.inkBoxSize() - 2 * EdgeAllowance);
}

QImage paintInk(const QPainterPath &outline, GlyphFrame frame)
{
    QImage image(frame.size, frame.size, QImage::Format_RGB32);
    // The white background gives every margin pixel 255, the value quantise requires there.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(fitIntoInkBox(outline.boundingRect(), frame));
    painter.fillPath(outline, Qt::black);
    painter.end();
    return image;
}

bool isInMargin(int x, int y, GlyphFrame frame)
{
    // With size 40 and margin 5, ink may fall only in pixels 5 to 34, a 30-pixel box.
    const int last = frame.size - frame.margin - 1;
    return x < frame.margin || y < frame.margin || x > last || y > last;
}

void quantise(QImage &image, GlyphFrame frame)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The image holds only black and greys on white, so the red channel alone gives the
            // grey.
            const int grey = nearestGreyLevel(qRed(image.pixel(x, y)));
            // The check comes after rounding, so faint antialiasing that rounds to white is
            // allowed in the margin.
            if (grey != 255 && isInMargin(x, y, frame))
                throw std::logic_error("ink at (" + std::to_string(x) + ", " + std::to_string(y)
                                       + ") falls in the glyph's margin");
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
}

} // namespace

QTransform centredFit(const QRectF &bounds, QPointF centre, double side)
{
    // The longer side sets a single scale for both axes; bounds of 900 × 1000 with side 29.9 give
    // 0.0299.
    const double scale = side / std::max(bounds.width(), bounds.height());
    // Points take these steps in reverse: the bounds' centre moves to the origin, the shape is
    // scaled, and it is then moved onto `centre`.
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y());
}

QImage drawGlyph(const QPainterPath &outline, GlyphFrame frame)
{
    QImage image = paintInk(outline, frame);
    // Quantising needs the antialiased greys that painting leaves behind.
    quantise(image, frame);
    return image;
}

} // namespace selvarin
