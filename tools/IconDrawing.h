// The launcher icon: the kanji 學 as the game shows it, black on a white tile, framed in its key colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <array>
#include <vector>

namespace selvarin {

class BrushFace;

// One filled shape of the icon, in the units of a square IconGrid wide, painted in list order.
struct IconLayer {
    QPainterPath shape;
    QColor colour;
};

// The icon is designed on a grid of 128 units whose edges fall on multiples of 8, so every edge
// lands on whole pixels at each of IconPixelSizes.
inline constexpr int IconGrid = 128;
inline constexpr std::array<int, 3> IconPixelSizes = {48, 64, 128};

// The frame, the tile and the kanji of palette slot 0 of glyph set 1, drawn with `face`.
std::vector<IconLayer> iconLayers(const BrushFace &face);

// The layers painted as a `size` × `size` ARGB32 (premultiplied) image, transparent outside the frame.
QImage paintIcon(const std::vector<IconLayer> &layers, int size);

// The layers as an SVG document of IconGrid × IconGrid, one path per layer, coordinates to 1/100 unit.
QByteArray iconSvg(const std::vector<IconLayer> &layers);

} // namespace selvarin
