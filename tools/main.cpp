// The picture generator: draws the glyphs, their masters, the cover and the launcher icon into a folder.
#include "BitmapFile.h"
#include "BrushFace.h"
#include "CoverPainting.h"
#include "GlyphDrawing.h"
#include "GlyphSets.h"
#include "IconDrawing.h"
#include "OutputFile.h"
#include "PngFile.h"

#include "assets/PictureNames.h"

#include <filesystem>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace selvarin;

void drawGlyphSet(int set, const fs::path &fontFolder, const fs::path &output)
{
    const GlyphSet &glyphSet = GlyphSets[set - 1];
    const BrushFace face((fontFolder / glyphSet.fontFile).string());
    for (int slot = 0; slot < PictureNames::GlyphsPerSet; ++slot) {
        const Glyph glyph = Glyph::of(set, slot);
        const QPainterPath outline = face.outline(PictureNames::kanji(glyph), GlyphBoldness);
        writeBitmapFile(drawGlyph(outline, GlyphImageFrame), output / PictureNames::glyphImage(glyph).toStdString());
        writeBitmapFile(drawGlyph(outline, GlyphMasterFrame),
                        output / PictureNames::glyphMaster(glyph).toStdString());
    }
}

// The icon goes to the desktop, not into the game, so it is drawn but never compiled in: one SVG and
// the PNGs of the sizes that software centres cache, all from the same layers.
void drawIcon(const BrushFace &face, const fs::path &folder)
{
    fs::create_directories(folder);
    const std::vector<IconLayer> layers = iconLayers(face);
    writeOutputFile(iconSvg(layers), folder / "icon.svg");
    for (const int size : IconPixelSizes)
        writePngFile(paintIcon(layers, size), folder / ("icon-" + std::to_string(size) + ".png"));
}

void drawPictures(const fs::path &fontFolder, const fs::path &output)
{
    fs::create_directories(output / "glyphs");
    fs::create_directories(output / "masters");
    for (int set = 1; set <= PictureNames::GlyphSetCount; ++set)
        drawGlyphSet(set, fontFolder, output);
    const BrushFace brushFace((fontFolder / GlyphSets[0].fontFile).string());
    writeBitmapFile(paintCover(brushFace), output / PictureNames::cover().toStdString());
    drawIcon(brushFace, output / "icon");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER [FONT_FOLDER]\n"
                  << "Draws glyphs/, masters/, cover.bmp and icon/ into OUTPUT_FOLDER with the brush fonts in\n"
                  << "FONT_FOLDER (default " SELVARIN_BRUSH_FONT_FOLDER ").\n";
        return 2;
    }
    try {
        drawPictures(argc == 3 ? argv[2] : SELVARIN_BRUSH_FONT_FOLDER, argv[1]);
    } catch (const std::exception &error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
