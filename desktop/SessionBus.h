// Where the desktop's session bus is, as the D-Bus libraries find it.
#pragma once

#include <QByteArray>

namespace selvarin {

// The address that libdbus (and so the toolkit) connects to as the session bus: DBUS_SESSION_BUS_ADDRESS
// where it is set, or else the bus that systemd's user session keeps in the runtime folder ($XDG_RUNTIME_DIR/bus)
// where there is one; empty where neither names a bus, and the libraries would start one through the X server
// ("autolaunch").
QByteArray sessionBusAddress();

} // namespace selvarin
