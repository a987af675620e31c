// The pictures as the program gets them: compiled in, identical to the committed files, none for blank.
#include "StoredBitmap.h"

#include "assets/PictureNames.h"
#include "assets/Pictures.h"

#include <gtest/gtest.h>

namespace selvarin {
namespace {

// Where the first differing pixel lies, for a readable failure; "" when the images are equal.
std::string difference(const QImage &shown, const QImage &committed)
{
    // Sizes are compared first so that the pixel loop never reads outside either image, and a
    // mismatch is reported as both sizes; equal images give "", which the tests compare against.
    if (shown.size() != committed.size())
        return "size " + std::to_string(shown.width()) + " × " + std::to_string(shown.height())
            + " instead of " + std::to_string(committed.width()) + " × " + std::to_string(committed.height());
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            if (shown.pixel(x, y) != committed.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
        }
    }
    return "";
}

// One kind of compiled-in glyph picture: the lookup that gives the embedded image, the function
// naming its committed file, and the side length both must have.
struct EmbeddedKind {
    const char *name;
    QImage (*picture)(Glyph);
    QString (*fileName)(Glyph);
    int size;
};

const EmbeddedKind EmbeddedKinds[] = {
    {"glyphImage", glyphImage, PictureNames::glyphImage, 40},
    {"glyphMaster", glyphMaster, PictureNames::glyphMaster, 80},
};

TEST(EmbeddedPictures, GlyphsEqualTheirCommittedFilesPixelForPixel)
{
    // Every glyph in sets 1 to GlyphSetCount and slots 0 to GlyphsPerSet − 1 must be embedded,
    // once as a 40-pixel image and once as an 80-pixel master.
    for (const EmbeddedKind &kind : EmbeddedKinds) {
        for (int set = 1; set <= PictureNames::GlyphSetCount; ++set) {
            for (int index = 0; index < PictureNames::GlyphsPerSet; ++index) {
                const Glyph glyph = Glyph::of(set, index);
                const QImage shown = kind.picture(glyph);
                // ASSERT ends the test at the first missing picture, since comparing a null image
                // would only add more failures.
                ASSERT_FALSE(shown.isNull()) << kind.name << " of set " << set << " slot " << index
                                             << " is missing from the executable";
                EXPECT_EQ(shown.size(), QSize(kind.size, kind.size));
                // The committed file is decoded by StoredBitmap rather than by Qt; if it cannot be
                // read, toImage() gives a null image and difference() reports a size mismatch.
                EXPECT_EQ(difference(shown, committedPicture(kind.fileName(glyph)).toImage()), "")
                    << kind.name << " of set " << set << " slot " << index;
            }
        }
    }
}

TEST(EmbeddedPictures, CoverEqualsItsCommittedFilePixelForPixel)
{
    const QImage shown = coverImage();
    ASSERT_FALSE(shown.isNull()) << "the cover is missing from the executable";
    EXPECT_EQ(difference(shown, committedPicture(PictureNames::cover()).toImage()), "");
}

TEST(EmbeddedPictures, BlankAndUnknownGlyphsHaveNoPicture)
{
    // Each case lies outside the sets and slots walked above: set 0, a set too high or negative, a
    // slot too high or negative.
    const struct {
        const char *name;
        Glyph glyph;
    } cases[] = {
        {"blank", Glyph::blank()},
        {"set 0 with an index", Glyph::of(0, 3)},
        {"set 3", Glyph::of(3, 0)},
        {"negative set", Glyph::of(-1, 0)},
        {"index 9", Glyph::of(1, 9)},
        {"negative index", Glyph::of(2, -1)},
    };
    for (const auto &row : cases) {
        // The image and the master lookups must both give a null image for every case.
        EXPECT_TRUE(glyphImage(row.glyph).isNull()) << row.name;
        EXPECT_TRUE(glyphMaster(row.glyph).isNull()) << row.name;
    }
}

} // namespace
} // namespace selvarin
