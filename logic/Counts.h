// How many cells, palette slots and palette members the game has: the sizes every other header counts by.
#pragma once

namespace selvarin {

// Cells in a row or a column of the board; a cell's number is row × BoardSide + column.
inline constexpr int BoardSide = 9;
inline constexpr int CellCount = BoardSide * BoardSide;
// One palette slot for each of the nine tiles.
inline constexpr int SlotCount = 9;
// Palette member 9 is the selected-tile box itself.
inline constexpr int SelectedBoxMember = SlotCount;
inline constexpr int PaletteMemberCount = SlotCount + 1;

} // namespace selvarin
