// The announcer's notifications and the hush over a widget's own changes.
#include "Announcer.h"

#include "FormLayout.h"

#include <algorithm>

namespace selvarin {

Announcer *Announcer::hushing = nullptr;

Notification::Notification(QWidget *window) : QWidget(window), text(new NotificationText(this))
{
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Notification::setNews(const QString &news) { text->setAccessibleName(news); }

QString Notification::news() const { return text->accessibleName(); }

NotificationText::NotificationText(Notification *notification) : QWidget(notification)
{
    setObjectName(QStringLiteral("NotificationText"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("Announcer"));
    for (int index = 0; index < NotificationCount; ++index) {
        notifications[index] = new Notification(window);
        notifications[index]->setObjectName(elementObjectName(objectName(), index));
    }
}

Announcer::~Announcer()
{
    if (hushing == this) {
        QAccessible::installUpdateHandler(passedOn);
        hushing = nullptr;
    }
}

void Announcer::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    Notification *notification = notifications[next];
    next = (next + 1) % NotificationCount;
    notification->setNews(news);
    // The toolkit reports an object that shows itself as the "showing" state turning on; the notification's own
    // show would do the same, but it need not appear for that.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Announcer::Hush::Hush(Announcer &announcer, const QObject &object) : announcer(announcer), object(object)
{
    announcer.hush(object);
}

Announcer::Hush::~Hush() { announcer.unhush(object); }

// The toolkit gives no way to keep one object's events from the bus but its single update handler, which sees every
// event; it is installed only while a hush lasts, in front of whatever was there. Only the first of overlapping
// hushes installs it, so that it never stands in front of itself.
void Announcer::hush(const QObject &object)
{
    if (hushed.empty()) {
        Q_ASSERT(!hushing);
        hushing = this;
        passedOn = QAccessible::installUpdateHandler(tellUnlessHushed);
    }
    hushed.push_back(&object);
}

void Announcer::unhush(const QObject &object)
{
    hushed.erase(std::find(hushed.begin(), hushed.end(), &object));
    if (!hushed.empty())
        return;
    QAccessible::installUpdateHandler(passedOn);
    passedOn = nullptr;
    hushing = nullptr;
}

void Announcer::tellUnlessHushed(QAccessibleEvent *event)
{
    const std::vector<const QObject *> &hushed = hushing->hushed;
    if (std::find(hushed.begin(), hushed.end(), event->object()) != hushed.end())
        return;
    if (hushing->passedOn) {
        hushing->passedOn(event);
        return;
    }
    // With no handler installed, the toolkit sends an event to the accessibility bus itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellUnlessHushed);
}

} // namespace selvarin
