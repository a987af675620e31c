// What the window tells a screen reader by itself, without the player moving: the notifications that carry the
// game's news.
#pragma once

#include <QObject>
#include <QWidget>

#include <chrono>
#include <vector>

namespace selvarin {

class NotificationText;

// An invisible notification in the game window's news bar: a screen reader speaks it when it tells the
// accessibility bus that it is showing, which is how Orca 43 learns of a notification from a Qt program. Its news is
// the name of its one child, a text, and not its own: Orca speaks a notification's name and then the labels in it,
// and takes the labels alone for its braille display's flash message and for its list of notifications. So the
// notification has no name. It stays hidden (so the player never sees it, and flat review and Tab pass it by) and
// never takes the focus.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget *bar);

    void setNews(const QString &news);
    QString news() const;

private:
    NotificationText *text;
};

// The text of a notification: a label to screen readers, never drawn.
class NotificationText : public QWidget {
    Q_OBJECT

public:
    explicit NotificationText(Notification *notification);
};

// The hidden status bar that holds the notifications. Orca 43 speaks a notification inside a status bar without
// its role word ("notification.", 「通知.」 before every piece of news), and reads its labels although they never
// show; it still flashes them on the braille display and keeps them in its list of notifications.
class NewsBar : public QWidget {
    Q_OBJECT

public:
    explicit NewsBar(QWidget *window);
};

// Tells the game's news, each piece once, in order, wherever the player is. A screen reader reads a notification
// when it comes to its event, which may be well after the event was sent; so each piece of news goes out on a
// notification of its own, whose text no later news changes before the screen reader has read it: a notification is
// told again only once a screen reader has long had the time to read it, and more are made while none has.
// Every piece of news goes through announce(): where the toolkit has an announcement event of its own (Qt 6.8),
// that is the one place to send it.
class Announcer : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // Makes its news bar in `window`, and in it the notifications named "Announcer_0", "Announcer_1", …
    explicit Announcer(QWidget *window);

    // An empty `news` says nothing. `now` is when it is told.
    void announce(const QString &news, Clock::time_point now = Clock::now());

    // How long a notification keeps its news before another piece may take it: Orca 43 reads an event seconds
    // after it came at worst, and drops one that waited behind a hundred others.
    static constexpr std::chrono::seconds KeptFor{60};

private:
    struct Told {
        Notification *notification;
        Clock::time_point when;
    };

    Notification *freeNotification(Clock::time_point now);

    NewsBar *bar;
    int madeCount = 0;
    // Oldest news first.
    std::vector<Told> told;
};

} // namespace selvarin
