// The caption label: its line breaking and its drawing.
#include "CaptionLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTextOption>

namespace selvarin {

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

// Ideographs, kana, Japanese punctuation, the ideographic space and full-width forms.
bool isJapanese(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// The toolkit's line breaker keeps some Japanese pairs together (nothing may start a line with "。" or
// "・"); a zero-width space between every two characters where one is Japanese allows a break there, so
// a line of the rules runs to the label's edge and the message line breaks where it fits. Latin words
// still break only at blanks.
QString withBreaksBetweenJapanese(const QString &text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (index > 0 && (isJapanese(text[index]) || isJapanese(text[index - 1])))
            result += ZeroWidthSpace;
        result += text[index];
    }
    return result;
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
    // A screen reader reads the caption as the name of a label that has no name of its own.
    if (!accessibleName().isEmpty())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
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
        lines << textLayout.text().mid(line.textStart(), line.textLength()).remove(ZeroWidthSpace);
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
    textLayout.setText(withBreaksBetweenJapanese(caption));
    textLayout.setFont(font());
    QTextOption option(horizontalAlignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textLayout.setTextOption(option);
    textLayout.beginLayout();
    qreal top = 0;
    // Lines below the bottom edge are never drawn, so they need no layout.
    while (top < height()) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    textLayout.endLayout();
    isLaidOut = true;
}

} // namespace selvarin
