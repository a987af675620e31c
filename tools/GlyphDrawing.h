// Drawing one kanji outline as a glyph picture: centred, as large as its ink box allows, in sixteen greys.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QTransform>

namespace selvarin {

// A square picture whose ink must stay `margin` pixels clear of every edge.
struct GlyphFrame {
    int size;
    int margin;

    int inkBoxSize() const { return size - 2 * margin; }
};

// The 40 × 40 glyph the game shows, and the 80 × 80 master for screens scaled above 1.
inline constexpr GlyphFrame GlyphImageFrame{40, 5};
inline constexpr GlyphFrame GlyphMasterFrame{80, 10};

// At 30 pixels the hairlines of a brush face dissolve into pale greys: thickening every stroke by this
// share of the kanji's size (0.6 pixel in the 40 × 40 glyph) keeps each kanji legible.
inline constexpr double GlyphBoldness = 1.0 / 50;

// Maps a shape whose bounds are `bounds` so that its longer side measures `side` and its bounds'
// centre lands on `centre`.
QTransform centredFit(const QRectF &bounds, QPointF centre, double side);

// `outline` in any units; it is scaled so its longer side fills the ink box. Gives an RGB32 image of
// greys from GreyLevels, black ink on white. Throws std::logic_error if ink would fall in the margin.
QImage drawGlyph(const QPainterPath &outline, GlyphFrame frame);

} // namespace selvarin
