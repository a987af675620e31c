// The accessible interfaces of the game window, its picture boxes and its caption labels.
#include "AccessibleInterfaces.h"

#include "Announcer.h"
#include "CaptionLabel.h"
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

private:
    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }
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
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The toolkit keeps a factory only once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

} // namespace selvarin
