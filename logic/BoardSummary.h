// What a row, a column or a block still needs and where the empty cells are: questions a player asks of the board.
#pragma once

#include "GameState.h"

#include <optional>
#include <vector>

namespace selvarin {

// The three kinds of group that each tile goes into once.
enum class Group { Row, Column, Block };

// Which group of `kind` holds `cell`, 0 to 8: rows top down, columns left to right, blocks by row of blocks.
int groupOf(Group kind, int cell);

// The palette slots (0 to 8, in palette order) whose tile no cell of the group of `kind` through `cell` holds yet.
// Before the first set-up no cell holds a tile, and all nine are missing.
std::vector<int> missingSlots(const GameState &state, Group kind, int cell);

// How many cells of the board still wait for palette slot `slot`'s tile: nine less those holding it.
int tilesLeft(const GameState &state, int slot);

// The first empty cell after `cell` going `step` (1 forward, −1 back) in reading order, wrapping round the board;
// none where no cell but `cell` itself is empty.
std::optional<int> nextEmptyCell(const GameState &state, int cell, int step);

} // namespace selvarin
