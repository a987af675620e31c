// What the window tells a screen reader by itself, without the player moving, and what it keeps from it: the
// notifications that carry the game's news, and the hush over a widget's own changes.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QWidget>

#include <array>
#include <vector>

namespace selvarin {

class NotificationText;

// An invisible notification in the game window: a screen reader speaks it when it tells the accessibility bus that
// it is showing, which is how Orca 43 learns of a notification from a Qt program. Its news is the name of its one
// child, a text, and not its own: Orca speaks a notification's role and name and then the labels in it, and takes
// the labels alone for its braille display's flash message and for its list of notifications, leaving out a label
// that says what the notification's name says. So the notification has no name. It stays hidden (so the player
// never sees it, and flat review and Tab pass it by) and never takes the focus.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget *window);

    // The news it tells now; its text is renamed with its own change event first, so that a screen reader that
    // keeps names reads this news and not the one told before.
    void setNews(const QString &news);
    QString news() const;

private:
    NotificationText *text;
};

// The text of a notification: a label to screen readers, which says it is showing while its notification is told,
// although nothing of it is ever drawn (Orca reads only labels that show).
class NotificationText : public QWidget {
    Q_OBJECT

public:
    explicit NotificationText(Notification *notification);
};

// Tells the game's news, each piece once, in order, wherever the player is. A screen reader reads a notification
// when it comes to its event, which may be well after the event was sent; so each piece of news goes out on a
// notification of its own (the least recently used of a few), whose text no later news changes before the screen
// reader has read it. Every piece of news goes through announce(): where the toolkit has an announcement event of
// its own (Qt 6.8), that is the one place to send it.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Makes its notifications in `window`, named "Announcer_0", "Announcer_1", …
    explicit Announcer(QWidget *window);
    ~Announcer() override;

    // An empty `news` says nothing.
    void announce(const QString &news);

    // While it lives, nothing that `object` does is told to screen readers: use it around a change that is no
    // news, or whose news the announcer brings. Hushes may overlap and nest, of one object or of several; all that
    // live at one time must be of one announcer, which must outlive them.
    class Hush {
    public:
        Hush(Announcer &announcer, const QObject &object);
        ~Hush();
        Hush(const Hush &) = delete;
        Hush &operator=(const Hush &) = delete;

    private:
        Announcer &announcer;
        const QObject &object;
    };

private:
    // More pieces of news than this, told faster than a screen reader reads them, would rename a notification
    // whose news it has not read yet.
    static constexpr int NotificationCount = 16;

    void hush(const QObject &object);
    void unhush(const QObject &object);
    // The toolkit's update handler is a plain function: it finds the hushed objects on the announcer that hushes.
    static void tellUnlessHushed(QAccessibleEvent *event);
    static Announcer *hushing;

    std::array<Notification *, NotificationCount> notifications{};
    int next = 0;
    // What the hushes that live now keep quiet (an object once per hush), and the handler they stand in front of.
    std::vector<const QObject *> hushed;
    QAccessible::UpdateHandler passedOn = nullptr;
};

} // namespace selvarin
