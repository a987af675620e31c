// The text box's focus, told once.
#include "TextBox.h"


namespace selvarin {

TextBox::TextBox(const QString &text, QWidget *parent) : QLineEdit(text, parent) {}

void TextBox::focusInEvent(QFocusEvent *event)
{
    std::optional<Announcer::Hush> hush;
    hushIn(hush);
    QLineEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    std::optional<Announcer::Hush> hush;
    hushIn(hush);
    QLineEdit::focusOutEvent(event);
}

void TextBox::hushIn(std::optional<Announcer::Hush> &hush)
{
    if (auto *announcer = window()->findChild<Announcer *>())
        hush.emplace(*announcer, *this);
}

} // namespace selvarin
