// Reading an X window property as bytes, and the atoms that name properties.
#include "X11Property.h"

#include <QGuiApplication>

namespace selvarin {

xcb_connection_t *toolkitConnection()
{
    // Other backends may offer the X11 interface without a connection: the offscreen one does.
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_intern_atom_cookie_t internAtom(xcb_connection_t *connection, const QByteArray &name, bool isOnlyIfExists)
{
    return xcb_intern_atom(connection, isOnlyIfExists, uint16_t(name.size()), name.constData());
}

xcb_atom_t atomOf(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const auto reply = ownedReply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::optional<QByteArray> byteProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                                       xcb_atom_t type, std::uint32_t maximumUnits)
{
    const auto value = ownedReply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, property, type, 0, maximumUnits), nullptr));
    if (!value || value->format != 8)
        return std::nullopt;
    return QByteArray(static_cast<const char *>(xcb_get_property_value(value.get())),
                      xcb_get_property_value_length(value.get()));
}

} // namespace selvarin
