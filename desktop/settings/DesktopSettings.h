// The desktop's settings, read from its XSETTINGS manager and followed while the game runs.
#pragma once

#include "SoundSettings.h"
#include "XSettings.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

class QGuiApplication;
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

// `toolkit`'s hints as XSETTINGS integers `settings` change them, as GTK programs take them (double-click interval,
// cursor blink, drag distance); a setting missing or out of range leaves the toolkit's own.
InputHints desktopInputHints(const InputHints &toolkit, const std::map<QByteArray, qint32> &settings);

// On an X display whose desktop runs a settings manager (GNOME's, Xfce's, MATE's, Cinnamon's, or xsettingsd), reads
// its settings at start and whenever the manager changes them, starts late or goes away: the toolkit's input hints and
// the warning beep follow them. Elsewhere the toolkit's own hints stay, event sounds are on and no theme is named.
// It asks only the X server over the toolkit's own connection; changes arrive as its events, on the window's thread.
class DesktopSettings : public SoundSettings, private QAbstractNativeEventFilter {
public:
    explicit DesktopSettings(QGuiApplication &application);

    bool areEventSoundsOn() const override;
    QByteArray themeName() const override;
    // What the manager publishes now; nothing where none runs.
    const XSettings &settings() const { return current; }

private:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // Follows the manager whose window is `window` (none for no manager) and reads its settings.
    void follow(xcb_window_t window);
    xcb_window_t currentManager();
    void read();

    InputHints toolkitHints; // the toolkit's own, which a setting the manager does not give leaves
    XSettings current;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t selection = XCB_NONE; // _XSETTINGS_S<screen>, which the manager owns
    xcb_atom_t property = XCB_NONE;  // _XSETTINGS_SETTINGS, on the manager's window
    xcb_atom_t managerMessage = XCB_NONE; // MANAGER, which a manager that starts sends to the root window
    xcb_window_t manager = XCB_NONE;
};

} // namespace selvarin
