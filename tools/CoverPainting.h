// The cover picture: a brush-painted dawn landscape under a large kanji.
#pragma once

#include <QImage>

namespace selvarin {

class BrushFace;

inline constexpr int CoverWidth = 146;
inline constexpr int CoverHeight = 211;

// Paints the 146 × 211 RGB32 cover, writing the kanji with `face`. Only the top-left 135 × 191 pixels
// are ever shown, so everything that matters sits there; the rest only continues the scene.
QImage paintCover(const BrushFace &face);

} // namespace selvarin
