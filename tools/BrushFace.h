// One brush font file, read with FreeType, giving the outlines of its kanji as painter paths.
#pragma once

#include <QPainterPath>

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace selvarin {

// Outlines come in font units with y pointing down, so they can be scaled straight onto an image.
// The outlines are read unhinted and unscaled: nothing about the desktop or the FreeType hinting
// settings can change them, which keeps the drawn pictures identical from run to run.
class BrushFace {
public:
    // Throws std::runtime_error when the file cannot be opened as a font.
    explicit BrushFace(const std::string &fontFile);
    ~BrushFace();
    BrushFace(const BrushFace &) = delete;
    BrushFace &operator=(const BrushFace &) = delete;

    // The outline of `character`, filled with the non-zero rule the font was designed for. With
    // `boldness` above 0 every stroke is thickened by that share of the outline's longer side.
    // Throws std::runtime_error when the font has no drawing for the character.
    QPainterPath outline(char32_t character, double boldness = 0) const;

private:
    std::string fileName;
    FT_LibraryRec_ *library = nullptr;
    FT_FaceRec_ *face = nullptr;
};

} // namespace selvarin
