// Painting the cover: sky, sun, misty mountain ranges, water, a pine, birds, a kanji and its seal.
#include "CoverPainting.h"

#include "BrushFace.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace selvarin {

namespace {

// The sky gradient runs from the top down to this line; below it the fill keeps the gradient's
// last colour.
constexpr double HorizonY = 150;

// One row of mountains: a ridge made of a few waves, ink at the ridge fading into mist below it.
struct MountainRange {
    // The y from which the ridge rises; larger values sit lower in the picture.
    double baseline;
    // Scales the ridge, which can rise a little above this height (see ridgeHeight).
    double height;
    // In pixels, one for each wave; each wave is weighted 2.2 times less than the one before it.
    std::array<double, 3> wavelengths;
    // In radians, one for each wave; phases[0] also times the ridge line's swell, and phases[1]
    // offsets the slope strokes.
    std::array<double, 3> phases;
    // The colour of the range at its highest point, which the wash fades from.
    QColor ridgeInk;
    // The colour the wash fades into just below the baseline.
    QColor mist;
};

double ridgeHeight(const MountainRange &range, double x)
{
    // Each wave's rise lies in 0..1 and is squared, which sharpens peaks and flattens valleys; the
    // weights 1, 1/2.2 and 1/4.84 sum to about 1.66, so dividing by 1.6 allows up to roughly 1.04
    // × height.
    double sum = 0;
    double weight = 1;
    for (std::size_t wave = 0; wave < range.wavelengths.size(); ++wave) {
        const double rise = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * x / range.wavelengths[wave] + range.phases[wave]);
        sum += weight * rise * rise;
        weight /= 2.2;
    }
    return range.height * sum / 1.6;
}

void paintSky(QPainter &painter)
{
    // Only the vertical position sets the colour, fading from blue at the top to warm peach at the
    // horizon.
    QLinearGradient sky(0, 0, 0, HorizonY);
    sky.setColorAt(0.0, QColor(112, 150, 196));
    sky.setColorAt(0.45, QColor(214, 200, 196));
    sky.setColorAt(0.8, QColor(247, 214, 170));
    sky.setColorAt(1.0, QColor(250, 226, 190));
    painter.fillRect(QRectF(0, 0, CoverWidth, CoverHeight), sky);
}

void paintSun(QPainter &painter)
{
    const QPointF centre(98, 78);
    // The glow fades to full transparency exactly at the ellipse's radius of 46, so it has no hard
    // edge; the 17-pixel red disc is drawn over its centre.
    QRadialGradient glow(centre, 46);
    glow.setColorAt(0.0, QColor(255, 236, 190, 200));
    glow.setColorAt(1.0, QColor(255, 236, 190, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 46, 46);
    painter.setBrush(QColor(214, 64, 42));
    painter.drawEllipse(centre, 17, 17);
}

QPainterPath ridgeArea(const MountainRange &range)
{
    QPainterPath area;
    // The region starts at the bottom-left, follows the ridge at every pixel column and returns
    // along the bottom, so the wash fills everything beneath the ridge; y is baseline minus height
    // because y grows downwards.
    area.moveTo(0, CoverHeight);
    for (int x = 0; x <= CoverWidth; ++x)
        area.lineTo(x, range.baseline - ridgeHeight(range, x));
    area.lineTo(CoverWidth, CoverHeight);
    area.closeSubpath();
    return area;
}

// The brush line along the ridge, swelling and thinning as a loaded brush does.
QPainterPath ridgeLine(const MountainRange &range)
{
    // The upper edge runs 0.2 above the ridge from left to right.
    QPainterPath line;
    line.moveTo(0, range.baseline - ridgeHeight(range, 0));
    for (int x = 1; x <= CoverWidth; ++x)
        line.lineTo(x, range.baseline - ridgeHeight(range, x) - 0.2);
    // The lower edge comes back from right to left between 0.6 and 1.8 below the ridge; the
    // squared sine repeats about every 28 pixels, so the line swells between roughly 0.8 and 2.0
    // pixels thick.
    for (int x = CoverWidth; x >= 0; --x) {
        const double swell = std::sin(x / 9.0 + range.phases[0]);
        line.lineTo(x, range.baseline - ridgeHeight(range, x) + 0.6 + 1.2 * swell * swell);
    }
    line.closeSubpath();
    return line;
}

// Short strokes running down the slopes from the ridge, the texture strokes of an ink landscape.
void paintSlopeStrokes(QPainter &painter, const MountainRange &range)
{
    // A darkened, half-transparent version of the ridge ink, so the strokes read as texture rather
    // than outline.
    QColor ink = range.ridgeInk.darker(125);
    ink.setAlpha(110);
    painter.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    constexpr double GoldenRatio = 0.6180339887;
    for (int stroke = 0; stroke < 18; ++stroke) {
        // Multiples of the golden ratio taken modulo 1 spread the 18 strokes evenly but
        // irregularly across the width; for stroke 1 with phases[1] = 2.0, 0.618 + 0.286 = 0.904
        // puts it near x 132.
        const double x = std::fmod(stroke * GoldenRatio + range.phases[1] / 7, 1.0) * CoverWidth;
        const double top = range.baseline - ridgeHeight(range, x);
        // Positive where the ridge falls towards the right, so the stroke's end moves downhill.
        const double slope = ridgeHeight(range, x - 1) - ridgeHeight(range, x + 1);
        // Lengths vary from 3 to 9 pixels.
        const double length = 3 + std::fmod(stroke * 0.37, 1.0) * 6;
        const QPointF start(x, top + 1.5);
        const QPointF end(x + slope * 2.5, top + 1.5 + length);
        QPainterPath curve;
        curve.moveTo(start);
        // The control point leans only a fifth as far as the end does, so each stroke starts steep
        // and bends downhill.
        curve.quadTo(QPointF(x + slope * 0.5, (start.y() + end.y()) / 2), end);
        painter.drawPath(curve);
    }
}

// A band of morning mist lying at the foot of a range.
void paintMist(QPainter &painter, double centreY, double depth)
{
    // Transparent at both edges and densest (alpha 170) at `centreY`, so the band has no visible
    // boundary.
    QLinearGradient mist(0, centreY - depth, 0, centreY + depth);
    mist.setColorAt(0.0, QColor(250, 240, 230, 0));
    mist.setColorAt(0.5, QColor(250, 240, 230, 170));
    mist.setColorAt(1.0, QColor(250, 240, 230, 0));
    painter.fillRect(QRectF(0, centreY - depth, CoverWidth, 2 * depth), mist);
}

void paintMountainRange(QPainter &painter, const MountainRange &range)
{
    // The wash runs from the highest possible ridge top down to 12 pixels below the baseline.
    QLinearGradient wash(0, range.baseline - range.height, 0, range.baseline + 12);
    wash.setColorAt(0.0, range.ridgeInk);
    wash.setColorAt(1.0, range.mist);
    painter.setPen(Qt::NoPen);
    painter.fillPath(ridgeArea(range), wash);
    paintSlopeStrokes(painter, range);
    // The ridge line is drawn last, so it lies over the slope strokes' top ends.
    painter.fillPath(ridgeLine(range), range.ridgeInk.darker(140));
}

void paintMountains(QPainter &painter)
{
    // Ranges are listed far to near, each lower, shorter and darker; painting in this order lets
    // each nearer range cover the one behind it.
    const std::array<MountainRange, 3> ranges = {{
        {128, 40, {97, 41, 23}, {0.6, 2.0, 4.1}, QColor(140, 156, 178), QColor(236, 222, 210)},
        {142, 34, {71, 33, 17}, {3.3, 0.4, 1.9}, QColor(88, 108, 128), QColor(226, 220, 212)},
        {156, 26, {59, 29, 13}, {5.1, 1.2, 0.3}, QColor(46, 62, 72), QColor(204, 210, 206)},
    }};
    for (const MountainRange &range : ranges) {
        paintMountainRange(painter, range);
        // The mist is laid after each range and before the next, so it veils that range's foot
        // while the next range is painted over it.
        paintMist(painter, range.baseline - 2, 7);
    }
}

void paintWater(QPainter &painter)
{
    // The water starts below the nearest baseline (156) and paints over the lower part of every
    // mountain area, which reaches down to the cover's bottom.
    const double top = 160;
    QLinearGradient water(0, top, 0, CoverHeight);
    water.setColorAt(0.0, QColor(200, 208, 210));
    water.setColorAt(1.0, QColor(112, 138, 164));
    painter.fillRect(QRectF(0, top, CoverWidth, CoverHeight - top), water);

    // The sun's path on the water: broken ripples that widen towards the viewer.
    const QColor glint(232, 110, 76, 200);
    // Nine rows, 3.3 pixels apart, from y 163 to about 189; the half-width grows from 2.5 to 12.9
    // and the sine shift jitters each row by up to 1.8 pixels.
    for (int ripple = 0; ripple < 9; ++ripple) {
        const double y = top + 3 + ripple * 3.3;
        const double halfWidth = 2.5 + ripple * 1.3;
        const double shift = 1.8 * std::sin(ripple * 2.4);
        painter.setPen(QPen(glint, 0.9 + ripple * 0.08, Qt::SolidLine, Qt::RoundCap));
        // Each row is split into two dashes with a 1.6-pixel gap around x 98, the sun's x, which
        // breaks up the glint.
        painter.drawLine(QPointF(98 - halfWidth + shift, y), QPointF(98 - 0.8 + shift, y));
        painter.drawLine(QPointF(98 + 0.8 + shift, y), QPointF(98 + halfWidth + shift, y));
    }
}

// A flat cloud of pine needles: a dark mass, then fans of needle strokes over its upper edge.
void paintPineFoliage(QPainter &painter, QPointF centre, double width)
{
    // The mass ellipse sits a sixth of the height below `centre`, so the needle tips stand out
    // above it.
    const double height = width / 3.2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 58, 44));
    painter.drawEllipse(centre + QPointF(0, height / 6), width / 2, height / 2.4);
    painter.setPen(QPen(QColor(58, 96, 66), 0.7, Qt::SolidLine, Qt::RoundCap));
    // One needle for every 1.6 pixels of width; width 30 gives 18, drawn for needle 0 to 18.
    const int needles = int(width / 1.6);
    for (int needle = 0; needle <= needles; ++needle) {
        // `across` runs from -1 to 1; roots spread over 0.32 of the width and tips over 0.5, so
        // the needles fan out.
        const double across = -1 + 2.0 * needle / needles;
        const QPointF root = centre + QPointF(across * width * 0.32, height * 0.25);
        // The tips trace a flattened arc: 0.5 × height at the centre, falling to about 0.22 ×
        // height at the ends, since sqrt(0.2) ≈ 0.45.
        const double rise = height * 0.5 * std::sqrt(1 - across * across * 0.8);
        const QPointF tip = centre + QPointF(across * width * 0.5, -rise);
        painter.drawLine(root, tip);
    }
}

void paintCrag(QPainter &painter)
{
    QPainterPath crag;
    // Starting at x -2 keeps the outline's antialiased left edge outside the picture.
    crag.moveTo(-2, 150);
    crag.cubicTo(6, 141, 18, 140, 24, 146);
    crag.cubicTo(30, 151, 31, 158, 38, 163);
    crag.cubicTo(46, 169, 52, 176, 54, 186);
    crag.cubicTo(56, 196, 50, 204, 48, CoverHeight);
    crag.lineTo(-2, CoverHeight);
    crag.closeSubpath();
    QLinearGradient rock(0, 140, 40, 200);
    rock.setColorAt(0.0, QColor(58, 62, 60));
    rock.setColorAt(1.0, QColor(28, 32, 36));
    painter.setPen(QPen(QColor(18, 18, 20), 1.4));
    painter.setBrush(rock);
    painter.drawPath(crag);

    // Axe-cut strokes give the rock its facets.
    painter.setPen(QPen(QColor(110, 116, 110, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 152), QPointF(20, 147));
    painter.drawLine(QPointF(16, 160), QPointF(30, 156));
    painter.drawLine(QPointF(26, 172), QPointF(40, 168));
    painter.drawLine(QPointF(12, 178), QPointF(26, 182));
    painter.drawLine(QPointF(34, 184), QPointF(46, 181));
}

void paintPine(QPainter &painter)
{
    // The trunk rises from the crag and leans out over the water.
    QPainterPath trunk;
    // The trunk's foot lies on the crag's upper edge, which passes near (16, 146).
    trunk.moveTo(16, 146);
    trunk.cubicTo(12, 134, 24, 126, 22, 114);
    trunk.cubicTo(20, 104, 30, 98, 42, 96);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(58, 40, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(trunk);
    painter.setPen(QPen(QColor(58, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 120), QPointF(36, 114));
    painter.drawLine(QPointF(17, 132), QPointF(6, 126));

    // Later clusters are drawn over earlier ones, so the smallest cluster sits in front.
    paintPineFoliage(painter, QPointF(46, 95), 30);
    paintPineFoliage(painter, QPointF(38, 113), 24);
    paintPineFoliage(painter, QPointF(8, 125), 20);
    paintPineFoliage(painter, QPointF(24, 106), 16);
}

void paintBirds(QPainter &painter)
{
    painter.setPen(QPen(QColor(40, 40, 48), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const std::array<QPointF, 3> birds = {{{70, 106}, {80, 100}, {76, 112}}};
    for (int bird = 0; bird < int(birds.size()); ++bird) {
        const QPointF at = birds[bird];
        // The spans are 4, 3.4 and 2.8, so each bird is smaller than the one before.
        const double span = 4.0 - bird * 0.6;
        QPainterPath wings;
        wings.moveTo(at + QPointF(-span, -1.2));
        wings.quadTo(at + QPointF(-span / 3, -1.4), at);
        wings.quadTo(at + QPointF(span / 3, -1.4), at + QPointF(span, -1.2));
        painter.drawPath(wings);
    }
}

// Paints `outline` so its bounding box becomes `place`, keeping its proportions and centring it.
void paintKanji(QPainter &painter, const QPainterPath &outline, const QRectF &place, const QColor &ink)
{
    const QRectF bounds = outline.boundingRect();
    // Taking the smaller ratio keeps the proportions; bounds of 1000 × 900 in a 54 × 62 place give
    // min(0.054, 0.069) = 0.054.
    const double scale = std::min(place.width() / bounds.width(), place.height() / bounds.height());
    painter.save();
    painter.translate(place.center());
    painter.scale(scale, scale);
    // The transforms apply to the outline in reverse order: its centre moves to the origin, is
    // scaled, and then moves to the place's centre.
    painter.translate(-bounds.center());
    painter.fillPath(outline, ink);
    painter.restore();
}

void paintSeal(QPainter &painter, const BrushFace &face, const QRectF &place)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(196, 40, 36));
    painter.drawRoundedRect(place, 1.5, 1.5);
    // A 2.5-pixel inset on every side leaves an 8 × 8 area for the light kanji inside the 13 × 13
    // red square.
    paintKanji(painter, face.outline(U'習'), place.adjusted(2.5, 2.5, -2.5, -2.5), QColor(252, 236, 226));
}

} // namespace

QImage paintCover(const BrushFace &face)
{
    // Qt leaves a new image's pixels uninitialised; paintSky fills every pixel before anything
    // else is drawn.
    QImage cover(CoverWidth, CoverHeight, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter);
    paintSun(painter);
    paintMountains(painter);
    paintWater(painter);
    paintCrag(painter);
    paintPine(painter);
    paintBirds(painter);
    // The large kanji sits in the top-left box from (10, 10) to (64, 72).
    paintKanji(painter, face.outline(U'學'), QRectF(10, 10, 54, 62), QColor(24, 22, 26));
    // The seal's box, 60 to 73 across and 70 to 83 down, overlaps the kanji box's lower-right
    // corner.
    paintSeal(painter, face, QRectF(60, 70, 13, 13));
    // The painter is ended before the image is returned.
    painter.end();
    return cover;
}

} // namespace selvarin
