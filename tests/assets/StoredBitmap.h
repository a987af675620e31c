// A bitmap file read byte by byte, without Qt's reader, so the tests see exactly what was committed.
#pragma once

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace selvarin {

// One field of a bitmap file's header: where it sits, how wide it is and the value it must hold.
struct HeaderField {
    const char *name;
    int offset;
    int size;
    std::uint32_t value;
};

// Every header field of a 24-bit bitmap of our pictures' layout, `width` × `height` pixels.
std::vector<HeaderField> expectedHeader(int width, int height);

class StoredBitmap {
public:
    // Reads the whole file; an unreadable file gives no bytes.
    explicit StoredBitmap(const std::filesystem::path &file);

    const std::vector<std::uint8_t> &bytes() const { return content; }
    // True when the header names a picture and the file is long enough to hold all its pixels;
    // pixel() and toImage() may only be used then.
    bool isComplete() const;
    // The little-endian number of `size` bytes at `offset`; 0 past the end of the file.
    std::uint32_t field(int offset, int size) const;
    int width() const;
    int height() const;
    // Bytes per stored row, pixels and padding together.
    int rowSize() const;
    // Offset in the file of the first byte of pixel row `y`, counted from the top of the picture.
    int rowOffset(int y) const;
    // Colour at (`x`, `y`), counted from the top left.
    QRgb pixel(int x, int y) const;
    // All pixels as an RGB32 image, decoded here rather than by Qt; a null image if not complete.
    QImage toImage() const;

private:
    std::vector<std::uint8_t> content;
};

// The committed picture at `name` (a path relative to the assets folder).
StoredBitmap committedPicture(const QString &name);

// The path of the committed assets folder.
std::filesystem::path assetsFolder();

} // namespace selvarin
