// Where the arrow keys move the keyboard focus over the board and the palette.
#pragma once

#include <QList>

class QWidget;

namespace selvarin {

// Moves the focus among a fixed set of boxes (the board cells, the palette slots and the selected-tile box) by where
// they stand on the screen: an arrow goes to the nearest box whose centre lies that way, within 45 degrees of the
// arrow, the box straight ahead before one beside it. So the board is walked by row and column, Down from the
// bottom row reaches the palette slot under the column, and Right from the last slot the selected-tile box. It runs
// no operation: the focus alone moves, as with Tab. Where no box stands that way the focus stays, and the caller
// tells the player so: a silent key could as well have been lost.
class ArrowNavigation {
public:
    // `boxes` must outlive the navigation.
    explicit ArrowNavigation(QList<QWidget *> boxes);

    enum class Outcome { NotMine, Moved, AtEdge };

    // What became of `key` pressed on `focused`: NotMine for any key but an arrow or a widget not among the boxes;
    // else the focus has moved to the box that way, or stayed at an edge.
    Outcome handleKey(QWidget *focused, int key) const;

    // The box that an arrow `key` leads to from `from`, or null where none stands that way.
    QWidget *boxFrom(const QWidget *from, int key) const;

private:
    QList<QWidget *> boxes;
};

} // namespace selvarin
