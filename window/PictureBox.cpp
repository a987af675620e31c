// The picture box: its drawing and what counts as a click on it.
#include "PictureBox.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

namespace selvarin {

namespace {

// The toolkit's sunken Windows panel (qDrawWinPanel), the same pixels at every screen scale, drawn as eight
// one-pixel bars: its polylines cost as much as a third of the window's first paint, for the 200 boxes.
void drawSunkenFrame(QPainter &painter, QSize size, const QPalette &palette)
{
    // Like the toolkit's, its lines are one screen pixel wide on a scaled screen too.
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    const int width = qRound(ratio * size.width());
    const int height = qRound(ratio * size.height());
    painter.fillRect(0, 0, 1, height - 1, palette.dark());
    painter.fillRect(0, 0, width - 1, 1, palette.dark());
    painter.fillRect(0, height - 1, width, 1, palette.light());
    painter.fillRect(width - 1, 0, 1, height, palette.light());
    painter.fillRect(1, 1, 1, height - 3, palette.shadow());
    painter.fillRect(1, 1, width - 3, 1, palette.shadow());
    painter.fillRect(1, height - 2, width - 2, 1, palette.midlight());
    painter.fillRect(width - 2, 1, 1, height - 2, palette.midlight());
    painter.restore();
}

} // namespace

PictureBox::PictureBox(int member, QWidget *parent) : QWidget(parent), memberNumber(member)
{
    setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    // Every pixel is painted here, so nothing beneath needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setBackColour(std::optional<QColor> colour)
{
    if (colour == back)
        return;
    back = colour;
    update();
}

QColor PictureBox::shownBackColour() const { return back.value_or(palette().color(QPalette::Button)); }

void PictureBox::setPicture(const ScalablePicture &picture)
{
    // Taking the same image again changes nothing on the screen.
    if (picture.image.cacheKey() == shown.image.cacheKey() && picture.master == shown.master)
        return;
    shown = picture;
    update();
}

void PictureBox::placeInside(PictureBox &outer)
{
    setParent(&outer);
    const QRect inside = outer.contentsRect();
    move(inside.topLeft());
    // This box is larger than that inside; the mask cuts it to the inside for drawing and for the mouse
    // alike, so the outer box's frame stays whole at the right and bottom.
    setMask(QRegion(0, 0, inside.width(), inside.height()));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawSunkenFrame(painter, size(), palette());
    const QRect inside = contentsRect();
    painter.fillRect(inside, shownBackColour());
    if (shown.isNull())
        return;
    painter.setClipRect(inside);
    const QPixmap &drawn = shown.forDevicePixelRatio(devicePixelRatioF());
    // Drawn at its own ratio it lands pixel for pixel; at any other (a master at 1.5, the cover at 2) it
    // is resampled, and smoothly, so that strokes keep an even width.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, drawn.devicePixelRatio() != devicePixelRatioF());
    painter.drawPixmap(inside.topLeft(), drawn);
}

bool PictureBox::reactsToClicks() const { return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)); }

void PictureBox::click()
{
    if (isTopmostAt(rect().center()))
        emit clicked(memberNumber);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        isPressed = true;
        lastPressTime = event->timestamp();
    }
    QWidget::mousePressEvent(event);
}

// The toolkit makes a double-click event of the second of two quick presses close together, also when the
// first one fell on a neighbouring box or a label; only a second press on this same box belongs to a
// double-click here, and starts no click of its own.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (event->button() == Qt::LeftButton && lastPressTime && event->timestamp() - *lastPressTime <= interval)
        return;
    mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const bool isClick = isPressed && isTopmostAt(event->position().toPoint());
    isPressed = false;
    if (isClick)
        emit clicked(memberNumber);
}

// A picture box shows no mark of the focus, so gaining or losing it changes nothing on the screen and
// needs no repaint.
void PictureBox::focusInEvent(QFocusEvent *) {}

void PictureBox::focusOutEvent(QFocusEvent *) {}

// The mouse keeps sending to the box it was pressed on; whether the release happened over this box is
// decided by what the player saw there, which may be a neighbour overlapping it or a box lying inside it.
bool PictureBox::isTopmostAt(QPoint point) const
{
    const QWidget *top = window();
    if (top == this)
        return rect().contains(point);
    return top->childAt(mapTo(top, point)) == this;
}

} // namespace selvarin
