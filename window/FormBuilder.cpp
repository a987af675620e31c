// Turning each row of the layout table into a live widget.
#include "FormBuilder.h"

#include "AccessibleNames.h"
#include "CaptionLabel.h"
#include "ElementFont.h"
#include "ElementNames.h"
#include "FormLayout.h"
#include "GlyphPictures.h"
#include "PictureBox.h"
#include "TextBox.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace selvarin {

namespace {

using WidgetsByName = QHash<QString, QWidget *>;

// The element made under `objectName`. A table row renamed or made of another kind stops the game here,
// naming the element, rather than leaving a null handle that would crash the first render.
template <typename Widget>
Widget *collectOne(const QString &objectName, const WidgetsByName &made)
{
    auto *widget = qobject_cast<Widget *>(made.value(objectName));
    if (!widget)
        qFatal("the window has no %s of the kind its handle needs: the layout table and FormElements disagree",
               qPrintable(objectName));
    return widget;
}

template <typename Widget>
Widget *collectOne(const char *name, const WidgetsByName &made)
{
    return collectOne<Widget>(QString::fromLatin1(name), made);
}

void applyFont(QWidget &widget, const FontStyle &style)
{
    if (!style.isToolkitDefault())
        widget.setFont(elementFont(style));
}

void applyColours(QWidget &widget, const ElementLayout &element)
{
    QPalette palette = widget.palette();
    if (element.backColour)
        palette.setColor(QPalette::Window, QColor::fromRgb(*element.backColour));
    if (element.foreColour)
        palette.setColor(QPalette::WindowText, QColor::fromRgb(*element.foreColour));
    widget.setPalette(palette);
}

QWidget *makePictureBox(const ElementLayout &element, const GlyphPictures &pictures, const WidgetsByName &made,
                        QWidget &form)
{
    auto *box = new PictureBox(element.member, &form);
    if (element.backColour)
        box->setBackColour(QColor::fromRgb(*element.backColour));
    box->setPicture(element.picture.isCover ? pictures.cover() : pictures.picture(element.picture.glyph));
    if (!element.parent.isEmpty())
        box->placeInside(*collectOne<PictureBox>(element.parent, made));
    return box;
}

// A box or button that fills its own corners in the window's colour is opaque to the toolkit, so its
// repaint (a new time in the time box, a button going down) redraws it alone, not the window and the
// labels beneath it as well. The face itself keeps the style's colours.
void fillOwnCorners(QWidget &widget)
{
    widget.setBackgroundRole(QPalette::Window);
    widget.setAutoFillBackground(true);
}

// What a text box keeps of what is typed or pasted into it. The line edit keeps an undo step for every character
// typed, pasted or replaced until the game next writes the box, so an uncapped box held about 10 bytes for each
// character of every paste (1 MB for each paste of 100,000). The longest text the game writes is a number of about
// 330 digits, written out in full.
constexpr int TypedTextLimit = 512;

QWidget *makeTextBox(const ElementLayout &element, Hush &hush, QWidget &form)
{
    auto *textBox = new TextBox(element.caption, hush, &form);
    textBox->setMaxLength(TypedTextLimit);
    textBox->setAlignment(element.alignment | Qt::AlignVCenter);
    fillOwnCorners(*textBox);
    applyFont(*textBox, element.font);
    return textBox;
}

// The colour is drawn by a style sheet because the desktop styles paint a button's face their own way
// and ignore its palette; the sheet's border keeps it looking like a button that can be pressed.
void giveButtonColour(QPushButton &button, QRgb colour)
{
    const QString rgb = QStringLiteral("rgb(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                                        "QPushButton:pressed { border-style: inset; }"
                                        "QPushButton:focus { border-color: palette(highlight); }")
                             .arg(rgb));
}

QWidget *makePushButton(const ElementLayout &element, QWidget &form)
{
    auto *button = new QPushButton(element.caption, &form);
    // Enter and Escape press no button: the space bar on the focused one is the only key that does.
    button->setAutoDefault(false);
    button->setDefault(false);
    fillOwnCorners(*button);
    applyFont(*button, element.font);
    if (element.backColour)
        giveButtonColour(*button, *element.backColour);
    return button;
}

QWidget *makeLabel(const ElementLayout &element, QWidget &form)
{
    auto *label = new CaptionLabel(&form);
    label->setText(element.caption);
    label->setAlignment(element.alignment);
    applyFont(*label, element.font);
    applyColours(*label, element);
    return label;
}

QWidget *makeElement(const ElementLayout &element, const GlyphPictures &pictures, Hush &hush,
                     const WidgetsByName &made, QWidget &form)
{
    switch (element.kind) {
    case ElementKind::PictureBox:
        return makePictureBox(element, pictures, made, form);
    case ElementKind::TextBox:
        return makeTextBox(element, hush, form);
    case ElementKind::PushButton:
        return makePushButton(element, form);
    case ElementKind::Label:
        return makeLabel(element, form);
    }
    return nullptr;
}

// An element with a parent is placed at the parent's inside, so its table place is measured from there.
void place(QWidget &widget, const ElementLayout &element)
{
    widget.resize(element.geometry.size());
    if (element.parent.isEmpty())
        widget.move(element.geometry.topLeft());
    else
        widget.move(widget.pos() + element.geometry.topLeft());
}

void chainFocus(const WidgetsByName &made)
{
    const QStringList order = focusOrder();
    for (qsizetype index = 1; index < order.size(); ++index)
        QWidget::setTabOrder(made.value(order[index - 1]), made.value(order[index]));
}

template <std::size_t Count>
void collectArray(std::array<PictureBox *, Count> &array, const char *name, const WidgetsByName &made)
{
    for (std::size_t member = 0; member < Count; ++member)
        array[member] = collectOne<PictureBox>(elementObjectName(QString::fromLatin1(name), int(member)), made);
}

FormElements collect(const WidgetsByName &made)
{
    using namespace ElementName;
    FormElements elements;
    collectArray(elements.Picture1, Picture1, made);
    collectArray(elements.Picture2, Picture2, made);
    collectArray(elements.Picture3, Picture3, made);
    collectArray(elements.Picture5, Picture5, made);
    collectArray(elements.Picture6, Picture6, made);
    elements.Text1 = collectOne<QLineEdit>(Text1, made);
    elements.Text2 = collectOne<QLineEdit>(Text2, made);
    elements.Text3 = collectOne<QLineEdit>(Text3, made);
    elements.Command1 = collectOne<QPushButton>(Command1, made);
    elements.Command2 = collectOne<QPushButton>(Command2, made);
    elements.Command3 = collectOne<QPushButton>(Command3, made);
    elements.Command4 = collectOne<QPushButton>(Command4, made);
    elements.Label3 = collectOne<CaptionLabel>(Label3, made);
    return elements;
}

} // namespace

FormElements buildForm(QWidget &form, const GlyphPictures &pictures, Hush &hush)
{
    WidgetsByName made;
    for (const ElementLayout &element : formLayout()) {
        QWidget *widget = makeElement(element, pictures, hush, made, form);
        widget->setObjectName(element.objectName());
        if (const QString name = AccessibleNames::fixedElement(element.name, element.member); !name.isEmpty())
            widget->setAccessibleName(name);
        if (const QString description = AccessibleNames::fixedDescription(element.name); !description.isEmpty())
            widget->setAccessibleDescription(description);
        place(*widget, element);
        made.insert(element.objectName(), widget);
    }
    chainFocus(made);
    return collect(made);
}

} // namespace selvarin
