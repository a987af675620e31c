// Reading kanji outlines out of a brush font with FreeType.
#include "BrushFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BBOX_H

#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace selvarin {

namespace {

QPointF toPoint(const FT_Vector *vector)
{
    // Font units grow upwards; images grow downwards.
    return QPointF(vector->x, -vector->y);
}

// FreeType calls this at the start of each contour; closing the current subpath first ends the
// previous contour before the new one begins.
int moveTo(const FT_Vector *to, void *user)
{
    auto *path = static_cast<QPainterPath *>(user);
    path->closeSubpath();
    path->moveTo(toPoint(to));
    return 0;
}

int lineTo(const FT_Vector *to, void *user)
{
    static_cast<QPainterPath *>(user)->lineTo(toPoint(to));
    return 0;
}

// FreeType's conic segments are quadratic Béziers, so they map directly onto quadTo.
int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
{
    static_cast<QPainterPath *>(user)->quadTo(toPoint(control), toPoint(to));
    return 0;
}

int cubicTo(const FT_Vector *control1, const FT_Vector *control2, const FT_Vector *to, void *user)
{
    static_cast<QPainterPath *>(user)->cubicTo(toPoint(control1), toPoint(control2), toPoint(to));
    return 0;
}

void embolden(FT_Outline &outline, double boldness)
{
    FT_BBox bounds;
    FT_Outline_Get_BBox(&outline, &bounds);
    // The strength is measured against the outline's own size, so with boldness 1/50 and a longer
    // side of 1000 font units every stroke grows by 20 units.
    const double longerSide = std::max(bounds.xMax - bounds.xMin, bounds.yMax - bounds.yMin);
    FT_Outline_Embolden(&outline, std::lround(boldness * longerSide));
}

} // namespace

BrushFace::BrushFace(const std::string &fontFile) : fileName(fontFile)
{
    // A constructor that throws never runs the destructor, so the library is released by hand when
    // the face fails to open.
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType could not start");
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw std::runtime_error("cannot open the font " + fontFile);
    }
}

BrushFace::~BrushFace()
{
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

QPainterPath BrushFace::outline(char32_t character, double boldness) const
{
    const FT_UInt glyphIndex = FT_Get_Char_Index(face, character);
    // Glyph index 0 means the font has no drawing for the character; FT_LOAD_NO_SCALE keeps the
    // points in font units.
    if (glyphIndex == 0 || FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        throw std::runtime_error("no outline for U+" + QString::number(character, 16).toUpper().toStdString()
                                 + " in " + fileName);

    if (boldness > 0)
        embolden(face->glyph->outline, boldness);
    // Shift and delta 0 pass the points to the callbacks unchanged; `path` reaches each of them as
    // the user pointer.
    const FT_Outline_Funcs walker{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (FT_Outline_Decompose(&face->glyph->outline, &walker, &path) != 0)
        throw std::runtime_error("unreadable outline in " + fileName);
    // No moveTo follows the last contour, so it has to be closed here.
    path.closeSubpath();
    return path;
}

} // namespace selvarin
