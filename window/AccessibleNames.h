// What a screen reader calls the picture boxes that show tiles and glyphs and the time box, and the news it
// is told of, in Japanese.
#pragma once

#include "logic/Tile.h"

#include <QString>

#include <cstdint>

namespace selvarin {

// A tile holder's name: where it is and what it shows, its kanji or, without a picture, what its colour
// means ("空き" for an empty cell, "未設定" before the first set-up, "なし" otherwise).

// Board cell `cell` (row × 9 + column): "3行5列　學".
QString boardCellName(int cell, const Tile &tile);
// Answer cell `cell`: "3行5列の答え　學" while it is shown with its kanji; hidden, or before the first set-up
// when it shows no kanji, "3行5列の答え". Hidden, it keeps the solution to itself, and the first set-up, which
// hides the answer, renames no answer cell.
QString answerCellName(int cell, const Tile &tile, bool isShown);
// Palette member 0 to 8, a slot ("使用する漢字1　學"), or 9, the selected-tile box ("選択した漢字　學").
QString paletteMemberName(int member, const Tile &tile);

// A glyph store's name: which problem's kanji it keeps ("問題1の漢字の控え　學"); `glyph` must have a picture.
QString glyphStoreName(Glyph glyph);

// The time box, named with the units of what it shows ("経過時間（時:分:秒）"), or, before the first set-up,
// when it shows the start-up text "-1:-1:-1", as not started ("経過時間（開始前）"). `elapsedSeconds` is the
// game's ElapsedSeconds.
QString timeBoxName(std::int16_t elapsedSeconds);

struct GameState;

// What a screen reader is told when the game goes from `shown` to `now`: a miss with the new count
// ("お手つき1回"), then the message line where an operation wrote it, even with the text it already had, so
// that a set-up over a set-up, which resets the board and the count, is heard. Empty when neither happened.
QString gameNews(const GameState &shown, const GameState &now);

} // namespace selvarin
