// The desktop's input settings handed to the toolkit.
#include "DesktopInputSettings.h"

#include <QStyleHints>

#include <optional>

namespace selvarin {

namespace {

// The desktop's setting names, as gnome-settings-daemon, xfsettingsd and xsettingsd publish them.
constexpr auto DoubleClickTime = "Net/DoubleClickTime";
constexpr auto CursorBlink = "Net/CursorBlink";
constexpr auto CursorBlinkTime = "Net/CursorBlinkTime";
constexpr auto DragThreshold = "Net/DndDragThreshold";

std::optional<qint32> positive(const std::map<QByteArray, qint32> &settings, const char *name)
{
    const auto found = settings.find(name);
    if (found == settings.end() || found->second <= 0)
        return std::nullopt;
    return found->second;
}

} // namespace

InputHints InputHints::of(const QStyleHints &hints)
{
    return {hints.mouseDoubleClickInterval(), hints.cursorFlashTime(), hints.startDragDistance()};
}

void InputHints::applyTo(QStyleHints &hints) const
{
    hints.setMouseDoubleClickInterval(doubleClickInterval);
    hints.setCursorFlashTime(cursorFlashTime);
    hints.setStartDragDistance(startDragDistance);
}

InputHints desktopInputHints(const InputHints &toolkit, const std::map<QByteArray, qint32> &settings)
{
    InputHints hints = toolkit;
    if (const auto interval = positive(settings, DoubleClickTime))
        hints.doubleClickInterval = *interval;
    // GTK's blink time is one whole cycle, on and off, like the toolkit's flash time; no blink is a flash time
    // of 0.
    if (const auto blink = settings.find(CursorBlink); blink != settings.end() && blink->second == 0)
        hints.cursorFlashTime = 0;
    else if (const auto cycle = positive(settings, CursorBlinkTime))
        hints.cursorFlashTime = *cycle;
    if (const auto distance = positive(settings, DragThreshold))
        hints.startDragDistance = *distance;
    return hints;
}

} // namespace selvarin
