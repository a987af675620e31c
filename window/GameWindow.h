// The kind of widget the game's one window is, known to the window's lower parts without the game itself.
#pragma once

#include <QWidget>

namespace selvarin {

// Form1 is a GameWindow from the start of its construction, before any of its elements exists, so that a
// screen reader's first look at the window already finds it as the game's window (see AccessibleInterfaces.h).
class GameWindow : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace selvarin
