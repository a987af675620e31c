// The committed glyph images and their 80 × 80 masters: layout, greys, margins, placement, distinctness.
#include "StoredBitmap.h"

#include "assets/PictureNames.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <set>

namespace selvarin {
namespace {

// The sixteen greys a glyph may be drawn in.
const std::set<int> GlyphGreys = {0, 16, 32, 48, 64, 80, 96, 112, 128, 143, 159, 175, 191, 207, 223, 255};

struct GlyphKind {
    const char *name;
    QString (*fileName)(Glyph);
    int size;
    int margin;
};

const GlyphKind GlyphImage{"glyph", PictureNames::glyphImage, 40, 5};
const GlyphKind GlyphMaster{"master", PictureNames::glyphMaster, 80, 10};

struct GlyphFile {
    GlyphKind kind;
    Glyph glyph;

    QString fileName() const { return kind.fileName(glyph); }
};

// Names the file in failure messages instead of dumping the parameter's bytes.
void PrintTo(const GlyphFile &file, std::ostream *out)
{
    *out << file.fileName().toStdString();
}

std::vector<GlyphFile> allGlyphFiles()
{
    std::vector<GlyphFile> files;
    for (const GlyphKind &kind : {GlyphImage, GlyphMaster}) {
        for (int set = 1; set <= PictureNames::GlyphSetCount; ++set) {
            for (int index = 0; index < PictureNames::GlyphsPerSet; ++index)
                files.push_back({kind, Glyph::of(set, index)});
        }
    }
    return files;
}

bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class GlyphFileTest : public testing::TestWithParam<GlyphFile> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bitmap.isComplete()) << "cannot read " << GetParam().fileName().toStdString();
    }

    const GlyphKind &kind() const { return GetParam().kind; }

    StoredBitmap bitmap = committedPicture(GetParam().fileName());
};

TEST_P(GlyphFileTest, HasTheExactSizeHeaderAndTrailer)
{
    const int expectedSize = 54 + kind().size * kind().size * 3 + 2;
    ASSERT_EQ(bitmap.bytes().size(), std::size_t(expectedSize));
    for (const HeaderField &field : expectedHeader(kind().size, kind().size))
        EXPECT_EQ(bitmap.field(field.offset, field.size), field.value) << field.name;
    EXPECT_EQ(bitmap.field(expectedSize - 2, 2), 0u) << "trailer";
}

TEST_P(GlyphFileTest, UsesOnlyTheSixteenGreys)
{
    const QImage image = bitmap.toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(isGrey(pixel) && GlyphGreys.count(qRed(pixel)) == 1)
                << "pixel (" << x << ", " << y << ") is " << std::hex << pixel;
        }
    }
}

TEST_P(GlyphFileTest, DrawsCentredInkFillingItsBoxAndNoMore)
{
    const QRect ink = inkBounds(bitmap.toImage());
    const int inkBox = kind().size - 2 * kind().margin;
    const QRect allowed(kind().margin, kind().margin, inkBox, inkBox);
    EXPECT_TRUE(allowed.contains(ink)) << "ink spans " << ink.left() << ".." << ink.right() << " × "
                                       << ink.top() << ".." << ink.bottom();
    // The kanji is as large as the box allows: its longer side reaches (almost) across it.
    EXPECT_GE(std::max(ink.width(), ink.height()), inkBox - 2);
    // Centred: the ink's middle lies within a pixel of the picture's middle, both ways.
    const double middle = (kind().size - 1) / 2.0;
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, middle, 1.0);
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, middle, 1.0);
}

std::string glyphFileTestName(const testing::TestParamInfo<GlyphFile> &info)
{
    const GlyphFile &file = info.param;
    return std::string(file.kind.name) + "_set" + std::to_string(file.glyph.set) + "_slot"
        + std::to_string(file.glyph.index);
}

INSTANTIATE_TEST_SUITE_P(Committed, GlyphFileTest, testing::ValuesIn(allGlyphFiles()), glyphFileTestName);

// A copied file would make two tiles look alike; 而 in particular must be two drawings.
TEST(GlyphFiles, AreAllDifferentDrawings)
{
    for (const GlyphKind &kind : {GlyphImage, GlyphMaster}) {
        std::vector<std::pair<std::vector<std::uint8_t>, QString>> seen;
        for (const GlyphFile &file : allGlyphFiles()) {
            if (file.kind.name != kind.name)
                continue;
            const std::vector<std::uint8_t> bytes = committedPicture(file.fileName()).bytes();
            for (const auto &[earlierBytes, earlierName] : seen)
                EXPECT_NE(bytes, earlierBytes) << file.fileName().toStdString() << " repeats "
                                               << earlierName.toStdString();
            seen.emplace_back(bytes, file.fileName());
        }
    }
}

} // namespace
} // namespace selvarin
