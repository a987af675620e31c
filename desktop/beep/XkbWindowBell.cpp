// Ringing the X bell for the game's window, and following whether the desktop handles it.
#include "XkbWindowBell.h"

#include "X11Property.h"

#include <QGuiApplication>
#include <QWindow>

// XKB's header names a member `explicit`, which C++ reads as the keyword: the macro renames it for the header alone.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit dont_use_cxx_explicit
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace selvarin {

std::unique_ptr<XkbWindowBell> XkbWindowBell::ofDisplay(QGuiApplication &application)
{
    xcb_connection_t *connection = toolkitConnection();
    if (!connection)
        return nullptr;
    // The toolkit has asked for the extension when it connected (its keyboard is XKB's): this is answered at once.
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!extension || !extension->present)
        return nullptr;
    std::unique_ptr<XkbWindowBell> bell(new XkbWindowBell(connection, extension->first_event));
    application.installNativeEventFilter(bell.get());
    return bell;
}

XkbWindowBell::XkbWindowBell(xcb_connection_t *connection, uint8_t eventBase)
    : connection(connection), eventBase(eventBase)
{
    // Only the controls' changes are added to what the connection hears of the keyboard; the toolkit's own
    // selections stay.
    const xcb_xkb_select_events_details_t noDetails{};
    xcb_xkb_select_events_aux(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_CONTROLS_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_CONTROLS_NOTIFY, 0, 0, &noDetails);
    asked = xcb_xkb_get_controls(connection, XCB_XKB_ID_USE_CORE_KBD).sequence;
    xcb_flush(connection);
}

XkbWindowBell::~XkbWindowBell()
{
    if (asked)
        xcb_discard_reply(connection, *asked);
}

bool XkbWindowBell::isHandledByDesktop()
{
    if (asked) {
        const auto controls = ownedReply(xcb_xkb_get_controls_reply(connection, {*asked}, nullptr));
        asked.reset();
        if (controls)
            isAudible = controls->enabledControls & XCB_XKB_BOOL_CTRL_AUDIBLE_BELL_MASK;
    }
    return !isAudible;
}

void XkbWindowBell::ring()
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        for (QWindow *shown : QGuiApplication::topLevelWindows())
            if (shown->isVisible() && !window)
                window = shown;
    // Percent 0 is the desktop's own volume; pitch and duration 0 its own tone.
    xcb_xkb_bell(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_ID_DFLT_XI_CLASS, XCB_XKB_ID_DFLT_XI_ID, 0, false,
                 false, 0, 0, XCB_ATOM_NONE, window ? xcb_window_t(window->winId()) : XCB_NONE);
    xcb_flush(connection);
}

bool XkbWindowBell::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // XKB's events share one code; which one it is comes next.
    if ((event->response_type & ~0x80) != eventBase || event->pad0 != XCB_XKB_CONTROLS_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_xkb_controls_notify_event_t *>(event);
    isAudible = change->enabledControls & XCB_XKB_BOOL_CTRL_AUDIBLE_BELL_MASK;
    // What was asked before this change is older than it.
    if (asked) {
        xcb_discard_reply(connection, *asked);
        asked.reset();
    }
    return false;
}

} // namespace selvarin
