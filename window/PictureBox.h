// The one widget behind every picture box of the window: a frame, a back colour and a picture.
#pragma once

#include "ScalablePicture.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace selvarin {

// Draws, inside a thin sunken frame, its back colour over the whole inside and then its picture at its own
// size from the inside's top-left corner, clipped at the inside's right and bottom edges. A box made
// inside another box lies at the parent's inside and is clipped to it. On a scaled screen everything
// grows with the screen, and the picture is drawn from its master where it has one.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameWidth = 2;

    // `member` is the box's number in its control array, or -1 for a box of its own.
    explicit PictureBox(int member, QWidget *parent = nullptr);

    int member() const { return memberNumber; }

    // Unset stands for the toolkit's default back colour, the palette's button colour.
    void setBackColour(std::optional<QColor> colour);
    std::optional<QColor> backColour() const { return back; }
    // The colour the inside is filled with.
    QColor shownBackColour() const;

    // A null picture shows no picture.
    void setPicture(const ScalablePicture &picture);
    const ScalablePicture &picture() const { return shown; }

    // Makes this box a child of `outer`, at the top-left of its inside and clipped to that inside.
    void placeInside(PictureBox &outer);

    // Whether anything runs on a click of this box: only the boxes whose clicks the window listens to.
    bool reactsToClicks() const;
    // A click by other means than the mouse (a screen reader's press): the same as the player's click in
    // the middle of the box, so it runs nothing where another box lies over it there.
    void click();

signals:
    // A press and a release of the left button, both over this box. A double-click on the box is one click:
    // its second press, which comes as a double-click event, starts no click of its own.
    void clicked(int member);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isTopmostAt(QPoint point) const;

    int memberNumber;
    std::optional<QColor> back;
    ScalablePicture shown;
    bool isPressed = false;
    // When the left button last went down on this box, in the toolkit's event time.
    std::optional<quint64> lastPressTime;
};

} // namespace selvarin
