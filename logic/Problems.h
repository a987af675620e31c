// The two built-in problems: their solutions, their given cells and which glyph set they show.
#pragma once

#include "Counts.h"

#include <array>
#include <cstdint>

namespace selvarin {

// Entries are tile numbers: n stands for palette slot n − 1, and 0 in a given table marks an empty cell.
using ProblemTable = std::array<std::int16_t, CellCount>;

struct Problem {
    ProblemTable SolutionTable;
    ProblemTable GivenTable;
    // The glyph set the palette shows while this problem is played.
    int glyphSet;
};

inline constexpr int ProblemCount = 2;

// Written out cell by cell, one line a row, so the data can be checked against the puzzle by eye.
inline constexpr Problem Problems[ProblemCount] = {
    {
        // 學 而 時 習 之 不 亦 説 乎
        {
            5, 2, 8, 7, 3, 4, 9, 1, 6,
            7, 3, 1, 9, 5, 6, 8, 4, 2,
            4, 9, 6, 2, 8, 1, 7, 5, 3,
            2, 1, 9, 8, 4, 5, 6, 3, 7,
            8, 7, 3, 1, 6, 2, 4, 9, 5,
            6, 4, 5, 3, 7, 9, 1, 2, 8,
            9, 5, 7, 6, 1, 3, 2, 8, 4,
            1, 8, 4, 5, 2, 7, 3, 6, 9,
            3, 6, 2, 4, 9, 8, 5, 7, 1,
        },
        {
            5, 2, 0, 0, 3, 0, 9, 0, 0,
            0, 0, 0, 0, 0, 6, 8, 4, 0,
            0, 9, 0, 0, 8, 0, 0, 0, 0,
            2, 1, 0, 0, 4, 5, 0, 0, 0,
            0, 0, 0, 1, 0, 0, 0, 9, 0,
            6, 0, 5, 0, 0, 0, 0, 2, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 4, 5, 0, 0, 3, 0, 0,
            0, 0, 0, 0, 0, 8, 5, 0, 1,
        },
        1,
    },
    {
        // 温 故 而 知 新 可 以 爲 師
        {
            8, 3, 6, 5, 7, 1, 4, 2, 9,
            9, 2, 7, 8, 6, 4, 1, 3, 5,
            4, 1, 5, 9, 3, 2, 6, 8, 7,
            3, 9, 8, 4, 2, 6, 7, 5, 1,
            7, 5, 2, 1, 9, 8, 3, 6, 4,
            6, 4, 1, 7, 5, 3, 2, 9, 8,
            5, 6, 9, 3, 4, 7, 8, 1, 2,
            2, 8, 4, 6, 1, 5, 9, 7, 3,
            1, 7, 3, 2, 8, 9, 5, 4, 6,
        },
        {
            8, 3, 0, 5, 0, 0, 0, 0, 0,
            0, 0, 7, 8, 0, 4, 0, 0, 0,
            0, 1, 0, 0, 0, 0, 6, 0, 0,
            3, 0, 0, 0, 2, 0, 0, 0, 0,
            0, 0, 0, 1, 9, 0, 0, 6, 0,
            6, 4, 1, 0, 0, 3, 0, 9, 0,
            5, 0, 0, 3, 0, 0, 8, 0, 0,
            0, 0, 4, 0, 1, 0, 9, 0, 0,
            0, 7, 0, 0, 0, 9, 0, 0, 0,
        },
        2,
    },
};

// The problem with the given number, 1 or 2.
constexpr const Problem &problem(int number) { return Problems[number - 1]; }

} // namespace selvarin
