// The built-in pictures as the picture boxes show them, made once and then shared.
#pragma once

#include "ScalablePicture.h"

#include "assets/PictureNames.h"
#include "logic/Tile.h"

#include <array>

namespace selvarin {

// The program's one copy of each picture it shows. Every box that takes a glyph gets the one pixmap made
// for it here, so taking a glyph copies no pixels and two boxes showing the same glyph show the very same
// image; the masters are decoded only when a scaled screen first needs them.
class GlyphPictures {
public:
    GlyphPictures();

    // The glyph's 40 × 40 image with its 80 × 80 master, still undecoded; a null picture for the blank
    // glyph or a glyph with no picture.
    const ScalablePicture &picture(Glyph glyph) const;
    // The cover has no master: a scaled screen enlarges it.
    const ScalablePicture &cover() const { return coverPicture; }

private:
    std::array<std::array<ScalablePicture, PictureNames::GlyphsPerSet>, PictureNames::GlyphSetCount> glyphs;
    ScalablePicture coverPicture;
    ScalablePicture blank;
};

} // namespace selvarin
