// What a screen reader calls the picture boxes that show tiles and glyphs, in Japanese.
#pragma once

#include "logic/Tile.h"

#include <QString>

namespace selvarin {

// A tile holder's name: where it is and what it shows, its kanji or, without a picture, what its colour
// means ("空き" for an empty cell, "未設定" before the first set-up, "なし" otherwise).

// Board cell `cell` (row × 9 + column): "3行5列　學".
QString boardCellName(int cell, const Tile &tile);
// Answer cell `cell`: "3行5列の答え　學".
QString answerCellName(int cell, const Tile &tile);
// Palette member 0 to 8, a slot ("使用する漢字1　學"), or 9, the selected-tile box ("選択した漢字　學").
QString paletteMemberName(int member, const Tile &tile);

// A glyph store's name: which problem's kanji it keeps ("問題1の漢字の控え　學"); `glyph` must have a picture.
QString glyphStoreName(Glyph glyph);

} // namespace selvarin
