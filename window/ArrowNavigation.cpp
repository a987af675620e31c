// Arrow keys over the board and the palette: the nearest box that way.
#include "ArrowNavigation.h"

#include <QWidget>

#include <limits>
#include <utility>

namespace selvarin {

namespace {

// The way an arrow points, as a step on the screen; (0, 0) for any other key.
QPoint wayOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {0, 0};
    }
}

QPoint centreOf(const QWidget *box) { return box->mapTo(box->window(), box->rect().center()); }

} // namespace

ArrowNavigation::ArrowNavigation(QList<QWidget *> boxes) : boxes(std::move(boxes)) {}

ArrowNavigation::Outcome ArrowNavigation::handleKey(QWidget *focused, int key) const
{
    if (wayOf(key).isNull() || !boxes.contains(focused))
        return Outcome::NotMine;
    QWidget *next = boxFrom(focused, key);
    if (!next)
        return Outcome::AtEdge;
    next->setFocus(Qt::OtherFocusReason);
    return Outcome::Moved;
}

QWidget *ArrowNavigation::boxFrom(const QWidget *from, int key) const
{
    const QPoint way = wayOf(key);
    const QPoint start = centreOf(from);
    QWidget *best = nullptr;
    int bestScore = std::numeric_limits<int>::max();
    for (QWidget *box : boxes) {
        const QPoint offset = centreOf(box) - start;
        // How far the box lies the arrow's way, and how far beside that line.
        const int ahead = offset.x() * way.x() + offset.y() * way.y();
        const int aside = std::abs(offset.x() * way.y() + offset.y() * way.x());
        if (ahead <= 0 || aside > ahead)
            continue;
        // A box beside the line counts double, so that the next cell of a row wins over the diagonal one.
        const int score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = box;
        }
    }
    return best;
}

} // namespace selvarin
