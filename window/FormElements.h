// Typed handles to the window's elements that the game shows its state in or takes events from.
#pragma once

#include "logic/Counts.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace selvarin {

class CaptionLabel;
class PictureBox;

// Block bars each way: four lines of the board's frame and block borders.
inline constexpr int BarCount = 4;

// The names are the elements' fixed names; an array is a control array indexed by member number.
struct FormElements {
    // The board cells, member row × 9 + column.
    std::array<PictureBox *, CellCount> Picture1{};
    // The palette: slots 0–8, then the selected-tile box as member 9.
    std::array<PictureBox *, PaletteMemberCount> Picture2{};
    // The answer cells, each lying inside the board cell of the same member; shown to lay the solution over.
    std::array<PictureBox *, CellCount> Picture3{};
    // The vertical block bars (member 1 is the leftmost) and the horizontal ones, top to bottom.
    std::array<PictureBox *, BarCount> Picture5{};
    std::array<PictureBox *, BarCount> Picture6{};
    // The number box: the problem number, which the player may type and ▲ ▼ step.
    QLineEdit *Text1 = nullptr;
    // The miss box: how many misses so far.
    QLineEdit *Text2 = nullptr;
    // The time box: the clock's time while a problem is played.
    QLineEdit *Text3 = nullptr;
    // 「問題セット」: lays out the problem the number box names and starts the clock.
    QPushButton *Command1 = nullptr;
    // 「解答を見る」: shows or hides the answer over the board.
    QPushButton *Command2 = nullptr;
    // ▲: number up.
    QPushButton *Command3 = nullptr;
    // ▼: number down.
    QPushButton *Command4 = nullptr;
    // The message line: the miss limit, the ten-miss notice or the completion time.
    CaptionLabel *Label3 = nullptr;
};

} // namespace selvarin
