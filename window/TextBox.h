// The window's one-line text box: a line edit that a screen reader hears once when it takes the focus.
#pragma once

#include <QLineEdit>

namespace selvarin {

class Hush;

// Taking the focus by Tab, a line edit selects its whole text, and Orca 43 read out that selection (the text and
// "selected") before the box itself (its name, its text and "selected" again); leaving it, the line edit drops the
// selection, which Orca read out as "Text unselected" before the next element. The selection's coming and going is
// kept from screen readers; it still shows, and the box's own focus event tells its text once.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    // `hush` must outlive the box.
    TextBox(const QString &text, Hush &hush, QWidget *parent);

    // Where the character at `offset` of the shown text lies in the box.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Hush &hush;
};

} // namespace selvarin
