// The built-in problems are sound puzzles: valid solutions, givens that agree, exactly one solution each.
#include "logic/Problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>

namespace selvarin {
namespace {

// cell / 27 is the band of three rows and (cell % 9) / 3 the stack of three columns. For example,
// cell 40 (row 4, column 4) gives 1 * 3 + 1 = 4, the centre block.
int blockOf(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }

bool sharesAUnit(int a, int b) { return a / 9 == b / 9 || a % 9 == b % 9 || blockOf(a) == blockOf(b); }

// Counts the completions of `grid` by backtracking, stopping once `limit` are found.
int countSolutions(ProblemTable &grid, int limit)
{
    // Always fills the first empty cell; once none is left, the grid is one complete solution.
    const auto empty = std::find(grid.begin(), grid.end(), 0);
    if (empty == grid.end())
        return 1;
    const int cell = static_cast<int>(empty - grid.begin());
    // Empty neighbours set bit 0, which no candidate tile tests.
    std::bitset<10> used;
    for (int other = 0; other < 81; ++other)
        if (other != cell && sharesAUnit(cell, other))
            used.set(grid[other]);
    int found = 0;
    for (std::int16_t tile = 1; tile <= 9 && found < limit; ++tile) {
        if (used.test(tile))
            continue;
        grid[cell] = tile;
        // Passing limit − found keeps the total from passing the limit across the recursion.
        found += countSolutions(grid, limit - found);
    }
    // Clears the cell again, so the caller's grid is as it was before the call.
    grid[cell] = 0;
    return found;
}

TEST(Problems, AreSoundPuzzlesWithOneSolution)
{
    const int expectedGivens[ProblemCount] = {24, 26};
    for (int number = 1; number <= ProblemCount; ++number) {
        const Problem &p = problem(number);
        EXPECT_EQ(p.glyphSet, number);
        for (int a = 0; a < 81; ++a) {
            ASSERT_GE(p.SolutionTable[a], 1) << "problem " << number << " cell " << a;
            ASSERT_LE(p.SolutionTable[a], 9) << "problem " << number << " cell " << a;
            for (int b = a + 1; b < 81; ++b) {
                if (sharesAUnit(a, b)) {
                    EXPECT_NE(p.SolutionTable[a], p.SolutionTable[b])
                        << "problem " << number << " cells " << a << " and " << b;
                }
            }
        }
        int givens = 0;
        for (int cell = 0; cell < 81; ++cell) {
            if (p.GivenTable[cell] == 0)
                continue;
            ++givens;
            EXPECT_EQ(p.GivenTable[cell], p.SolutionTable[cell]) << "problem " << number << " cell " << cell;
        }
        EXPECT_EQ(givens, expectedGivens[number - 1]) << "problem " << number;

        // A copy, because countSolutions writes into the grid. A limit of 2 is enough to tell one
        // solution from several.
        ProblemTable grid = p.GivenTable;
        EXPECT_EQ(countSolutions(grid, 2), 1) << "problem " << number;
    }
}

} // namespace
} // namespace selvarin
