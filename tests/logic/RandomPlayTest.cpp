// Hundreds of thousands of random events against the core, checking after each that no rule was broken.
#include "ProblemCells.h"
#include "RecordingEffects.h"
#include "logic/Game.h"
#include "logic/Problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace selvarin {
namespace {

constexpr auto CompletionPrefix = "正解です。時間は";

class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : random(seed) {}

    // Runs one random event and returns whether it was a set-up.
    bool playOne(Game &game)
    {
        const int kind = pick(1000);
        if (kind < 5) {
            game.SetUpProblem(numberText());
            // Each game gets its own player: careful ones finish boards, careless ones run into ten misses.
            wildClicksPerMille = std::array{5, 50, 350}[pick(3)];
            return true;
        }
        if (kind < wildClicksPerMille)
            game.PlaceTile(pick(CellCount));
        else if (kind < 400)
            placeRightTileSomewhere(game);
        else if (kind < 600)
            game.SelectTile(pick(PaletteMemberCount));
        else if (kind < 950)
            game.ClockTick();
        else if (kind < 970)
            game.ToggleAnswer();
        else
            kind % 2 ? game.StepNumberUp(numberText()) : game.StepNumberDown(numberText());
        return false;
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Mostly the two problems, sometimes anything at all a player could type or paste.
    std::string numberText()
    {
        static const char *const Texts[] = {"1", "2", "２", " 1 ", "3", "100", "1.5", "", "-7", "abc", "1e0"};
        if (pick(4) != 0)
            return Texts[pick(std::size(Texts))];
        std::string text(static_cast<std::size_t>(pick(8)), '\0');
        for (char &c : text)
            c = static_cast<char>(pick(256));
        return text;
    }

    // A player who knows the answer: selects the right slot, then clicks an empty cell. Without these the
    // random clicks would almost never fill a board.
    void placeRightTileSomewhere(Game &game)
    {
        const GameState &state = game.state();
        if (state.laidOutProblem == 0)
            return;
        const int start = pick(CellCount);
        for (int step = 0; step < CellCount; ++step) {
            const int cell = (start + step) % CellCount;
            if (state.board[cell].key == Colours::EmptyKey) {
                game.SelectTile(solutionSlot(cell, state.laidOutProblem));
                game.PlaceTile(cell);
                return;
            }
        }
    }

    std::mt19937 random;
    int wildClicksPerMille = 350;
};

// What must hold after every event, given the state and beep count before it.
void checkRules(const GameState &before, const GameState &after, bool wasSetUp, int beepsHeard, long event)
{
    ASSERT_GE(after.MissCount, 0) << "event " << event;
    ASSERT_LE(after.MissCount, 10) << "event " << event;
    if (!wasSetUp) {
        ASSERT_LE(after.emptyCellCount(), before.emptyCellCount()) << "event " << event;
    }

    if (after.laidOutProblem != 0) {
        const ProblemTable &solution = problem(after.laidOutProblem).SolutionTable;
        for (int cell = 0; cell < CellCount; ++cell) {
            const KeyColour key = after.board[cell].key;
            if (key != Colours::EmptyKey) {
                ASSERT_EQ(key, Colours::Slot[solution[cell] - 1]) << "event " << event << " cell " << cell;
            }
        }
    }

    const int missesCounted = wasSetUp ? 0 : after.MissCount - before.MissCount;
    const bool reported = after.messageLine.writes != before.messageLine.writes &&
                          after.messageLine.text.starts_with(CompletionPrefix);
    ASSERT_EQ(beepsHeard, missesCounted + (reported ? 1 : 0)) << "event " << event;
}

TEST(RandomPlay, NoEventBreaksTheRules)
{
    constexpr long Events = 250'000;
    RecordingEffects effects;
    Game game(effects);
    game.StartUp();
    RandomPlayer player(20261214);
    int completions = 0;
    int tenMissGames = 0;

    for (long event = 0; event < Events; ++event) {
        const GameState before = game.state();
        const int beepsBefore = effects.beeps;
        const bool wasSetUp = player.playOne(game);
        checkRules(before, game.state(), wasSetUp, effects.beeps - beepsBefore, event);
        if (HasFatalFailure())
            return;
        completions += game.state().EmptyCount == 0 && before.EmptyCount != 0 && game.state().laidOutProblem;
        tenMissGames += game.state().MissCount == 10 && before.MissCount == 9;
    }
    RecordProperty("completions", completions);
    RecordProperty("tenMissGames", tenMissGames);
    // The run is only worth something if it reached both ends of a game many times.
    EXPECT_GT(completions, 10);
    EXPECT_GT(tenMissGames, 10);
}

} // namespace
} // namespace selvarin
