// The accessible interfaces of the game window, its picture boxes and its caption labels.
#include "AccessibleInterfaces.h"

#include "Announcer.h"
#include "CaptionLabel.h"
#include "ElementNames.h"
#include "GameWindow.h"
#include "PictureBox.h"

#include <QAccessibleWidget>

namespace selvarin {

namespace {

// A picture box that runs something on a click offers the press action, which a screen reader's user
// takes instead of the mouse: it is the click itself, so it runs the same operation, render and beep.
// Nothing changes for the keyboard.
class PictureBoxInterface : public QAccessibleWidget {
public:
    explicit PictureBoxInterface(PictureBox *box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->reactsToClicks())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && box()->reactsToClicks())
            box()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    // An answer cell lies inside its board cell, but to a screen reader the board cell alone stands there: it is
    // named after the answer while the answer is shown (AccessibleNames). Orca 43 keeps the states it once read of
    // an object and learns of a shown answer cell that it shows but not that it is visible (Qt 6.4 tells no change
    // of that state), so flat review would skip the answer read while hidden; and the 81 cells' events, told on
    // every show and hide, would bury the news behind them.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // The glyph stores, the blank-glyph source and the block lines are decoration to the ear: a screen reader
    // reaches them by Tab, where each keeps its place, but flat review, which reads what shows, passes them by,
    // and the palette and the board rows read as their boxes alone.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isDecoration())
            state.offscreen = true;
        return state;
    }

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }

    bool isDecoration() const
    {
        const QString name = box()->objectName().section(QLatin1Char('_'), 0, 0);
        for (const char *decoration :
             {ElementName::Picture5, ElementName::Picture6, ElementName::Picture7, ElementName::Picture8,
              ElementName::Picture9})
            if (name == QLatin1String(decoration))
                return true;
        return false;
    }
};

// A notification's text says it shows while its notification is told, which Orca 43 requires of the labels it
// reads out of a notification, although the notification and its text stay hidden.
class NotificationTextInterface : public QAccessibleWidget {
public:
    explicit NotificationTextInterface(NotificationText *text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        return state;
    }
};

// Left to itself the toolkit calls a plain top-level widget, and every widget of our own, a "client"
// area, which a screen reader announces as nothing in particular.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<GameWindow *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new PictureBoxInterface(box);
    if (auto *label = qobject_cast<CaptionLabel *>(object))
        // Read by its name, which says in the player's language what its Japanese caption says.
        return new QAccessibleWidget(label, QAccessible::StaticText);
    // Orca 43 speaks a notification that starts showing; it passes over an alert or a status bar doing so.
    if (auto *notification = qobject_cast<Notification *>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    if (auto *text = qobject_cast<NotificationText *>(object))
        return new NotificationTextInterface(text);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The toolkit keeps a factory only once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

} // namespace selvarin
