// A picture as a picture box holds it: the image itself and, for a glyph, a sharper drawing for scaled screens.
#pragma once

#include "LazyPixmap.h"

#include <QPixmap>

#include <memory>

namespace selvarin {

// `image` is the picture, shown pixel for pixel on an unscaled screen. `master`, where there is one, is
// the same picture drawn at twice the size with a device pixel ratio of 2, so that it covers the same
// area; a screen scaled above 1 shows it instead of enlarging `image`, and the kanji keep sharp edges.
// An unscaled screen never needs a master, so it is decoded only when a scaled screen first shows it,
// once for every holder of the same picture.
struct ScalablePicture {
    QPixmap image;
    std::shared_ptr<const LazyPixmap> master;

    bool isNull() const { return image.isNull(); }
    // What to draw on a device with `devicePixelRatio`.
    const QPixmap &forDevicePixelRatio(qreal devicePixelRatio) const
    {
        if (devicePixelRatio <= 1 || !master)
            return image;
        const QPixmap &sharp = master->pixmap();
        return sharp.isNull() ? image : sharp;
    }
};

} // namespace selvarin
