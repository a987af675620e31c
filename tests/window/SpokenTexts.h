// Everything the window tells a screen reader in one game played through, for tests that judge it as a whole.
#pragma once

#include <QStringList>

namespace selvarin {

class FormFixture;

// The distinct names of the window and of all its widgets, the notifications' news included, as they stand
// after each step of a game played on `fixture` from its start: the answer shown and every question key asked
// before any set-up, an arrow at the board's edge; problem 1 set up, every question key asked on a cell whose
// groups miss some tiles and on one whose row misses all, a tile selected and placed, a miss, the answer shown,
// the board completed after an hour, a minute and a second and every question asked of it; problem 2 set up, its
// answer shown and hidden, ten misses; the number stepped up and down.
QStringList spokenTexts(FormFixture &fixture);

// The names of the selected-tile box with each of the nine tiles of problem `problemNumber` selected in turn,
// once it is set up on `fixture`: names that differ in their tile alone.
QStringList selectedTileNames(FormFixture &fixture, int problemNumber);

} // namespace selvarin
