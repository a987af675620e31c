// Games played through the core alone: set-up, clock, placement, misses, completion and the answer.
#include "ProblemCells.h"
#include "RecordingEffects.h"
#include "logic/Game.h"
#include "logic/Problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace selvarin {
namespace {

constexpr auto MissLimitMessage = "お手つきは１０回までです。";
constexpr auto TooManyMissesMessage = "お手つきを１０回したのでやり直しです。";

std::string completionMessage(const std::string &time) { return "正解です。時間は" + time + "でした。"; }

class GameTest : public ::testing::Test {
protected:
    RecordingEffects effects;
    Game game{effects};

    const GameState &state() const { return game.state(); }

    void SetUp() override { game.StartUp(); }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            game.ClockTick();
    }

    // Selects the solution's slot for `cell` and places it.
    void placeRightTile(int problemNumber, int cell)
    {
        game.SelectTile(solutionSlot(cell, problemNumber));
        game.PlaceTile(cell);
    }

    // Fills every empty cell but the last `leftOpen` ones with the right tile.
    void fillEmptyCells(int problemNumber, int leftOpen = 0)
    {
        int open = state().emptyCellCount();
        for (int cell = 0; cell < CellCount && open > leftOpen; ++cell) {
            if (state().board[cell].key == Colours::EmptyKey) {
                placeRightTile(problemNumber, cell);
                --open;
            }
        }
    }

    // A cell that already holds a given tile: clicking it is always a miss.
    int givenCell(int problemNumber) const
    {
        const ProblemTable &givens = problem(problemNumber).GivenTable;
        return static_cast<int>(std::find_if(givens.begin(), givens.end(), [](auto n) { return n != 0; }) -
                                givens.begin());
    }

    void missTimes(int problemNumber, int count)
    {
        for (int i = 0; i < count; ++i)
            game.PlaceTile(givenCell(problemNumber));
    }
};

TEST_F(GameTest, StartUpStopsTheClockAndShowsMinusOneTime)
{
    EXPECT_EQ(effects.stops, 1);
    EXPECT_EQ(effects.starts, 0);
    EXPECT_FALSE(state().isClockRunning);
    EXPECT_EQ(state().timeBox.text, "-1:-1:-1");
    EXPECT_TRUE(state().isAnswerShown);
    EXPECT_EQ(state().palette, GameState::startingPalette());
    EXPECT_EQ(state().numberBox.text, "1");
    EXPECT_EQ(state().missBox.text, "");
    EXPECT_EQ(state().messageLine.text, "");
    EXPECT_EQ(state().message, Message::None);

    // A stopped clock does not tick.
    ticks(5);
    EXPECT_EQ(state().timeBox.text, "-1:-1:-1");
}

TEST_F(GameTest, SetUpLaysOutEachProblem)
{
    const int expectedEmpty[] = {57, 55};
    for (int number = 1; number <= ProblemCount; ++number) {
        game.SetUpProblem(std::to_string(number));
        const Problem &chosen = problem(number);

        EXPECT_EQ(state().missBox.text, "0") << "problem " << number;
        EXPECT_EQ(state().messageLine.text, MissLimitMessage) << "problem " << number;
        EXPECT_EQ(state().message, Message::MissLimit) << "problem " << number;
        EXPECT_TRUE(state().isClockRunning) << "problem " << number;
        EXPECT_EQ(effects.lastPeriod, 1000) << "problem " << number;
        EXPECT_EQ(state().timeBox.text, " 0: 0: 0") << "problem " << number;
        EXPECT_EQ(state().blockBarColour, Colours::BlockBar) << "problem " << number;
        EXPECT_FALSE(state().isAnswerShown) << "problem " << number;
        for (int slot = 0; slot < SlotCount; ++slot)
            EXPECT_EQ(state().palette[slot], (Tile{Colours::Slot[slot], Glyph::of(number, slot)}))
                << "problem " << number << " slot " << slot;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int solution = chosen.SolutionTable[cell] - 1;
            const Tile solutionTile{Colours::Slot[solution], Glyph::of(number, solution)};
            EXPECT_EQ(state().answer[cell], solutionTile) << "problem " << number << " cell " << cell;
            const Tile expected =
                chosen.GivenTable[cell] != 0 ? solutionTile : Tile{Colours::EmptyKey, Glyph::blank()};
            EXPECT_EQ(state().board[cell], expected) << "problem " << number << " cell " << cell;
        }
        EXPECT_EQ(state().emptyCellCount(), expectedEmpty[number - 1]) << "problem " << number;
    }
}

// The case above reads the same tables as the set-up. These cells are read off the two puzzles by eye and
// written out here, so a slip in a table, or in how the set-up reads it, cannot agree with itself.
TEST_F(GameTest, SetUpPutsTheseTilesInTheseCells)
{
    // Row and column count from 1; tiles are numbered as in the tables (n is palette slot n − 1), 0 for an
    // empty cell.
    const struct {
        int problem;
        int row;
        int column;
        int given;
        int solution;
        const char *kanji;
    } rows[] = {
        {1, 1, 1, 5, 5, "之"}, {1, 1, 3, 0, 8, "説"}, {1, 5, 4, 1, 1, "學"},
        {1, 7, 5, 0, 1, "學"}, {1, 9, 1, 0, 3, "時"}, {1, 9, 9, 1, 1, "學"},
        {2, 1, 1, 8, 8, "爲"}, {2, 1, 9, 0, 9, "師"}, {2, 5, 5, 9, 9, "師"},
        {2, 7, 9, 0, 2, "故"}, {2, 9, 1, 0, 1, "温"}, {2, 9, 6, 9, 9, "師"},
    };
    for (const auto &row : rows) {
        game.SetUpProblem(std::to_string(row.problem));
        const int cell = (row.row - 1) * BoardSide + (row.column - 1);
        const auto tile = [&](int number) {
            return Tile{Colours::Slot[number - 1], Glyph::of(row.problem, number - 1)};
        };
        const Tile expectedBoard = row.given != 0 ? tile(row.given) : Tile{Colours::EmptyKey, Glyph::blank()};
        EXPECT_EQ(state().board[cell], expectedBoard)
            << "problem " << row.problem << " row " << row.row << " column " << row.column;
        EXPECT_EQ(state().answer[cell], tile(row.solution))
            << "problem " << row.problem << " row " << row.row << " column " << row.column << " " << row.kanji;
    }
}

TEST_F(GameTest, ClockCountsSecondsAndStopsAtItsLargestValue)
{
    game.SetUpProblem("1");
    ticks(59);
    EXPECT_EQ(state().timeBox.text, " 0: 0: 59");
    ticks(1);
    EXPECT_EQ(state().timeBox.text, " 0: 1: 0");
    ticks(3600 - 60);
    EXPECT_EQ(state().timeBox.text, " 1: 0: 0");
    EXPECT_EQ(state().ElapsedSeconds, 3600);

    ticks(32767 - 3600 + 10);
    EXPECT_EQ(state().ElapsedSeconds, 32767);
    EXPECT_EQ(state().TimeText, " 9: 6: 7");

    // A new set-up starts again from zero, whatever the clock showed.
    game.SetUpProblem("1");
    EXPECT_EQ(state().ElapsedSeconds, 0);
    EXPECT_EQ(state().timeBox.text, " 0: 0: 0");
}

TEST_F(GameTest, WholeGameOfEachProblemEndsWithTheTimeAndOneBeep)
{
    for (int number = 1; number <= ProblemCount; ++number) {
        game.SetUpProblem(std::to_string(number));
        const int beepsBefore = effects.beeps;
        fillEmptyCells(number, 1);
        EXPECT_EQ(effects.beeps, beepsBefore) << "right tiles never beep";
        EXPECT_EQ(state().messageLine.text, MissLimitMessage);
        ticks(65);
        fillEmptyCells(number);

        EXPECT_EQ(state().messageLine.text, completionMessage(" 0: 1: 5")) << "problem " << number;
        EXPECT_EQ(state().message, Message::Solved) << "problem " << number;
        EXPECT_FALSE(state().isClockRunning) << "problem " << number;
        EXPECT_EQ(state().timeBox.text, "") << "problem " << number;
        EXPECT_EQ(state().missBox.text, "0") << "problem " << number;
        EXPECT_EQ(effects.beeps, beepsBefore + 1) << "problem " << number;
        EXPECT_EQ(state().board, state().answer) << "problem " << number;
        ticks(3);
        EXPECT_EQ(state().TimeText, " 0: 1: 5") << "the stopped clock does not tick";
    }
}

TEST_F(GameTest, TenMissesEndTheGameAndLaterClicksCountNothing)
{
    game.SetUpProblem("1");
    ticks(7);
    // Before any selection the selected-tile box's colour matches no answer cell: every click is a miss,
    // on an empty cell as on a given one.
    const int emptyCell = 2;
    ASSERT_EQ(state().board[emptyCell].key, Colours::EmptyKey);
    for (int miss = 1; miss <= 9; ++miss) {
        game.PlaceTile(miss % 2 ? emptyCell : givenCell(1));
        EXPECT_EQ(state().missBox.text, std::to_string(miss));
        EXPECT_EQ(effects.beeps, miss);
    }
    EXPECT_EQ(state().board[emptyCell].key, Colours::EmptyKey);
    EXPECT_TRUE(state().isClockRunning);

    game.PlaceTile(emptyCell);
    EXPECT_EQ(state().MissCount, 10);
    EXPECT_EQ(state().messageLine.text, TooManyMissesMessage);
    EXPECT_EQ(state().message, Message::TooManyMisses);
    EXPECT_FALSE(state().isClockRunning);
    EXPECT_EQ(state().timeBox.text, "");

    // Even the right tile is no longer placed; the boxes are redrawn with the last time text.
    placeRightTile(1, emptyCell);
    EXPECT_EQ(state().MissCount, 10);
    EXPECT_EQ(effects.beeps, 10);
    EXPECT_EQ(state().board[emptyCell].key, Colours::EmptyKey);
    EXPECT_EQ(state().missBox.text, "10");
    EXPECT_EQ(state().timeBox.text, " 0: 0: 7");
}

TEST_F(GameTest, RightTileOnAFilledCellIsAMiss)
{
    game.SetUpProblem("1");
    const int cell = givenCell(1);
    placeRightTile(1, cell);
    EXPECT_EQ(state().MissCount, 1);
    EXPECT_EQ(effects.beeps, 1);
}

TEST_F(GameTest, ClicksOnACompleteBoardAreMissesThatRepeatTheReport)
{
    game.SetUpProblem("2");
    missTimes(2, 8);
    ticks(12);
    fillEmptyCells(2);
    const std::string report = completionMessage(" 0: 0: 12");
    ASSERT_EQ(state().messageLine.text, report);
    ASSERT_EQ(effects.beeps, 9);

    game.PlaceTile(0);
    EXPECT_EQ(state().MissCount, 9);
    EXPECT_EQ(effects.beeps, 11) << "a miss and the repeated report";
    EXPECT_EQ(state().messageLine.text, report);

    // The tenth miss shows the miss-limit message, then the report replaces it in the same click.
    const std::uint32_t messageWrites = state().messageLine.writes;
    game.PlaceTile(40);
    EXPECT_EQ(state().MissCount, 10);
    EXPECT_EQ(state().messageLine.writes, messageWrites + 2);
    EXPECT_EQ(state().messageLine.text, report);
    EXPECT_EQ(state().message, Message::Solved);
    EXPECT_EQ(effects.beeps, 13);
}

TEST_F(GameTest, NewProblemKeepsTheSelectionWithItsOldGlyph)
{
    game.SetUpProblem("1");
    game.SelectTile(4);
    game.SetUpProblem("2");
    EXPECT_EQ(state().SelectedSlot, 4);
    EXPECT_EQ(state().palette[SelectedBoxMember], (Tile{Colours::Slot[4], Glyph::of(1, 4)}));

    // Slot 4 stands for tile number 5 in either problem; the placed tile shows the new problem's glyph.
    const ProblemTable &solution = problem(2).SolutionTable;
    int cell = 0;
    while (solution[cell] != 5 || state().board[cell].key != Colours::EmptyKey)
        ++cell;
    game.PlaceTile(cell);
    EXPECT_EQ(state().board[cell], (Tile{Colours::Slot[4], Glyph::of(2, 4)}));
    EXPECT_EQ(state().MissCount, 0);

    // Selecting the box itself changes nothing, and places the box's own tile, old glyph and all.
    const GameState before = state();
    game.SelectTile(SelectedBoxMember);
    EXPECT_EQ(state().palette, before.palette);
    int next = cell + 1;
    while (solution[next] != 5 || state().board[next].key != Colours::EmptyKey)
        ++next;
    game.PlaceTile(next);
    EXPECT_EQ(state().board[next], (Tile{Colours::Slot[4], Glyph::of(1, 4)}));
}

TEST_F(GameTest, SetUpOfAnyOtherNumberOnlyRestartsClockAndMisses)
{
    for (const char *text : {"3", "100", "1.5", "0", "", "abc", "1e0"}) {
        RecordingEffects localEffects;
        Game local(localEffects);
        local.StartUp();
        local.SetUpProblem("1");
        local.SelectTile(solutionSlot(2));
        local.PlaceTile(2);
        local.PlaceTile(0);
        for (int i = 0; i < 30; ++i)
            local.ClockTick();
        const GameState played = local.state();

        local.SetUpProblem(text);
        const GameState &after = local.state();
        EXPECT_EQ(after.board, played.board) << '"' << text << '"';
        EXPECT_EQ(after.answer, played.answer) << '"' << text << '"';
        EXPECT_EQ(after.palette, played.palette) << '"' << text << '"';
        EXPECT_EQ(after.missBox.text, "0") << '"' << text << '"';
        EXPECT_EQ(after.MissCount, 0) << '"' << text << '"';
        EXPECT_EQ(after.timeBox.text, " 0: 0: 0") << '"' << text << '"';
        EXPECT_EQ(after.messageLine.text, MissLimitMessage) << '"' << text << '"';
        EXPECT_EQ(localEffects.starts, 2) << '"' << text << '"';
    }
}

TEST_F(GameTest, FullWidthNumberSetsUpTheProblem)
{
    game.SetUpProblem("\u3000２ ");
    EXPECT_EQ(state().laidOutProblem, 2);
    EXPECT_EQ(state().emptyCellCount(), 55);
}

TEST_F(GameTest, BoardIsNotPlayableBeforeAProblemIsLaidOut)
{
    // Hiding the start-up overlay uncovers cells that are neither tiles nor empty; a click there must not
    // count a miss, nor praise the untouched board as solved.
    game.ToggleAnswer();
    const GameState before = state();
    for (int cell : {0, 40, 80})
        game.PlaceTile(cell);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(effects.beeps, 0);

    // The same holds after a set-up of a number that has no problem.
    game.SetUpProblem("3");
    const GameState afterSetUp = state();
    game.PlaceTile(10);
    EXPECT_EQ(state(), afterSetUp);
}

TEST_F(GameTest, AnswerOverlayCoversTheBoardAndKeepsPlacedTiles)
{
    game.SetUpProblem("1");
    placeRightTile(1, 2);
    const auto board = state().board;

    game.ToggleAnswer();
    EXPECT_TRUE(state().isAnswerShown);
    game.PlaceTile(3);
    EXPECT_EQ(state().MissCount, 0) << "a shown answer takes the board's clicks";
    EXPECT_EQ(effects.beeps, 0);
    EXPECT_TRUE(state().isClockRunning);

    game.ToggleAnswer();
    EXPECT_FALSE(state().isAnswerShown);
    EXPECT_EQ(state().board, board);
}

// Which boxes each operation writes. A write replaces whatever the player typed into the box, so an
// operation must write exactly these, and write them even when the text does not change.
TEST(GameBoxWrites, EachOperationWritesExactlyItsBoxes)
{
    struct Writes {
        bool number, miss, time, message;
    };
    const struct {
        const char *name;
        std::function<void(Game &)> operation;
        Writes writes;
    } rows[] = {
        {"tick", [](Game &g) { g.ClockTick(); }, {false, false, true, false}},
        {"set-up 1", [](Game &g) { g.SetUpProblem("1"); }, {false, true, true, true}},
        {"set-up 7", [](Game &g) { g.SetUpProblem("7"); }, {false, true, true, true}},
        {"select", [](Game &g) { g.SelectTile(3); }, {false, false, false, false}},
        {"place right", [](Game &g) { g.SelectTile(7); g.PlaceTile(2); }, {false, true, true, false}},
        {"place miss", [](Game &g) { g.PlaceTile(0); }, {false, true, true, false}},
        {"toggle answer", [](Game &g) { g.ToggleAnswer(); }, {false, false, false, false}},
        {"step up", [](Game &g) { g.StepNumberUp("1"); }, {true, false, false, false}},
        {"step down", [](Game &g) { g.StepNumberDown("1"); }, {true, false, false, false}},
    };
    for (const auto &row : rows) {
        RecordingEffects effects;
        Game game(effects);
        game.StartUp();
        game.SetUpProblem("1");
        const GameState before = game.state();
        row.operation(game);
        const GameState &after = game.state();
        EXPECT_EQ(after.numberBox.writes != before.numberBox.writes, row.writes.number) << row.name;
        EXPECT_EQ(after.missBox.writes != before.missBox.writes, row.writes.miss) << row.name;
        EXPECT_EQ(after.timeBox.writes != before.timeBox.writes, row.writes.time) << row.name;
        EXPECT_EQ(after.messageLine.writes != before.messageLine.writes, row.writes.message) << row.name;
    }
}

} // namespace
} // namespace selvarin
