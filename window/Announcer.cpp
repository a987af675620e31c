// The announcer's notifications, in their news bar.
#include "Announcer.h"

#include "FormLayout.h"

#include <QAccessible>

namespace selvarin {

Notification::Notification(QWidget *bar) : QWidget(bar), text(new NotificationText(this))
{
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void Notification::setNews(const QString &news) { text->setAccessibleName(news); }

QString Notification::news() const { return text->accessibleName(); }

NotificationText::NotificationText(Notification *notification) : QWidget(notification)
{
    setObjectName(QStringLiteral("NotificationText"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

NewsBar::NewsBar(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("NewsBar"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer::Announcer(QWidget *window) : QObject(window), bar(new NewsBar(window))
{
    setObjectName(QStringLiteral("Announcer"));
}

void Announcer::announce(const QString &news, Clock::time_point now)
{
    if (news.isEmpty())
        return;
    Notification *notification = freeNotification(now);
    notification->setNews(news);
    told.push_back({notification, now});
    // The toolkit reports an object that shows itself as the "showing" state turning on; the notification's own
    // show would do the same, but it need not appear for that.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The oldest notification if a screen reader has long read it, else a new one: renaming one that has not been read
// would lose its news and tell the new one twice.
Notification *Announcer::freeNotification(Clock::time_point now)
{
    if (!told.empty() && now - told.front().when >= KeptFor) {
        Notification *oldest = told.front().notification;
        told.erase(told.begin());
        return oldest;
    }
    auto *made = new Notification(bar);
    made->setObjectName(elementObjectName(objectName(), madeCount++));
    return made;
}

} // namespace selvarin
