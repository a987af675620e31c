// Pixel-by-pixel comparisons of grabbed images.
#include "ImageComparison.h"

#include <QString>

#include <algorithm>

namespace selvarin {

// Scans row by row from the top, each row from left to right; an empty image yields none.
std::optional<QPoint> firstOtherThan(const QImage &shown, QColor colour)
{
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) != colour)
                return QPoint(x, y);
    return std::nullopt;
}

// Only rgb() is compared, which ignores alpha, and pixels above or left of `offset` are skipped.
std::optional<QPoint> firstDifference(const QImage &shown, const QImage &expected, QPoint offset)
{
    for (int y = offset.y(); y < shown.height(); ++y)
        for (int x = offset.x(); x < shown.width(); ++x)
            if (shown.pixelColor(x, y).rgb() != expected.pixelColor(x - offset.x(), y - offset.y()).rgb())
                return QPoint(x, y);
    return std::nullopt;
}

int darkestLightness(const QImage &shown)
{
    // Starts at the lightest value, so an empty image gives 255.
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, shown.pixelColor(x, y).lightness());
    return darkest;
}

QByteArray where(std::optional<QPoint> point)
{
    // Latin-1 bytes suit QVERIFY2's message argument.
    return point ? QStringLiteral("at %1, %2").arg(point->x()).arg(point->y()).toLatin1() : QByteArray();
}

} // namespace selvarin
