// The announcer's notifications and the hush over a widget's own changes.
#include "Announcer.h"

#include "AccessibleNames.h"
#include "FormLayout.h"

#include <QAccessible>

#include <algorithm>
#include <vector>

namespace selvarin {

namespace {

// What the hushes that live now keep quiet (an object once per hush), and the handler they stand in front of.
std::vector<const QObject *> hushed;
QAccessible::UpdateHandler passedOn = nullptr;

void tellUnlessHushed(QAccessibleEvent *event)
{
    if (std::find(hushed.begin(), hushed.end(), event->object()) != hushed.end())
        return;
    if (passedOn) {
        passedOn(event);
        return;
    }
    // With no handler installed, the toolkit sends an event to the accessibility bus itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellUnlessHushed);
}

} // namespace

Notification::Notification(QWidget *window) : QWidget(window)
{
    setAccessibleName(AccessibleNames::announcer());
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("Announcer"));
    for (int index = 0; index < NotificationCount; ++index) {
        notifications[index] = new Notification(window);
        notifications[index]->setObjectName(elementObjectName(objectName(), index));
    }
}

void Announcer::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    Notification *notification = notifications[next];
    next = (next + 1) % NotificationCount;
    // The name goes first, with its own change event, so that a screen reader that keeps names reads the new
    // news and not the one this notification told before.
    notification->setAccessibleName(news);
    // The toolkit reports an object that shows itself as the "showing" state turning on; the notification's own
    // show would do the same, but it need not appear for that.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The toolkit gives no way to keep one object's events from the bus but its single update handler, which
// sees every event; it is installed only while a hush lasts, in front of whatever was there. Only the first
// of overlapping hushes installs it, so that it never stands in front of itself.
Announcer::Hush::Hush(const QObject &object) : object(object)
{
    if (hushed.empty())
        passedOn = QAccessible::installUpdateHandler(tellUnlessHushed);
    hushed.push_back(&object);
}

Announcer::Hush::~Hush()
{
    hushed.erase(std::find(hushed.begin(), hushed.end(), &object));
    if (!hushed.empty())
        return;
    QAccessible::installUpdateHandler(passedOn);
    passedOn = nullptr;
}

} // namespace selvarin
