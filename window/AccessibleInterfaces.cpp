// The accessible interfaces of the game window, its picture boxes and its caption labels.
#include "AccessibleInterfaces.h"

#include "Announcer.h"
#include "CaptionLabel.h"
#include "ElementNames.h"
#include "GameWindow.h"
#include "PictureBox.h"
#include "TextBox.h"

#include <QAccessibleWidget>

namespace selvarin {

namespace {

// A picture box that runs something on a click offers the press action, which a screen reader's user
// takes instead of the mouse: it is the click itself, so it runs the same operation, render and beep.
// Nothing changes for the keyboard. Such a box, and an answer cell, is a list item: Orca 43 speaks a list item by its
// name alone, where it adds "image" (「画像」) to a picture's. It stands in no list, whose size Orca would add on the
// way in. A list item's value counts its renames (see tellFocusedBoxRenamed).
class PictureBoxInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PictureBoxInterface(PictureBox *box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return box()->reactsToClicks() || isAnswerCell() ? QAccessible::ListItem : QAccessible::Graphic;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && role() == QAccessible::ListItem)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // An answer cell, reached by Tab while the answer shows, says what its board cell says then: the answer.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && isAnswerCell())
            if (QAccessibleInterface *cell = parent())
                return cell->text(QAccessible::Name);
        return QAccessibleWidget::text(kind);
    }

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

    // The glyph stores, the blank-glyph source and the block lines are decoration to the ear, and an answer cell
    // repeats its board cell: a screen reader reaches them by Tab, where each keeps its place, but flat review, which
    // reads what shows, passes them by, so that a board row reads as its nine cells once, the answer in them while it
    // is shown (Orca 43 keeps the states it once read of an object, and would not learn that an answer cell shows).
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (isDecoration() || isAnswerCell())
            state.offscreen = true;
        return state;
    }

    QVariant currentValue() const override { return renames; }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    // Counts a rename in the value, which is then one no box had before: Orca 43 passes over a value that equals
    // the last one it read, of whichever element.
    QVariant countRename()
    {
        renames = renames.toLongLong() + RenameStep;
        return renames;
    }

private:
    // Each box's values are its own: they start at its place in the window's children.
    static constexpr qlonglong RenameStep = 1024;

    PictureBox *box() const { return static_cast<PictureBox *>(widget()); }

    bool isAnswerCell() const { return elementName() == QLatin1String(ElementName::Picture3); }

    bool isDecoration() const
    {
        const QString name = elementName();
        for (const char *decoration :
             {ElementName::Picture5, ElementName::Picture6, ElementName::Picture7, ElementName::Picture8,
              ElementName::Picture9})
            if (name == QLatin1String(decoration))
                return true;
        return false;
    }

    QString elementName() const { return box()->objectName().section(QLatin1Char('_'), 0, 0); }

    QVariant renames = qlonglong(box()->parentWidget() ? box()->parentWidget()->children().indexOf(box()) : 0);
};

// A text box as the toolkit describes a line edit, but for its text's attributes: Qt 6.4 reports an empty run of
// them at every offset, and Orca 43, which splits a line into runs to speak each in its language, drops the last
// character of a line, which is all of the number box's "1" and the miss box's "0". Here one run holds the text.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return box()->displayText().mid(start, end - start); }
    int characterCount() const override { return int(box()->displayText().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect inBox = box()->characterRect(offset);
        return QRect(box()->mapToGlobal(inBox.topLeft()), inBox.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    TextBox *box() const { return static_cast<TextBox *>(widget()); }
};

// Left to itself the toolkit calls a plain top-level widget, and every widget of our own, a "client"
// area, which a screen reader announces as nothing in particular.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<GameWindow *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new PictureBoxInterface(box);
    if (auto *box = qobject_cast<TextBox *>(object))
        return new TextBoxInterface(box);
    if (auto *label = qobject_cast<CaptionLabel *>(object))
        // Read by its name, which says in the player's language what its Japanese caption says.
        return new QAccessibleWidget(label, QAccessible::StaticText);
    // Orca 43 speaks a notification that starts showing; it passes over an alert or a status bar doing so.
    if (auto *notification = qobject_cast<Notification *>(object))
        return new QAccessibleWidget(notification, QAccessible::Notification);
    if (auto *bar = qobject_cast<NewsBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto *text = qobject_cast<NotificationText *>(object))
        return new QAccessibleWidget(text, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void tellFocusedBoxRenamed(PictureBox &box)
{
    auto *interface = dynamic_cast<PictureBoxInterface *>(QAccessible::queryAccessibleInterface(&box));
    if (!interface || !interface->valueInterface())
        return;
    QAccessibleValueChangeEvent renamed(&box, interface->countRename());
    QAccessible::updateAccessibility(&renamed);
}

void installAccessibleInterfaces()
{
    // The toolkit keeps a factory only once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

} // namespace selvarin
