// Writing pictures as 24-bit Windows bitmap files, laid out byte for byte as the game's pictures are.
#pragma once

#include <QByteArray>
#include <QImage>

#include <filesystem>

namespace selvarin {

// The whole file: 54-byte header at 2834 pixels per metre with the image size left 0, rows bottom
// first in blue-green-red padded to four bytes, then two zero bytes that the file size counts.
QByteArray bitmapFileBytes(const QImage &image);

// Writes bitmapFileBytes(image) to `file`, replacing it. Throws std::runtime_error on failure.
void writeBitmapFile(const QImage &image, const std::filesystem::path &file);

} // namespace selvarin
