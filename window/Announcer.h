// What the window tells a screen reader by itself, without the player moving, and what it keeps from it.
#pragma once

#include <QWidget>

class QObject;

namespace selvarin {

// An invisible notification inside the game window. Each announcement is spoken once by a screen reader,
// wherever the player is: the news becomes its name, and it tells the accessibility bus that it is showing,
// which is how Orca 43 learns of a notification from a Qt program. It stays hidden (so the player never sees
// it, and flat review and Tab pass it by) and never takes the focus.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // Made with the form that openForm makes, so that a screen reader finds it as a notification.
    explicit Announcer(QWidget *parent);

    // An empty `news` says nothing.
    void announce(const QString &news);

    // While it lives, nothing that `object` does is told to screen readers: use it around a change that is
    // no news, or whose news the announcer brings. Scopes do not nest.
    class Hush {
    public:
        explicit Hush(const QObject &object);
        ~Hush();
        Hush(const Hush &) = delete;
        Hush &operator=(const Hush &) = delete;
    };
};

} // namespace selvarin
