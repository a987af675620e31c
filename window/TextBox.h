// The window's one-line text box: a line edit that a screen reader hears once when it takes the focus.
#pragma once

#include <QLineEdit>

namespace selvarin {

// Taking the focus by Tab, a line edit selects its whole text, and Orca 43 read out that selection (the text and
// "selected") before the box itself (its name, its text and "selected" again). The selection is kept from screen
// readers while the box takes the focus; it still shows, and the box's own focus event tells its text once.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    TextBox(const QString &text, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace selvarin
