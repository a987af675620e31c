// The picture generator, run for real: it must redraw the committed pictures and icon, the bitmaps and the SVG
// byte for byte and the PNGs pixel for pixel.
#include "StoredBitmap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <set>

namespace selvarin {
namespace {

namespace fs = std::filesystem;

int runGenerator(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral(SELVARIN_DRAW_PICTURES), arguments);
}

// Every picture file under `folder` (the game's bitmaps and the launcher icon's PNGs and SVG), as paths
// relative to it.
std::set<fs::path> picturesUnder(const fs::path &folder)
{
    const std::set<fs::path> pictureExtensions = {".bmp", ".png", ".svg"};
    std::set<fs::path> pictures;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && pictureExtensions.contains(entry.path().extension()))
            pictures.insert(fs::relative(entry.path(), folder));
    }
    return pictures;
}

// The whole file; empty when it cannot be read.
QByteArray fileBytes(const fs::path &file)
{
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Whether two picture files show the same picture. A PNG's bytes depend on the zlib and libpng that compressed
// it, so PNGs are compared by their decoded pixels; the bitmaps and the SVG, written by the generator alone, by
// their bytes.
bool isSamePicture(const fs::path &drawn, const fs::path &committed)
{
    if (drawn.extension() != ".png")
        return fileBytes(drawn) == fileBytes(committed);
    const QImage drawnImage = QImage::fromData(fileBytes(drawn), "PNG");
    const QImage committedImage = QImage::fromData(fileBytes(committed), "PNG");
    return !committedImage.isNull() && drawnImage.format() == committedImage.format() && drawnImage == committedImage;
}

TEST(Generator, RedrawsExactlyTheCommittedPictures)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    ASSERT_EQ(runGenerator({output.path()}), 0);

    const fs::path drawnFolder = output.path().toStdString();
    const std::set<fs::path> committed = picturesUnder(assetsFolder());
    ASSERT_EQ(committed.size(), 41u) << "18 glyphs, 18 masters, the cover and the icon's SVG and three PNGs";
    EXPECT_EQ(picturesUnder(drawnFolder), committed);
    for (const fs::path &picture : committed) {
        EXPECT_TRUE(isSamePicture(drawnFolder / picture, assetsFolder() / picture))
            << picture << " is drawn differently from the committed file";
    }
}

TEST(Generator, RefusesToRunWithoutWhatItNeeds)
{
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    const struct {
        const char *name;
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {"no output folder", {}, 2},
        {"too many arguments", {output.path(), output.path(), output.path()}, 2},
        {"no fonts in the font folder", {output.path(), output.path()}, 1},
    };
    for (const auto &row : cases)
        EXPECT_EQ(runGenerator(row.arguments), row.exitCode) << row.name;
}

} // namespace
} // namespace selvarin
