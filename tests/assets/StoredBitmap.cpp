// Decoding committed bitmap files by hand.
#include "StoredBitmap.h"

#include <fstream>
#include <iterator>

namespace selvarin {

namespace {

// A 14-byte file header plus a 40-byte information header; the pixels follow at once, with no
// palette.
constexpr int PixelOffset = 54;
constexpr std::uint32_t PixelsPerMetre = 2834;

int paddedRowSize(int width)
{
    // Each row is padded to a multiple of 4 bytes: width 146 gives 438 bytes, padded to 440, while
    // width 40 gives 120, already a multiple.
    return (width * 3 + 3) / 4 * 4;
}

} // namespace

std::vector<HeaderField> expectedHeader(int width, int height)
{
    // Two trailing bytes follow the pixels: for 146 × 211, 54 + 440 × 211 + 2 = 92896.
    const std::uint32_t fileSize = PixelOffset + paddedRowSize(width) * height + 2;
    return {
        {"signature", 0, 2, 'B' | ('M' << 8)},
        {"file size", 2, 4, fileSize},
        {"reserved", 6, 4, 0},
        {"offset of the pixels", 10, 4, PixelOffset},
        {"size of the information header", 14, 4, 40},
        {"width", 18, 4, std::uint32_t(width)},
        {"height", 22, 4, std::uint32_t(height)},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 24},
        {"compression", 30, 4, 0},
        {"image size", 34, 4, 0},
        {"horizontal resolution", 38, 4, PixelsPerMetre},
        {"vertical resolution", 42, 4, PixelsPerMetre},
        {"colours used", 46, 4, 0},
        {"important colours", 50, 4, 0},
    };
}

StoredBitmap::StoredBitmap(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty range, so content stays empty.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t StoredBitmap::field(int offset, int size) const
{
    if (offset < 0 || offset + size > int(content.size()))
        return 0;
    std::uint32_t value = 0;
    // Reads from the highest byte down, so the last byte ends up most significant: bytes 24, 0 at
    // offset 28 give 24.
    for (int byte = size - 1; byte >= 0; --byte)
        value = (value << 8) | content[offset + byte];
    return value;
}

bool StoredBitmap::isComplete() const
{
    constexpr int LargestSide = 4096;
    // The side limit rejects absurd header values before any offset is computed; row 0 is stored
    // last, so when it fits, every row fits.
    return width() > 0 && height() > 0 && width() <= LargestSide && height() <= LargestSide
        && std::size_t(rowOffset(0) + rowSize()) <= content.size();
}

int StoredBitmap::width() const
{
    return int(field(18, 4));
}

int StoredBitmap::height() const
{
    return int(field(22, 4));
}

int StoredBitmap::rowSize() const
{
    return paddedRowSize(width());
}

// For a 211-row picture, row 0 starts at 54 + 210 × 440 and row 210 at 54.
int StoredBitmap::rowOffset(int y) const
{
    // The bottom row is stored first.
    return PixelOffset + (height() - 1 - y) * rowSize();
}

QRgb StoredBitmap::pixel(int x, int y) const
{
    const int at = rowOffset(y) + 3 * x;
    // Each stored pixel is three bytes in the order blue, green, red.
    return qRgb(content[at + 2], content[at + 1], content[at]);
}

QImage StoredBitmap::toImage() const
{
    // Without this check, pixel() could read past the end of a truncated file.
    if (!isComplete())
        return QImage();
    QImage image(width(), height(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x)
            image.setPixel(x, y, pixel(x, y));
    }
    return image;
}

StoredBitmap committedPicture(const QString &name)
{
    return StoredBitmap(assetsFolder() / name.toStdString());
}

std::filesystem::path assetsFolder()
{
    return SELVARIN_ASSETS_FOLDER;
}

} // namespace selvarin
