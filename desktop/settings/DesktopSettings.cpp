// Following the desktop's XSETTINGS manager over the toolkit's X connection.
#include "DesktopSettings.h"

#include "X11Property.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <X11/Xlib.h>

#include <optional>

namespace selvarin {

namespace {

// The setting names, as gnome-settings-daemon, xfsettingsd and xsettingsd publish them.
constexpr auto EventSounds = "Net/EnableEventSounds";
constexpr auto SoundThemeName = "Net/SoundThemeName";
constexpr auto DoubleClickTime = "Net/DoubleClickTime";
constexpr auto CursorBlink = "Net/CursorBlink";
constexpr auto CursorBlinkTime = "Net/CursorBlinkTime";
constexpr auto DragThreshold = "Net/DndDragThreshold";

// Far more than any desktop publishes; the length is counted in four-byte units.
constexpr uint32_t MaximumUnits = 64 * 1024;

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
    // GTK's blink time is one whole cycle, on and off, like the toolkit's flash time; no blink is a flash time of 0.
    if (const auto blink = settings.find(CursorBlink); blink != settings.end() && blink->second == 0)
        hints.cursorFlashTime = 0;
    else if (const auto cycle = positive(settings, CursorBlinkTime))
        hints.cursorFlashTime = *cycle;
    if (const auto distance = positive(settings, DragThreshold))
        hints.startDragDistance = *distance;
    return hints;
}

DesktopSettings::DesktopSettings(QGuiApplication &application)
    : toolkitHints(InputHints::of(*QGuiApplication::styleHints()))
{
    const auto *x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    connection = x11->connection();
    // The settings are per screen; the toolkit shows its windows on the display's default one.
    const int screenNumber = x11->display() ? DefaultScreen(x11->display()) : 0;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int index = 0; index < screenNumber && screen.rem; ++index)
        xcb_screen_next(&screen);
    if (!screen.rem)
        return;
    root = screen.data->root;
    // Everything is asked for before any answer is waited for: one round trip.
    const auto selectionCookie = internAtom(connection, "_XSETTINGS_S" + QByteArray::number(screenNumber));
    const auto propertyCookie = internAtom(connection, "_XSETTINGS_SETTINGS");
    const auto managerCookie = internAtom(connection, "MANAGER");
    const auto rootCookie = xcb_get_window_attributes(connection, root);
    selection = atomOf(connection, selectionCookie);
    property = atomOf(connection, propertyCookie);
    managerMessage = atomOf(connection, managerCookie);
    const auto rootAttributes = ownedReply(xcb_get_window_attributes_reply(connection, rootCookie, nullptr));
    if (!selection || !property || !managerMessage || !rootAttributes)
        return;
    // A manager that starts announces itself to the root window's StructureNotify listeners. The toolkit listens to
    // the root window already; its own events there are kept.
    if (!(rootAttributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        const uint32_t mask = rootAttributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    }
    application.installNativeEventFilter(this);
    follow(currentManager());
}

bool DesktopSettings::areEventSoundsOn() const
{
    const auto found = current.integers.find(EventSounds);
    return found == current.integers.end() || found->second != 0;
}

QByteArray DesktopSettings::themeName() const
{
    const auto found = current.strings.find(SoundThemeName);
    return found == current.strings.end() ? QByteArray() : found->second;
}

xcb_window_t DesktopSettings::currentManager()
{
    const auto owner = ownedReply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return owner ? owner->owner : XCB_NONE;
}

void DesktopSettings::follow(xcb_window_t window)
{
    manager = window;
    if (manager) {
        // The window's changes of its property and its end. A manager gone before this is asked leaves an error,
        // which is let pass: its settings then read as none, and the next manager announces itself.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_discard_reply(connection,
                          xcb_change_window_attributes_checked(connection, manager, XCB_CW_EVENT_MASK, &mask).sequence);
    }
    read();
}

void DesktopSettings::read()
{
    XSettings fresh;
    // Read after the window is listened to: a change made meanwhile is in what is read, or announced after it.
    if (manager)
        if (const auto bytes = byteProperty(connection, manager, property, property, MaximumUnits))
            fresh = readXSettings(*bytes);
    if (fresh == current)
        return;
    current = std::move(fresh);
    desktopInputHints(toolkitHints, current.integers).applyTo(*QGuiApplication::styleHints());
}

bool DesktopSettings::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (manager && change->window == manager && change->atom == property)
            read();
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        // The manager has gone; another may have taken its place already.
        const auto *destroyed = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (manager && destroyed->window == manager)
            follow(currentManager());
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto *announced = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (announced->window == root && announced->type == managerMessage && announced->format == 32
            && announced->data.data32[1] == selection)
            follow(announced->data.data32[2]);
        break;
    }
    }
    return false;
}

} // namespace selvarin
