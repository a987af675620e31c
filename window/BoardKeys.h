// The letter keys that ask about the board from a focused cell, and what answers each.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace selvarin {

struct GameState;

// What answers a question key: news to tell, and a cell to move the focus to (−1 for none). Either may be all.
struct BoardKeyAnswer {
    QString news;
    int focusCell = -1;
};

// The answer to `key` with `modifiers` pressed while board cell `cell` has the focus, or none for a key that asks
// nothing. R, C and B: what the cell's row, column or block still misses; N: how many of the selected tile are left
// and how many cells are empty; L: where the cell is; E and Shift+E: the next and the previous empty cell. Nothing
// here changes the game: the keys are a way to read the board, like the arrows a way to walk it.
std::optional<BoardKeyAnswer> answerBoardKey(const GameState &state, int cell, int key,
                                             Qt::KeyboardModifiers modifiers);

} // namespace selvarin
