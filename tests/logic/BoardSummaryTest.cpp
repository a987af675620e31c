// What a row, a column or a block still needs, how many of a tile are left and where the next empty cell is.
#include "SilentEffects.h"
#include "logic/BoardSummary.h"
#include "logic/Game.h"
#include "logic/Problems.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace selvarin {
namespace {

// Problem 1 as its set-up lays it out, or untouched before any set-up (problemNumber 0).
GameState laidOut(int problemNumber)
{
    SilentEffects effects;
    Game game(effects);
    game.StartUp();
    if (problemNumber != 0)
        game.SetUpProblem(std::to_string(problemNumber));
    return game.state();
}

// Problem 1 with every cell holding its solution's tile.
GameState solved()
{
    GameState state = laidOut(1);
    for (int cell = 0; cell < CellCount; ++cell)
        state.board[cell] = state.palette[problem(1).SolutionTable[cell] - 1];
    return state;
}

struct MissingCase {
    const char *name;
    GameState state;
    Group kind;
    int cell;
    std::vector<int> missing;
};

TEST(BoardSummaryTest, missingSlotsOfEachGroup)
{
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const MissingCase cases[] = {
        // Row 1 gives 5 2 3 9, column 1 gives 5 2 6, block 1 gives 5 2 9: tile n is slot n − 1.
        {"row through the first cell", laidOut(1), Group::Row, 0, {0, 3, 5, 6, 7}},
        {"row through its last cell", laidOut(1), Group::Row, 8, {0, 3, 5, 6, 7}},
        {"column through the first cell", laidOut(1), Group::Column, 0, {0, 2, 3, 6, 7, 8}},
        {"column through its last cell", laidOut(1), Group::Column, 72, {0, 2, 3, 6, 7, 8}},
        {"block through the first cell", laidOut(1), Group::Block, 20, {0, 2, 3, 5, 6, 7}},
        {"last block", laidOut(1), Group::Block, 60, {1, 3, 5, 6, 7, 8}},
        {"row 7 that gives nothing", laidOut(1), Group::Row, 60, all},
        {"before any set-up", laidOut(0), Group::Block, 40, all},
        {"solved row", solved(), Group::Row, 40, {}},
        {"solved block", solved(), Group::Block, 40, {}},
    };
    for (const MissingCase &row : cases)
        EXPECT_EQ(missingSlots(row.state, row.kind, row.cell), row.missing) << row.name;
}

TEST(BoardSummaryTest, groupsOfCorners)
{
    EXPECT_EQ(groupOf(Group::Row, 80), 8);
    EXPECT_EQ(groupOf(Group::Column, 80), 8);
    EXPECT_EQ(groupOf(Group::Block, 80), 8);
    EXPECT_EQ(groupOf(Group::Block, 8), 2);
    EXPECT_EQ(groupOf(Group::Block, 72), 6);
    EXPECT_EQ(groupOf(Group::Block, 30), 4);
}

TEST(BoardSummaryTest, tilesLeftCountTheBoard)
{
    const GameState state = laidOut(1);
    // Problem 1 gives tile 5 five times and tile 7 not at all.
    EXPECT_EQ(tilesLeft(state, 4), 4);
    EXPECT_EQ(tilesLeft(state, 6), 9);
    EXPECT_EQ(tilesLeft(state, 2), 7);
    EXPECT_EQ(tilesLeft(solved(), 6), 0);
    EXPECT_EQ(tilesLeft(laidOut(0), 0), 9);
}

struct NextCase {
    const char *name;
    GameState state;
    int cell;
    int step;
    std::optional<int> next;
};

TEST(BoardSummaryTest, nextEmptyCellWrapsAndSkipsFilled)
{
    // Problem 1's row 1 is 5 2 _ _ 3 _ 9 _ _; row 9 ends _ 8 5 _ 1.
    GameState oneEmpty = solved();
    oneEmpty.board[40] = {Colours::EmptyKey, Glyph::blank()};
    const NextCase cases[] = {
        {"forward over given cells", laidOut(1), 0, 1, 2},
        {"forward from an empty cell", laidOut(1), 2, 1, 3},
        {"back over a given cell", laidOut(1), 5, -1, 3},
        {"forward from the last cell wraps to the first row", laidOut(1), 80, 1, 2},
        {"back from the first cell wraps to the last row", laidOut(1), 0, -1, 79},
        {"forward across a row's end", laidOut(1), 8, 1, 9},
        {"the only empty cell from elsewhere", oneEmpty, 80, 1, 40},
        {"the only empty cell from itself", oneEmpty, 40, 1, std::nullopt},
        {"the only empty cell from itself, back", oneEmpty, 40, -1, std::nullopt},
        {"a full board", solved(), 10, 1, std::nullopt},
        {"before any set-up", laidOut(0), 0, 1, std::nullopt},
    };
    for (const NextCase &row : cases)
        EXPECT_EQ(nextEmptyCell(row.state, row.cell, row.step), row.next) << row.name;
}

} // namespace
} // namespace selvarin
