// The 24-bit bitmap file layout of the game's pictures.
#include "BitmapFile.h"

#include "OutputFile.h"

#include <QtEndian>

#include <cstdint>

namespace selvarin {

namespace {

// The pixel rows start at this offset: a 14-byte file header ("BM", file size, reserved word,
// offset) followed by the 40-byte information header that appendHeader writes.
constexpr int HeaderSize = 54;
constexpr int InformationHeaderSize = 40;
constexpr int TrailerSize = 2;
// 72 dots per inch.
constexpr std::uint32_t PixelsPerMetre = 2834;

int rowSize(int width)
{
    // Each row holds three bytes per pixel, rounded up to a multiple of four; width 5 gives 15
    // bytes, so (15 + 3) / 4 * 4 = 16.
    return (width * 3 + 3) / 4 * 4;
}

void append16(QByteArray &bytes, std::uint16_t value)
{
    const std::uint16_t little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void append32(QByteArray &bytes, std::uint32_t value)
{
    const std::uint32_t little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void appendHeader(QByteArray &bytes, int width, int height, int fileSize)
{
    bytes.append("BM", 2);
    append32(bytes, fileSize);
    append32(bytes, 0);
    append32(bytes, HeaderSize);
    append32(bytes, InformationHeaderSize);
    append32(bytes, width);
    append32(bytes, height);
    append16(bytes, 1);
    append16(bytes, 24);
    // Compression 0 means uncompressed; the image size that follows may then be left 0.
    append32(bytes, 0);
    append32(bytes, 0);
    append32(bytes, PixelsPerMetre);
    append32(bytes, PixelsPerMetre);
    // No palette is used at 24 bits, so both colour counts stay 0.
    append32(bytes, 0);
    append32(bytes, 0);
}

void appendRow(QByteArray &bytes, const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        // Each pixel is stored blue first, then green, then red.
        bytes.append(char(qBlue(pixel)));
        bytes.append(char(qGreen(pixel)));
        bytes.append(char(qRed(pixel)));
    }
    // Pads the row with zeros up to rowSize.
    bytes.append(rowSize(image.width()) - image.width() * 3, '\0');
}

} // namespace

QByteArray bitmapFileBytes(const QImage &image)
{
    // The trailer is counted in the file size written into the header.
    const int fileSize = HeaderSize + rowSize(image.width()) * image.height() + TrailerSize;
    QByteArray bytes;
    bytes.reserve(fileSize);
    appendHeader(bytes, image.width(), image.height(), fileSize);
    // A positive height in the header means the rows are stored bottom row first.
    for (int y = image.height() - 1; y >= 0; --y)
        appendRow(bytes, image, y);
    bytes.append(TrailerSize, '\0');
    return bytes;
}

void writeBitmapFile(const QImage &image, const std::filesystem::path &file)
{
    writeOutputFile(bitmapFileBytes(image), file);
}

} // namespace selvarin
