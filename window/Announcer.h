// What the window tells a screen reader by itself, without the player moving, and what it keeps from it.
#pragma once

#include <QObject>
#include <QWidget>

#include <array>

namespace selvarin {

// An invisible notification in the game window: a screen reader speaks its name when it tells the
// accessibility bus that it is showing, which is how Orca 43 learns of a notification from a Qt program. It
// stays hidden (so the player never sees it, and flat review and Tab pass it by) and never takes the focus.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget *window);
};

// Tells the game's news, each piece once, in order, wherever the player is. A screen reader reads a
// notification's name when it comes to its event, which may be well after the event was sent; so each piece
// of news goes out on a notification of its own (the least recently used of a few), whose name no later news
// changes before the screen reader has read it.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Makes its notifications in `window`, named "Announcer_0", "Announcer_1", …
    explicit Announcer(QWidget *window);

    // An empty `news` says nothing.
    void announce(const QString &news);

    // While it lives, nothing that `object` does is told to screen readers: use it around a change that is no
    // news, or whose news the announcer brings. Hushes may overlap and nest, of one object or of several.
    class Hush {
    public:
        explicit Hush(const QObject &object);
        ~Hush();
        Hush(const Hush &) = delete;
        Hush &operator=(const Hush &) = delete;

    private:
        const QObject &object;
    };

private:
    // More pieces of news than this, told faster than a screen reader reads them, would rename a notification
    // whose news it has not read yet.
    static constexpr int NotificationCount = 8;

    std::array<Notification *, NotificationCount> notifications{};
    int next = 0;
};

} // namespace selvarin
