// Comparing what a grab of the window shows with the picture or colour expected there, pixel by pixel.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>

namespace selvarin {

// The first pixel of `shown` that is not `colour`, or none.
std::optional<QPoint> firstOtherThan(const QImage &shown, QColor colour);

// The first pixel where `shown` differs from `expected` laid with its top-left at `offset`, or none.
// `expected` must reach at least to the bottom-right of `shown`.
std::optional<QPoint> firstDifference(const QImage &shown, const QImage &expected, QPoint offset = QPoint());

// The lightness (0 to 255) of the darkest pixel of `shown`: where a text is drawn, its colour's.
int darkestLightness(const QImage &shown);

// "at x, y" for a failure message; empty for none.
QByteArray where(std::optional<QPoint> point);

} // namespace selvarin
