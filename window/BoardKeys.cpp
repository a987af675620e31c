// Answers to the questions a player asks of the board by key, in words from AccessibleNames.
#include "BoardKeys.h"

#include "AccessibleNames.h"

#include "assets/PictureNames.h"
#include "logic/BoardSummary.h"
#include "logic/GameState.h"

#include <QStringList>

#include <algorithm>

namespace selvarin {

namespace {

// Sorts the names of the palette's slot tiles, in slot order, into those the group lacks and those
// it already holds, so the wording can name either side.
QString missingIn(const GameState &state, Group kind, int cell)
{
    const std::vector<int> missing = missingSlots(state, kind, cell);
    QStringList tiles;
    QStringList held;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const bool isMissing = std::find(missing.begin(), missing.end(), slot) != missing.end();
        (isMissing ? tiles : held) << AccessibleNames::tile(state.palette[slot].glyph);
    }
    return AccessibleNames::missing(kind, cell, tiles, held);
}

QString tilesLeftOfSelected(const GameState &state)
{
    const Tile &selected = state.palette[SelectedBoxMember];
    // A selected tile without a picture counts as 0 left, and tilesLeft is never asked about its
    // index.
    const int left = PictureNames::hasPicture(selected.glyph) ? tilesLeft(state, selected.glyph.index) : 0;
    return AccessibleNames::tilesLeft(selected.glyph, left, state.emptyCellCount());
}

BoardKeyAnswer jump(const GameState &state, int cell, int step)
{
    // With no other empty cell the answer carries news only, and focusCell stays −1, so the focus
    // does not move.
    if (const std::optional<int> next = nextEmptyCell(state, cell, step))
        return {{}, *next};
    return {AccessibleNames::noOtherEmptyCell()};
}

} // namespace

std::optional<BoardKeyAnswer> answerBoardKey(const GameState &state, int cell, int key,
                                             Qt::KeyboardModifiers modifiers)
{
    const bool isShifted = modifiers == Qt::ShiftModifier;
    // Only Shift+E may carry a modifier; Ctrl+R or Shift+R, for example, answer nothing and the
    // key goes on elsewhere.
    if (modifiers != Qt::NoModifier && !(isShifted && key == Qt::Key_E))
        return std::nullopt;
    // L needs only the cell's number, so it answers even before the first set-up.
    if (key == Qt::Key_L)
        return BoardKeyAnswer{AccessibleNames::place(cell)};
    const bool asksBoard = key == Qt::Key_R || key == Qt::Key_C || key == Qt::Key_B || key == Qt::Key_N
        || key == Qt::Key_E;
    if (!asksBoard)
        return std::nullopt;
    // With no problem laid out (laidOutProblem 0), every board question but L gets notSetUp.
    if (state.laidOutProblem == 0)
        return BoardKeyAnswer{AccessibleNames::notSetUp()};
    switch (key) {
    case Qt::Key_R:
        return BoardKeyAnswer{missingIn(state, Group::Row, cell)};
    case Qt::Key_C:
        return BoardKeyAnswer{missingIn(state, Group::Column, cell)};
    case Qt::Key_B:
        return BoardKeyAnswer{missingIn(state, Group::Block, cell)};
    case Qt::Key_N:
        return BoardKeyAnswer{tilesLeftOfSelected(state)};
    default:
        // Only E reaches here, because asksBoard let through no other key; Shift steps back.
        return jump(state, cell, isShifted ? -1 : 1);
    }
}

} // namespace selvarin
