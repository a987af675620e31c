// What a screen reader is told: the name of every element and the game's news, in the language the player's
// desktop speaks (see SpokenLanguage.h), while the visible window stays Japanese.
#pragma once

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

    // A tile holder's name: where it is and what it shows. A tile is said by a name of its own beside its kanji
    // ("學（まなぶ）", "learn (學)"), so that a voice that cannot read the kanji still tells the nine tiles of a
    // problem apart; without a picture, by what its colour means: empty, not set up yet (before the first
    // set-up), or nothing (the selected-tile box before the first selection).

    // Board cell `cell` (row × 9 + column): "3行5列　學（まなぶ）".
    static QString boardCell(int cell, const Tile &tile);
    // Empty board cell `cell` while the answer is shown over it, `tile` being its answer: "3行5列の答え　學（まなぶ）";
    // as boardCell where the answer has no kanji (before the first set-up).
    static QString shownAnswer(int cell, const Tile &tile);
    // Palette member 0 to 8, a slot ("使用する漢字1　學（まなぶ）"), or 9, the selected-tile box.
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
    // Pieces of news told as one, in order, the empty ones left out.
    static QString joined(const QStringList &news);
};

} // namespace selvarin
