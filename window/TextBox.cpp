// The text box's focus, told once.
#include "TextBox.h"

#include "Hush.h"

namespace selvarin {

TextBox::TextBox(const QString &text, Hush &hush, QWidget *parent) : QLineEdit(text, parent), hush(hush) {}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const Hush::Spell quiet(hush, *this);
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    const Hush::Spell quiet(hush, *this);
    QLineEdit::focusOutEvent(event);
}

} // namespace selvarin
