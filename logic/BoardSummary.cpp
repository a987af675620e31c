// Summaries of the board read off its tiles: nothing here changes the state.
#include "BoardSummary.h"

#include <algorithm>

namespace selvarin {

namespace {

// Blocks are three cells on a side, so cell 40 (row 4, column 4) lies in block 4 / 3 × 3 + 4 / 3 =
// 4, the middle one.
constexpr int BlockSide = 3;

// The slot whose key colour the tile has, or none for an empty or unset cell.
std::optional<int> slotOf(const Tile &tile)
{
    // A key's position in Colours::Slot is its slot number, so a key found at index 2 is slot 2.
    const auto found = std::find(std::begin(Colours::Slot), std::end(Colours::Slot), tile.key);
    if (found == std::end(Colours::Slot))
        return std::nullopt;
    return static_cast<int>(found - std::begin(Colours::Slot));
}

bool isInGroup(Group kind, int group, int cell) { return groupOf(kind, cell) == group; }

} // namespace

int groupOf(Group kind, int cell)
{
    const int row = cell / BoardSide;
    const int column = cell % BoardSide;
    switch (kind) {
    case Group::Row:
        return row;
    case Group::Column:
        return column;
    case Group::Block:
        return row / BlockSide * BlockSide + column / BlockSide;
    }
    // Reached only by a kind outside the three listed.
    return -1;
}

std::vector<int> missingSlots(const GameState &state, Group kind, int cell)
{
    const int group = groupOf(kind, cell);
    // A slot held by several cells of the group is simply marked again.
    std::array<bool, SlotCount> isHeld{};
    for (int other = 0; other < CellCount; ++other)
        if (const std::optional<int> slot = slotOf(state.board[other]); slot && isInGroup(kind, group, other))
            isHeld[*slot] = true;
    std::vector<int> missing;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (!isHeld[slot])
            missing.push_back(slot);
    return missing;
}

int tilesLeft(const GameState &state, int slot)
{
    const auto held = std::count_if(state.board.begin(), state.board.end(),
                                    [slot](const Tile &tile) { return slotOf(tile) == slot; });
    return BoardSide - static_cast<int>(held);
}

std::optional<int> nextEmptyCell(const GameState &state, int cell, int step)
{
    for (int distance = 1; distance < CellCount; ++distance) {
        // The second modulo keeps a backward step in range: from cell 0 with step −1, -1 % 81 is
        // -1, and (-1 + 81) % 81 gives 80. Distances stop at 80, so `cell` itself is never
        // returned.
        const int next = ((cell + step * distance) % CellCount + CellCount) % CellCount;
        if (state.board[next].key == Colours::EmptyKey)
            return next;
    }
    return std::nullopt;
}

} // namespace selvarin
