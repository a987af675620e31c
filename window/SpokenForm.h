// Everything the window tells screen readers that follows the game, as data built from the game's state in one pass.
#pragma once

#include "logic/Counts.h"

#include <QString>
#include <QStringList>

#include <array>

namespace selvarin {

struct GameState;

// The names of the elements that show the game's state; the other elements keep theirs (AccessibleNames).
struct SpokenForm {
    // Each board cell says its tile, or while the answer is shown over an empty one, the answer's: a screen reader
    // reads the board cells alone, the answer cells lying inside them.
    std::array<QString, CellCount> boardCells;
    // Palette slots 0 to 8, then the selected-tile box.
    std::array<QString, PaletteMemberCount> palette;
    QString timeBox;
    QString messageLine;

    static SpokenForm of(const GameState &state);

    bool operator==(const SpokenForm &) const = default;
};

// What happened between `shown` and `now`, in the order it is told: a placement (the cell with its new tile), a
// selection (the selected tile, also the one selected before), the answer shown or hidden by its button, a miss with its new
// count, the message line where an operation wrote it (even with the message it had: a set-up over a set-up, which
// resets the board and the count, is news), and a problem number that ▲ or ▼ wrote. The clock's ticks are no news.
QStringList newsBetween(const GameState &shown, const GameState &now);

} // namespace selvarin
