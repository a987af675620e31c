// The caption label: its line breaking and its drawing.
#include "CaptionLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace selvarin {

namespace {

// Ideographs, kana, Japanese punctuation, the ideographic space and full-width forms.
bool isJapanese(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// Whether a line may end before `index` of `text`: between any two characters where one is Japanese, or after a
// blank. The toolkit's own line breaker keeps some Japanese pairs together (nothing may start a line with "。"
// or "・"); here a line of the rules runs to the label's edge and the message line breaks where it fits, while
// Latin words still break only at blanks.
bool mayBreakBefore(const QString &text, qsizetype index)
{
    if (index <= 0 || index >= text.size())
        return true;
    return isJapanese(text[index]) || isJapanese(text[index - 1]) || text[index - 1].isSpace();
}

} // namespace

CaptionLabel::CaptionLabel(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionLabel::setText(const QString &text)
{
    if (text == caption)
        return;
    caption = text;
    invalidateLayout();
}

void CaptionLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == horizontalAlignment)
        return;
    horizontalAlignment = alignment;
    invalidateLayout();
}

QStringList CaptionLabel::shownLines()
{
    ensureLayout();
    QStringList lines;
    for (int index = 0; index < textLayout.lineCount(); ++index) {
        const QTextLine line = textLayout.lineAt(index);
        if (line.y() >= height())
            break;
        lines << textLayout.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    return lines;
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    ensureLayout();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    textLayout.draw(&painter, QPointF(0, 0));
}

void CaptionLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        invalidateLayout();
    QWidget::changeEvent(event);
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    invalidateLayout();
    QWidget::resizeEvent(event);
}

void CaptionLabel::invalidateLayout()
{
    isLaidOut = false;
    update();
}

void CaptionLabel::ensureLayout()
{
    if (isLaidOut)
        return;
    textLayout.setFont(font());
    QTextOption option(horizontalAlignment);
    option.setWrapMode(QTextOption::WrapAnywhere);
    textLayout.setTextOption(option);
    QString text = caption;
    while (const std::optional<qsizetype> forcedBreak = layOut(text))
        text.insert(*forcedBreak, QChar::LineSeparator);
    isLaidOut = true;
}

// The toolkit fills each line with as much as fits, breaking anywhere; the line is then cut back to its last
// break that mayBreakBefore allows, where it has one. Laid out so, the text is shaped once. The toolkit also
// lets all the blanks at a line's end hang past the edge; here only the first blank that passes the edge
// hangs, and those after it open the next line (the rules' paragraph is indented so). Where a line needs that,
// the layout stops and the place where a line separator must go is returned.
std::optional<qsizetype> CaptionLabel::layOut(const QString &text)
{
    textLayout.setText(text);
    textLayout.beginLayout();
    const QFontMetricsF metrics(textLayout.font());
    qreal top = 0;
    // Lines below the bottom edge are never drawn, so they need no layout.
    while (top < height()) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        const int start = line.textStart();
        int end = start + line.textLength();
        while (end > start && !mayBreakBefore(text, end))
            --end;
        if (end > start && end < start + line.textLength())
            line.setNumColumns(end - start, width());
        end = start + line.textLength();
        int firstBlank = end;
        while (firstBlank > start && text[firstBlank - 1].isSpace() && text[firstBlank - 1] != QChar::LineSeparator)
            --firstBlank;
        for (int blank = firstBlank; blank + 1 < end; ++blank) {
            if (line.naturalTextWidth() + metrics.horizontalAdvance(text.mid(firstBlank, blank + 1 - firstBlank)) > width()) {
                textLayout.endLayout();
                return blank + 1;
            }
        }
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    textLayout.endLayout();
    return std::nullopt;
}

} // namespace selvarin
