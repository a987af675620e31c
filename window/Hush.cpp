// The hush over a widget's own changes, standing in front of the toolkit's update handler while a spell lasts.
#include "Hush.h"

#include <algorithm>

namespace selvarin {

Hush *Hush::quietOne = nullptr;

Hush::~Hush()
{
    if (quietOne == this) {
        QAccessible::installUpdateHandler(passedOn);
        quietOne = nullptr;
    }
}

Hush::Spell::Spell(Hush &hush, const QObject &object) : hush(hush), object(object) { hush.quiet(object); }

Hush::Spell::~Spell() { hush.release(object); }

// The toolkit gives no way to keep one object's events from the bus but its single update handler, which sees every
// event; it is installed only while a spell lasts, in front of whatever was there. Only the first of overlapping
// spells installs it, so that it never stands in front of itself.
void Hush::quiet(const QObject &object)
{
    if (hushed.empty()) {
        Q_ASSERT(!quietOne);
        quietOne = this;
        passedOn = QAccessible::installUpdateHandler(tellUnlessHushed);
    }
    hushed.push_back(&object);
}

void Hush::release(const QObject &object)
{
    hushed.erase(std::find(hushed.begin(), hushed.end(), &object));
    if (!hushed.empty())
        return;
    QAccessible::installUpdateHandler(passedOn);
    passedOn = nullptr;
    quietOne = nullptr;
}

void Hush::tellUnlessHushed(QAccessibleEvent *event)
{
    const std::vector<const QObject *> &hushed = quietOne->hushed;
    if (std::find(hushed.begin(), hushed.end(), event->object()) != hushed.end())
        return;
    if (quietOne->passedOn) {
        quietOne->passedOn(event);
        return;
    }
    // With no handler installed, the toolkit sends an event to the accessibility bus itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellUnlessHushed);
}

} // namespace selvarin
