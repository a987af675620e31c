// The text box's focus, told once.
#include "TextBox.h"

#include "Hush.h"

#include <QFontMetrics>

namespace selvarin {

TextBox::TextBox(const QString &text, Hush &hush, QWidget *parent) : QLineEdit(text, parent), hush(hush) {}

QRect TextBox::characterRect(int offset) const
{
    // Measured from the cursor, which the line edit places in its own layout and scroll.
    const QFontMetrics metrics(font());
    const QString shown = displayText();
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, cursor.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
}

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
