// Writing pictures as PNG files whose bytes depend on the pixels alone.
#pragma once

#include <QByteArray>
#include <QImage>

#include <filesystem>

namespace selvarin {

// The whole file, 8-bit RGBA, written by libpng at its highest compression with no time, text,
// gamma or resolution chunk, so that the same pixels always give the same bytes.
// Throws std::runtime_error when libpng fails.
QByteArray pngFileBytes(const QImage &image);

// Writes pngFileBytes(image) to `file`, replacing it. Throws std::runtime_error on failure.
void writePngFile(const QImage &image, const std::filesystem::path &file);

} // namespace selvarin
