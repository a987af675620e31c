// The text box's focus, told once.
#include "TextBox.h"

#include "Announcer.h"

#include <optional>

namespace selvarin {

TextBox::TextBox(const QString &text, QWidget *parent) : QLineEdit(text, parent) {}

void TextBox::focusInEvent(QFocusEvent *event)
{
    std::optional<Announcer::Hush> hush;
    if (auto *announcer = window()->findChild<Announcer *>())
        hush.emplace(*announcer, *this);
    QLineEdit::focusInEvent(event);
}

} // namespace selvarin
