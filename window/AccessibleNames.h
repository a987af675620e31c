// What a screen reader is told: the name of every element and the game's news, in the language the player's
// desktop speaks (see SpokenLanguage.h), while the visible window stays Japanese.
#pragma once

#include "logic/Tile.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace selvarin {

struct GameState;

// The source texts are English; the Japanese ones are their translation (window/translations), as is any
// other language a translator adds. Each is made when it is asked for, in the language installed then.
class AccessibleNames {
    Q_DECLARE_TR_FUNCTIONS(AccessibleNames)

public:
    // The game's window.
    static QString window();

    // The name of an element that keeps its name for the game's life, by its fixed name and member number:
    // labels, buttons, the number and miss boxes, block bars, glyph stores, the cover and the blank-glyph
    // source. Empty for an element that the window names after what it shows (tile holders, the time box,
    // the message line).
    static QString fixedElement(const QString &name, int member);

    // A tile holder's name: where it is and what it shows. A tile is said by a name of its own beside its kanji
    // ("學（まなぶ）", "learn (學)"), so that a voice that cannot read the kanji still tells the nine tiles of a
    // problem apart; without a picture, by what its colour means: empty, not set up yet (before the first
    // set-up), or nothing (the selected-tile box before the first selection).

    // Board cell `cell` (row × 9 + column): "3行5列　學（まなぶ）".
    static QString boardCell(int cell, const Tile &tile);
    // Answer cell `cell`: its tile only while it is shown with a kanji, so that hidden it keeps the solution to
    // itself: "3行5列の答え　學（まなぶ）", "3行5列の答え".
    static QString answerCell(int cell, const Tile &tile, bool isShown);
    // Palette member 0 to 8, a slot ("使用する漢字1　學（まなぶ）"), or 9, the selected-tile box.
    static QString paletteMember(int member, const Tile &tile);
    // A glyph store: which problem's kanji it keeps; `glyph` must have a picture.
    static QString glyphStore(Glyph glyph);

    // The time box, with the units of what it shows, or, before the first set-up, when it shows "-1:-1:-1",
    // as not started. `elapsedSeconds` is the game's ElapsedSeconds.
    static QString timeBox(std::int16_t elapsedSeconds);
    // The message line, with what its message says (the time of a completion in hours, minutes and seconds).
    static QString messageLine(const GameState &state);
    // The announcer before its first news.
    static QString announcer();

    // What a screen reader is told when the game goes from `shown` to `now`: a miss with its new count, then
    // the message line where an operation wrote it, even with the message it already had (a set-up over a
    // set-up, which resets the board and the count, is news), and a problem number that ▲ or ▼ wrote. Empty
    // when none of these happened.
    static QString news(const GameState &shown, const GameState &now);
};

} // namespace selvarin
