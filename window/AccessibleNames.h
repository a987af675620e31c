// What a screen reader is told: the name of every element and the game's news, in the language the player's
// desktop speaks (see SpokenLanguage.h), while the visible window stays Japanese.
#pragma once

#include "logic/BoardSummary.h"
#include "logic/Tile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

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
    // labels, buttons, the number and miss boxes, answer cells, block bars, glyph stores, the cover and the
    // blank-glyph source. Empty for an element that the window names after what it shows (board cells, palette
    // members, the time box, the message line). The decorative boxes have short names, passed quickly on Tab.
    static QString fixedElement(const QString &name, int member);
    // What a screen reader tells of an element when asked for more than its name (the cover picture's content);
    // empty for most.
    static QString fixedDescription(const QString &name);

    // A tile with a picture, by a name of its own in words and never by its kanji, which Debian's default voice
    // says as "Chinese letter" ("learn", 「まなぶ」): the nine of a problem sound apart.
    static QString tile(Glyph glyph);

    // A tile holder's name: what it shows first, where it is after, since a player moving on cuts the rest short.
    // Without a picture, a holder says what its colour means: empty, or not set up (before the first set-up).

    // Board cell `cell` (row × 9 + column): "learn 3 5", 「まなぶ　3の5」.
    static QString boardCell(int cell, const Tile &tile);
    // Empty board cell `cell` while the answer is shown over it, `tile` being its answer: "answer learn 3 5";
    // as boardCell where the answer has no picture (before the first set-up).
    static QString shownAnswer(int cell, const Tile &tile);
    // Palette member 0 to 8, a slot ("learn, tile 1"), or 9, the selected-tile box ("learn selected").
    static QString paletteMember(int member, const Tile &tile);
    // A glyph store: which problem's kanji it keeps and the tile's number, short: "控え1-4".
    static QString glyphStore(Glyph glyph);

    // The time box, with the units of what it shows, or, before the first set-up, when it shows "-1:-1:-1",
    // as not started. `elapsedSeconds` is the game's ElapsedSeconds.
    static QString timeBox(std::int16_t elapsedSeconds);
    // The message line, with what its message says (the time of a completion in hours, minutes and seconds).
    static QString messageLine(const GameState &state);

    // The pieces of news (see SpokenForm): a miss with the count it makes; what the message line says now, as a
    // sentence (empty where it shows nothing); the number that ▲ or ▼ made; the answer shown or hidden.
    static QString miss(int count);
    static QString message(const GameState &state);
    static QString numberStepped(const QString &number);
    static QString answerShown(bool isShown);
    // Pieces of news told as one, in order, each a sentence of its own, the empty ones left out.
    static QString joined(const QStringList &news);

    // An arrow key where no box stands that way.
    static QString edge();

    // The answers to the player's questions about the board (see BoardSummary.h). Any of them but place() before
    // the first set-up: notSetUp().
    static QString notSetUp();
    // What the group of `kind` through `cell` still misses, `tiles` being their names in palette order and `held`
    // the names of the others: "Row 3 needs learn time", "Row 3 needs all but it" where most are missing, or that
    // it is full or empty.
    static QString missing(Group kind, int cell, const QStringList &tiles, const QStringList &held);
    // How many of the `selected` tile are still to place and how many cells are empty.
    static QString tilesLeft(Glyph selected, int left, int emptyCells);
    // Where cell `cell` is, in full: "Row 3 column 5".
    static QString place(int cell);
    // A jump to the next or the previous empty cell where no other cell is empty.
    static QString noOtherEmptyCell();
};

} // namespace selvarin
