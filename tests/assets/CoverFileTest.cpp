// The committed cover picture: its exact layout, and that the part the window shows is a real picture.
#include "StoredBitmap.h"

#include "assets/PictureNames.h"

#include <gtest/gtest.h>

#include <set>

namespace selvarin {
namespace {

constexpr int CoverWidth = 146;
constexpr int CoverHeight = 211;
constexpr int CoverFileSize = 92896;
// Only this top-left part is ever on screen.
constexpr int ShownWidth = 135;
constexpr int ShownHeight = 191;

class CoverFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(cover.isComplete()) << "cannot read the cover"; }

    StoredBitmap cover = committedPicture(PictureNames::cover());
};

TEST_F(CoverFileTest, HasTheExactSizeHeaderPaddingAndTrailer)
{
    ASSERT_EQ(cover.bytes().size(), std::size_t(CoverFileSize));
    for (const HeaderField &field : expectedHeader(CoverWidth, CoverHeight))
        EXPECT_EQ(cover.field(field.offset, field.size), field.value) << field.name;
    ASSERT_EQ(cover.rowSize(), 440);
    for (int y = 0; y < CoverHeight; ++y)
        EXPECT_EQ(cover.field(cover.rowOffset(y) + 438, 2), 0u) << "padding of row " << y;
    EXPECT_EQ(cover.field(CoverFileSize - 2, 2), 0u) << "trailer";
}

// Not a flat fill, not a grey wash, not a few bands: many colours, much of it clearly coloured.
TEST_F(CoverFileTest, ShowsAFullColourPictureWhereItIsSeen)
{
    std::set<QRgb> colours;
    int colouredPixels = 0;
    for (int y = 0; y < ShownHeight; ++y) {
        for (int x = 0; x < ShownWidth; ++x) {
            const QRgb pixel = cover.pixel(x, y);
            colours.insert(pixel);
            const int chroma = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})
                - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            colouredPixels += chroma >= 24 ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 1000u);
    EXPECT_GE(colouredPixels, ShownWidth * ShownHeight / 4);
}

} // namespace
} // namespace selvarin
