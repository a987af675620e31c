// A screen reader's retries of one click count as that click; every other click keeps its effect.
#include "ProblemCells.h"
#include "RecordingEffects.h"
#include "logic/Game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace selvarin {
namespace {

// On problem 1: Empty is the first cell it leaves empty, Other the next, Given a cell with a given tile.
constexpr int Given = 0;
const int Empty = firstEmptyCell();
const int Other = Empty + 1;

// One event at a time on the window's clock: a click on a board cell, the selection of the right or a wrong tile
// for a cell, a key, one of the buttons (the show-answer button with and without a screen reader), a clock tick.
struct Event {
    enum Kind { Click, SelectRightFor, SelectWrongFor, Key, ShowAnswer, ShowAnswerRead, StepUp, SetUp, Tick } kind;
    int target;
    std::int64_t at;
};

struct Row {
    const char *name;
    std::vector<Event> events;
    int misses;
    // Whether the cell Empty holds a tile at the end.
    bool isEmptyFilled;
};

// Orca's retries of one click, as its debug log showed them: the first synthesized click, a second one 0.8 s
// later, the cell's press action 1.6 s after the first.
const std::vector<Event> OrcaRetries = {{Event::Click, Empty, 1000}, {Event::Click, Empty, 1806},
                                        {Event::Click, Empty, 2615}};

std::vector<Event> operator+(std::vector<Event> first, const std::vector<Event> &then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

const std::vector<Event> OrcaPlacement = std::vector<Event>{{Event::SelectRightFor, Empty, 0}} + OrcaRetries;

const Row Rows[] = {
    {"Orca's three clicks place once", OrcaPlacement, 0, true},
    {"Orca's three clicks with a wrong tile miss once",
     std::vector<Event>{{Event::SelectWrongFor, Empty, 0}} + OrcaRetries, 1, false},
    {"a fourth click past the bound from the last repeat is a miss",
     OrcaPlacement + std::vector<Event>{{Event::Click, Empty, 4615}}, 1, true},
    {"a fourth click within the bound from the last repeat runs nothing",
     OrcaPlacement + std::vector<Event>{{Event::Click, Empty, 4614}}, 0, true},
    {"a wrong click past the bound misses again",
     {{Event::SelectWrongFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Empty, 2100}}, 2, false},
    {"a repeat just inside the bound runs nothing",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Empty, 2099}}, 0, true},
    {"a click as the bound ends is a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Empty, 2100}}, 1, true},
    {"a key between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Key, 0, 200}, {Event::Click, Empty, 300}},
     1, true},
    {"a button between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::StepUp, 0, 200},
      {Event::Click, Empty, 300}},
     1, true},
    {"the answer shown and hidden between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::ShowAnswer, 0, 200}, {Event::Key, 0, 250},
      {Event::ShowAnswer, 0, 300}, {Event::Click, Empty, 400}},
     1, true},
    // Orca's retries of a press on the show-answer button show the answer once: the board stays covered and the
    // click on it runs nothing.
    {"a screen reader's repeated show-answer press shows once",
     {{Event::SelectRightFor, Empty, 0}, {Event::ShowAnswerRead, 0, 100}, {Event::ShowAnswerRead, 0, 900},
      {Event::ShowAnswerRead, 0, 1700}, {Event::Click, Empty, 1800}},
     0, false},
    // Without one, two quick presses show the answer and hide it: the board takes the click again.
    {"two quick show-answer presses without a screen reader show and hide",
     {{Event::SelectRightFor, Empty, 0}, {Event::ShowAnswer, 0, 100}, {Event::ShowAnswer, 0, 400},
      {Event::Click, Empty, 500}},
     0, true},
    {"a click on another cell between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Given, 200},
      {Event::Click, Empty, 300}},
     2, true},
    {"a selection between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::SelectRightFor, Other, 200},
      {Event::Click, Empty, 300}},
     1, true},
    {"the clock's ticks are not the player's",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Tick, 0, 1000},
      {Event::Click, Empty, 1100}},
     0, true},
    // A cell that held its tile before is a miss on every click, however quick.
    {"quick clicks on a given cell are each a miss",
     {{Event::SelectRightFor, Given, 0}, {Event::Click, Given, 100}, {Event::Click, Given, 200},
      {Event::Click, Given, 300}},
     3, false},
    {"quick clicks with a wrong tile on an empty cell miss once",
     {{Event::SelectWrongFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Empty, 200}}, 1, false},
    {"a wrong click, a key, and the same click again miss twice",
     {{Event::SelectWrongFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Key, 0, 150}, {Event::Click, Empty, 200}},
     2, false},
    {"a wrong click and then the right one place",
     {{Event::SelectWrongFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::SelectRightFor, Empty, 200},
      {Event::Click, Empty, 300}, {Event::Click, Empty, 400}},
     1, true},
    {"a set-up between makes the next click a miss",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::SetUp, 0, 200},
      {Event::SelectRightFor, Empty, 300}, {Event::Click, Empty, 400}, {Event::Key, 0, 500},
      {Event::Click, Empty, 600}},
     1, true},
    // Orca's retries of a selection select once, and leave the next placement alone.
    {"repeated selection, then a placement and its repeats",
     {{Event::SelectRightFor, Empty, 0}, {Event::SelectRightFor, Empty, 800}, {Event::SelectRightFor, Empty, 1600},
      {Event::Click, Empty, 1700}, {Event::Click, Empty, 2500}},
     0, true},
    {"placements in two cells, each repeated",
     {{Event::SelectRightFor, Empty, 0}, {Event::Click, Empty, 100}, {Event::Click, Empty, 900},
      {Event::SelectRightFor, Other, 1000}, {Event::Click, Other, 1100}, {Event::Click, Other, 1900}},
     0, true},
};

// A failing row names itself rather than its bytes.
void PrintTo(const Row &row, std::ostream *out) { *out << row.name; }

class ClickRepeatsTest : public ::testing::TestWithParam<Row> {};

TEST_P(ClickRepeatsTest, RepeatsOfOnePlacementRunNothing)
{
    const Row &row = GetParam();
    RecordingEffects effects;
    Game game(effects);
    game.StartUp();
    game.SetUpProblem("1");
    for (const Event &event : row.events) {
        switch (event.kind) {
        case Event::Click:
            game.Click({ClickTarget::BoardCell, event.target, event.at});
            break;
        case Event::SelectRightFor:
            game.Click({ClickTarget::PaletteMember, solutionSlot(event.target), event.at});
            break;
        case Event::SelectWrongFor:
            game.Click({ClickTarget::PaletteMember, (solutionSlot(event.target) + 1) % SlotCount, event.at});
            break;
        case Event::Key:
            game.NoteOtherInput();
            break;
        case Event::ShowAnswer:
        case Event::ShowAnswerRead:
            game.Click({ClickTarget::ShowAnswerButton, 0, event.at, event.kind == Event::ShowAnswerRead});
            break;
        case Event::SetUp:
            game.Click({ClickTarget::SetUpButton, 0, event.at}, "1");
            break;
        case Event::StepUp:
            game.Click({ClickTarget::StepUpButton, 0, event.at}, game.state().numberBox.text);
            break;
        case Event::Tick:
            game.ClockTick();
            break;
        }
    }
    EXPECT_EQ(game.state().MissCount, row.misses) << row.name;
    EXPECT_EQ(effects.beeps, row.misses) << row.name;
    EXPECT_EQ(game.state().board[Empty].key != Colours::EmptyKey, row.isEmptyFilled) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, ClickRepeatsTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return "row" + std::to_string(info.index); });

// A set-up repeated by a screen reader runs once: the clock it started is not started again. Without one, each
// press sets up again.
TEST(ClickRepeats, RepeatedSetUpRunsOnceWhileAScreenReaderReads)
{
    for (const bool isRead : {true, false}) {
        RecordingEffects effects;
        Game game(effects);
        game.StartUp();
        const auto setUp = [&](std::int64_t at) { game.Click({ClickTarget::SetUpButton, 0, at, isRead}, "1"); };
        setUp(0);
        game.ClockTick();
        setUp(800);
        setUp(1600);
        EXPECT_EQ(effects.starts, isRead ? 1 : 3) << "read: " << isRead;
        EXPECT_EQ(game.state().ElapsedSeconds, isRead ? 1 : 0) << "read: " << isRead;
        game.NoteOtherInput();
        setUp(1700);
        EXPECT_EQ(effects.starts, isRead ? 2 : 4) << "read: " << isRead;
        EXPECT_EQ(game.state().ElapsedSeconds, 0) << "read: " << isRead;
    }
}

// The selection's repeats run nothing, and what they would select is the same: the selected tile stays, and a
// later click on another member takes effect at once.
TEST(ClickRepeats, RepeatedSelectionKeepsTheTileAndTheNextSelectionTakes)
{
    RecordingEffects effects;
    Game game(effects);
    game.StartUp();
    game.SetUpProblem("1");
    const auto select = [&](int member, std::int64_t at) { game.Click({ClickTarget::PaletteMember, member, at}); };
    select(3, 0);
    select(3, 500);
    EXPECT_EQ(game.state().SelectedSlot, 3);
    select(4, 600);
    select(3, 700);
    EXPECT_EQ(game.state().SelectedSlot, 3);
    EXPECT_EQ(game.state().palette[SelectedBoxMember], game.state().palette[3]);
}

// ▲ and ▼ step on every press, however quick, screen reader or not.
TEST(ClickRepeats, StepsAreNeverRepeats)
{
    RecordingEffects effects;
    Game game(effects);
    game.StartUp();
    for (std::int64_t at : {0, 100, 200})
        game.Click({ClickTarget::StepUpButton, 0, at, true}, game.state().numberBox.text);
    EXPECT_EQ(game.state().numberBox.text, "4");
    game.Click({ClickTarget::StepDownButton, 0, 300, true}, game.state().numberBox.text);
    game.Click({ClickTarget::StepDownButton, 0, 400, true}, game.state().numberBox.text);
    EXPECT_EQ(game.state().numberBox.text, "2");
}

} // namespace
} // namespace selvarin
