// The cells of a built-in problem that tests and benchmarks play on: the first one left empty, and the tile that belongs in a cell.
#pragma once

#include "logic/Problems.h"

namespace selvarin {

// The first cell that the set-up of `problemNumber` (1 or 2) leaves empty.
inline int firstEmptyCell(int problemNumber = 1)
{
    for (int cell = 0; cell < CellCount; ++cell)
        if (problem(problemNumber).GivenTable[cell] == 0)
            return cell;
    return -1;
}

// The palette slot whose tile the solution of `problemNumber` has at `cell`.
inline int solutionSlot(int cell, int problemNumber = 1) { return problem(problemNumber).SolutionTable[cell] - 1; }

} // namespace selvarin
