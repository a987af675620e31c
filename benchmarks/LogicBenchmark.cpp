// How long the core's busiest operations take: a set-up, a placement and the time text.
#include "logic/Game.h"
#include "logic/TimeText.h"
#include "tests/logic/ProblemCells.h"
#include "tests/logic/SilentEffects.h"

#include <benchmark/benchmark.h>

namespace {

void SetUpProblem(benchmark::State &state)
{
    selvarin::SilentEffects effects;
    selvarin::Game game(effects);
    game.StartUp();
    const char *number = state.range(0) == 1 ? "1" : "2";
    for (auto _ : state) {
        game.SetUpProblem(number);
        benchmark::DoNotOptimize(game.state().board);
    }
}
BENCHMARK(SetUpProblem)->Arg(1)->Arg(2);

// One accepted placement; the set-up that makes the cell empty again is not timed.
void PlaceTileAccepted(benchmark::State &state)
{
    selvarin::SilentEffects effects;
    selvarin::Game game(effects);
    game.StartUp();
    constexpr int Cell = 2;
    for (auto _ : state) {
        state.PauseTiming();
        game.SetUpProblem("1");
        game.SelectTile(selvarin::solutionSlot(Cell));
        state.ResumeTiming();
        game.PlaceTile(Cell);
        benchmark::DoNotOptimize(game.state().board[Cell]);
    }
}
BENCHMARK(PlaceTileAccepted);

// A click after ten misses: the cheapest path, but it still runs the completion test.
void PlaceTileAfterTenMisses(benchmark::State &state)
{
    selvarin::SilentEffects effects;
    selvarin::Game game(effects);
    game.StartUp();
    game.SetUpProblem("1");
    for (int miss = 0; miss < 10; ++miss)
        game.PlaceTile(0);
    for (auto _ : state) {
        game.PlaceTile(0);
        benchmark::DoNotOptimize(game.state().EmptyCount);
    }
}
BENCHMARK(PlaceTileAfterTenMisses);

void FormatTime(benchmark::State &state)
{
    std::int16_t seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(selvarin::FormatTime(seconds));
        seconds = static_cast<std::int16_t>((seconds + 1) & 0x7fff);
    }
}
BENCHMARK(FormatTime);

} // namespace
