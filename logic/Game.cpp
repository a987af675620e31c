// The game's operations: one for each event the window handles, each run to its end.
#include "Game.h"

#include "NumberText.h"
#include "Problems.h"
#include "TimeText.h"

#include <limits>

namespace selvarin {

namespace {

constexpr std::int16_t MissLimit = 10;
constexpr auto MissLimitMessage = "お手つきは１０回までです。";
constexpr auto TooManyMissesMessage = "お手つきを１０回したのでやり直しです。";

std::string completionMessage(const std::string &timeText)
{
    // No blank is added after "は": the time text brings its own, the hours padded to two places.
    return "正解です。時間は" + timeText + "でした。";
}

// 1 or 2 when the number box names a built-in problem, otherwise 0.
int problemNumberOf(std::string_view numberText)
{
    const std::optional<double> number = readNumberText(numberText);
    if (number == 1.0)
        return 1;
    if (number == 2.0)
        return 2;
    return 0;
}

bool isCell(int cell) { return cell >= 0 && cell < CellCount; }

} // namespace

Game::Game(Effects &effects) : effects(effects) {}

void Game::StartUp()
{
    stopClock();
    current.ElapsedSeconds = -1;
    current.TimeText = FormatTime(current.ElapsedSeconds);
    current.timeBox.write(current.TimeText);
}

void Game::ClockTick()
{
    // A tick can only come from a running clock; at the largest count the clock just stays put
    // rather than wrapping round to a negative time.
    if (!current.isClockRunning || current.ElapsedSeconds == std::numeric_limits<std::int16_t>::max())
        return;
    ++current.ElapsedSeconds;
    current.TimeText = FormatTime(current.ElapsedSeconds);
    current.timeBox.write(current.TimeText);
}

void Game::SetUpProblem(std::string_view numberText)
{
    current.MissCount = 0;
    current.missBox.write("0");
    showMessage(Message::MissLimit, MissLimitMessage);
    current.ElapsedSeconds = 0;
    startClock();
    current.TimeText = FormatTime(0);
    current.timeBox.write(current.TimeText);

    // Any other number still starts a fresh clock and miss count, on the board that is already there.
    if (const int number = problemNumberOf(numberText); number != 0)
        layOutProblem(number);
}

void Game::layOutProblem(int problemNumber)
{
    const Problem &chosen = problem(problemNumber);
    current.blockBarColour = Colours::BlockBar;
    for (int slot = 0; slot < SlotCount; ++slot)
        current.palette[slot].glyph = Glyph::of(chosen.glyphSet, slot);
    current.isAnswerShown = false;
    for (int cell = 0; cell < CellCount; ++cell)
        current.answer[cell] = current.palette[chosen.SolutionTable[cell] - 1];
    for (int cell = 0; cell < CellCount; ++cell) {
        const int given = chosen.GivenTable[cell];
        current.board[cell] = given != 0 ? current.palette[given - 1] : Tile{Colours::EmptyKey, Glyph::blank()};
    }
    current.laidOutProblem = problemNumber;
}

void Game::PlaceTile(int cell)
{
    // Before a problem is laid out the board has no empty cell, and the completion test would praise an
    // untouched board; while the answer is shown it covers the board. Either way there is nothing to play.
    if (!isCell(cell) || current.laidOutProblem == 0 || current.isAnswerShown)
        return;

    current.missBox.write(std::to_string(current.MissCount));
    current.timeBox.write(current.TimeText);
    if (current.MissCount < MissLimit) {
        const Tile &selected = current.palette[SelectedBoxMember];
        Tile &target = current.board[cell];
        if (current.answer[cell].key == selected.key && target.key == Colours::EmptyKey) {
            target = current.palette[current.SelectedSlot];
            ++current.placements;
            current.lastPlacedCell = cell;
        } else
            miss();
    }
    reportCompletionIfDone();
}

void Game::miss()
{
    effects.beep();
    ++current.MissCount;
    current.missBox.write(std::to_string(current.MissCount));
    if (current.MissCount >= MissLimit) {
        showMessage(Message::TooManyMisses, TooManyMissesMessage);
        stopClock();
        current.timeBox.write("");
    }
}

// Runs after every placement, also after ten misses and on a board that is already complete: a click on a
// full board is a miss that repeats the report, time and beep included.
void Game::reportCompletionIfDone()
{
    current.EmptyCount = static_cast<std::int16_t>(current.emptyCellCount());
    if (current.EmptyCount != 0)
        return;
    current.TimeText = FormatTime(current.ElapsedSeconds);
    showMessage(Message::Solved, completionMessage(current.TimeText));
    stopClock();
    current.timeBox.write("");
    effects.beep();
}

void Game::SelectTile(int member)
{
    if (member < 0 || member >= PaletteMemberCount)
        return;
    current.SelectedSlot = static_cast<std::int16_t>(member);
    current.palette[SelectedBoxMember] = current.palette[member];
    ++current.selections;
}

void Game::ToggleAnswer()
{
    current.isAnswerShown = !current.isAnswerShown;
    ++current.answerToggles;
}

void Game::StepNumberUp(std::string_view numberText)
{
    const std::optional<double> number = readNumberText(numberText);
    if (!number)
        current.numberBox.write("1");
    else if (*number >= 100)
        current.numberBox.write("100");
    else
        current.numberBox.write(writeNumberText(*number + 1));
}

void Game::StepNumberDown(std::string_view numberText)
{
    const std::optional<double> number = readNumberText(numberText);
    if (!number || *number <= 1)
        current.numberBox.write("1");
    else
        current.numberBox.write(writeNumberText(*number - 1));
}

void Game::Click(const ClickEvent &click, std::string_view numberText)
{
    if (repeats.takeRepeat(click))
        return;
    repeats.forget();
    const bool wasEmptyCell = click.target == ClickTarget::BoardCell && isCell(click.member) &&
                              current.board[click.member].key == Colours::EmptyKey;
    runClicked(click, numberText);
    if (mayRepeat(click, wasEmptyCell))
        repeats.remember(click);
}

void Game::runClicked(const ClickEvent &click, std::string_view numberText)
{
    switch (click.target) {
    case ClickTarget::BoardCell:
        PlaceTile(click.member);
        break;
    case ClickTarget::PaletteMember:
        SelectTile(click.member);
        break;
    case ClickTarget::SetUpButton:
        SetUpProblem(numberText);
        break;
    case ClickTarget::ShowAnswerButton:
        ToggleAnswer();
        break;
    case ClickTarget::StepUpButton:
        StepNumberUp(numberText);
        break;
    case ClickTarget::StepDownButton:
        StepNumberDown(numberText);
        break;
    }
}

bool Game::mayRepeat(const ClickEvent &click, bool wasEmptyCell)
{
    switch (click.target) {
    case ClickTarget::BoardCell:
        // A placement, or a miss on a cell still empty: the retry would place again or miss again. A cell that held
        // a tile before is a miss on every click, as a sighted player's deliberate clicks are.
        return wasEmptyCell;
    case ClickTarget::PaletteMember:
        return true;
    case ClickTarget::SetUpButton:
    case ClickTarget::ShowAnswerButton:
        return click.isAssistiveTechnologyActive;
    case ClickTarget::StepUpButton:
    case ClickTarget::StepDownButton:
        // A quick second step is a player's wish as often as not, and each step is heard.
        return false;
    }
    return false;
}

void Game::NoteOtherInput() { repeats.forget(); }

void Game::showMessage(Message message, std::string text)
{
    current.message = message;
    current.messageLine.write(std::move(text));
}

void Game::startClock()
{
    current.isClockRunning = true;
    effects.startClock(ClockPeriodMilliseconds);
}

void Game::stopClock()
{
    current.isClockRunning = false;
    effects.stopClock();
}

} // namespace selvarin
