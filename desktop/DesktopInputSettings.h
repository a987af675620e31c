// The desktop's settings for pointer and text input, as the toolkit takes them.
#pragma once

#include <QByteArray>

#include <map>

class QStyleHints;

namespace selvarin {

// The toolkit's hints that the desktop's input settings set.
struct InputHints {
    int doubleClickInterval = 0;
    int cursorFlashTime = 0;
    int startDragDistance = 0;

    static InputHints of(const QStyleHints &hints);
    void applyTo(QStyleHints &hints) const;
    bool operator==(const InputHints &) const = default;
};

// What `settings` (XSETTINGS integers by name) make of `toolkit`'s hints: the double-click interval, the cursor's
// blink and the distance that starts a drag, as GTK programs on the same desktop take them; a setting that is
// missing or out of range leaves the toolkit's own.
InputHints desktopInputHints(const InputHints &toolkit, const std::map<QByteArray, qint32> &settings);

} // namespace selvarin
