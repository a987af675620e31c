// The committed launcher icon files: each PNG has the size it is installed under and shows the icon's
// frame in slot 0's key colour around a white tile, with transparent corners.
#include "StoredBitmap.h"

#include "logic/Tile.h"

#include <gtest/gtest.h>

#include <QImage>

namespace selvarin {
namespace {

TEST(IconFiles, EachPngHasItsSizeAndTheFramedTile)
{
    const KeyColour frame = Colours::Slot[0];
    for (const int size : {48, 64, 128}) {
        const std::string file = "icon/icon-" + std::to_string(size) + ".png";
        const QImage icon(QString::fromStdString((assetsFolder() / file).string()));
        ASSERT_FALSE(icon.isNull()) << file << " cannot be read as a picture";
        EXPECT_EQ(icon.size(), QSize(size, size)) << file;
        // On the 128-unit design grid: corner outside the frame, the frame's left side, the tile inside it.
        const auto at = [&](int x, int y) { return icon.pixelColor(x * size / 128, y * size / 128); };
        EXPECT_EQ(at(1, 1).alpha(), 0) << file << ": the corner is not transparent";
        EXPECT_EQ(at(10, 64), QColor(frame.red(), frame.green(), frame.blue())) << file << ": the frame";
        EXPECT_EQ(at(22, 22), QColor(Qt::white)) << file << ": the tile";
    }
}

} // namespace
} // namespace selvarin
