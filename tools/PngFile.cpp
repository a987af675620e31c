// PNG encoding through libpng with every setting fixed.
#include "PngFile.h"

#include "OutputFile.h"

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <vector>

namespace selvarin {

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), length);
}

void flushNothing(png_structp) {}

// Plain C calls only between setjmp and libpng's longjmp on error, so the jump skips no destructor.
// libpng prints its error message to stderr before it jumps.
bool encode(png_structp png, png_infop information, png_bytepp rows, png_uint_32 width, png_uint_32 height,
            QByteArray *bytes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, bytes, appendToBytes, flushNothing);
    png_set_IHDR(png, information, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_rows(png, information, rows);
    png_write_png(png, information, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

} // namespace

QByteArray pngFileBytes(const QImage &image)
{
    // Straight (not premultiplied) alpha in memory order R, G, B, A, as PNG stores it.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<png_bytep> rows(pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        rows[y] = const_cast<png_bytep>(pixels.constScanLine(y));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop information = png != nullptr ? png_create_info_struct(png) : nullptr;
    QByteArray bytes;
    const bool written = information != nullptr
        && encode(png, information, rows.data(), pixels.width(), pixels.height(), &bytes);
    png_destroy_write_struct(&png, &information);
    if (!written)
        throw std::runtime_error("libpng could not encode a picture");
    return bytes;
}

void writePngFile(const QImage &image, const std::filesystem::path &file)
{
    writeOutputFile(pngFileBytes(image), file);
}

} // namespace selvarin
