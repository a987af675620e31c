// Typed handles to the window's elements that the game shows its state in or takes events from.
#pragma once

#include <array>

class QLineEdit;
class QPushButton;

namespace selvarin {

class CaptionLabel;
class PictureBox;

// The names are the elements' own names; an array is a control array indexed by member number.
struct FormElements {
    std::array<PictureBox *, 81> Picture1{};
    std::array<PictureBox *, 10> Picture2{};
    std::array<PictureBox *, 81> Picture3{};
    std::array<PictureBox *, 4> Picture5{};
    std::array<PictureBox *, 4> Picture6{};
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    CaptionLabel *Label3 = nullptr;
};

} // namespace selvarin
