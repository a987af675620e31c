// The X server's bell through its keyboard extension, rung for the game's window.
#pragma once

#include "WindowBell.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <memory>
#include <optional>

class QGuiApplication;

namespace selvarin {

// A desktop that handles the X bell switches XKB's AudibleBell control off and hears each bell as an XkbBellNotify
// naming the window: mutter always, KDE's kaccess with its visible or custom bell. The control is asked once and
// then followed through its change events, on the toolkit's own connection.
class XkbWindowBell : public WindowBell, private QAbstractNativeEventFilter {
public:
    // The bell of `application`'s X display; null on any other display, or where the server has no XKB.
    static std::unique_ptr<XkbWindowBell> ofDisplay(QGuiApplication &application);
    ~XkbWindowBell() override;
    XkbWindowBell(const XkbWindowBell &) = delete;
    XkbWindowBell &operator=(const XkbWindowBell &) = delete;

    bool isHandledByDesktop() override;
    // The bell, as GTK rings it (XkbBell), for the window that has the focus, or else the first one shown.
    void ring() override;

private:
    XkbWindowBell(xcb_connection_t *connection, uint8_t eventBase);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    xcb_connection_t *connection;
    uint8_t eventBase;
    // The first request for the control, answered by the first miss; a change seen before then is newer.
    std::optional<unsigned int> asked;
    bool isAudible = true;
};

} // namespace selvarin
