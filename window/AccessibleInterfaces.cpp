// The accessible interfaces of the game window, its picture boxes and its caption labels.
#include "AccessibleInterfaces.h"

#include "CaptionLabel.h"
#include "Form1.h"
#include "PictureBox.h"

#include <QAccessibleWidget>

namespace selvarin {

namespace {

// A label is read by its caption; one with an accessible name of its own (the message line, whose
// caption alone would not say what it is) is read by that name and then its caption.
class CaptionLabelInterface : public QAccessibleWidget {
public:
    explicit CaptionLabelInterface(CaptionLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const QString caption = static_cast<CaptionLabel *>(widget())->text();
        const QString name = widget()->accessibleName();
        if (name.isEmpty() || caption.isEmpty())
            return name.isEmpty() ? caption : name;
        return name + QChar(0x3000) + caption;
    }
};

// Left to itself the toolkit calls a plain top-level widget, and every widget of our own, a "client"
// area, which a screen reader announces as nothing in particular.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<Form1 *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto *box = qobject_cast<PictureBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    if (auto *label = qobject_cast<CaptionLabel *>(object))
        return new CaptionLabelInterface(label);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The toolkit keeps a factory only once, however often it is installed.
    QAccessible::installFactory(makeInterface);
}

} // namespace selvarin
