// The announcer's notification and the hush over a widget's own changes.
#include "Announcer.h"

#include <QAccessible>

namespace selvarin {

namespace {

// What the current hush keeps quiet, and the handler it stands in front of while it lasts.
const QObject *hushed = nullptr;
QAccessible::UpdateHandler passedOn = nullptr;

void tellUnlessHushed(QAccessibleEvent *event)
{
    if (event->object() == hushed)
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

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    // Until the first news, what it is.
    setAccessibleName(QStringLiteral(u"お知らせ"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    // The name goes first, with its own change event, so that a screen reader that keeps names does not
    // read out the last news again.
    setAccessibleName(news);
    // The toolkit reports an object that shows itself as the "showing" state turning on; the announcer's own
    // show would do the same, but it need not appear for that.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The toolkit gives no way to keep one object's events from the bus but its single update handler, which
// sees every event; it is installed only while a hush lasts, in front of whatever was there.
Announcer::Hush::Hush(const QObject &object)
{
    Q_ASSERT(!hushed);
    hushed = &object;
    passedOn = QAccessible::installUpdateHandler(tellUnlessHushed);
}

Announcer::Hush::~Hush()
{
    QAccessible::installUpdateHandler(passedOn);
    passedOn = nullptr;
    hushed = nullptr;
}

} // namespace selvarin
