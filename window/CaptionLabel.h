// A label as the window's labels behave: opaque, fixed in size, wrapped between any two Japanese characters.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QWidget>

#include <optional>

namespace selvarin {

// Fills its whole rectangle with its palette's window colour and draws its text in the window-text
// colour from the top edge, left-aligned or centred. Lines break at the right edge, between any two
// Japanese characters or at a blank between Latin words; whatever lies below the bottom edge is cut off.
// It never takes the focus. A screen reader reads its accessible name, which the window gives it in the player's
// language (AccessibleNames), not its caption.
class CaptionLabel : public QWidget {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return caption; }

    // Qt::AlignLeft or Qt::AlignHCenter.
    void setAlignment(Qt::Alignment alignment);

    // The text of each line that shows at least partly, top to bottom, as the label breaks it now.
    QStringList shownLines();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidateLayout();
    void ensureLayout();
    // Lays `text` (the caption with any line separators added) out; returns where a line separator must be
    // added before it can be laid out as wanted, or nothing once it is.
    std::optional<qsizetype> layOut(const QString &text);

    QString caption;
    Qt::Alignment horizontalAlignment = Qt::AlignLeft;
    QTextLayout textLayout;
    bool isLaidOut = false;
};

} // namespace selvarin
