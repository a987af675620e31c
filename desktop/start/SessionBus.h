// Where the desktop's session bus is, as the D-Bus libraries find it, and the address of no bus at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace selvarin {

// An address of a transport that does not exist: connecting to it fails at once, so whoever is given it goes without.
inline constexpr auto NoBusAddress = "disabled:";

// The address libdbus (and so the toolkit) connects to as the session bus: DBUS_SESSION_BUS_ADDRESS, or else systemd's
// $XDG_RUNTIME_DIR/bus; empty where neither names one and the libraries would start one through the X server.
QByteArray sessionBusAddress();

// The names under which the toolkit keeps its session bus connection and its accessibility bridge its bus's.
struct BridgeConnectionNames {
    QString sessionBus = QStringLiteral("qt_default_session_bus");
    QString accessibilityBus = QStringLiteral("a11y");
};

// Keeps the toolkit's bridge to screen readers off for the run, the environment untouched: leaves connections to
// NoBusAddress under `names`, which the toolkit hands back to the bridge when it asks for them, and checks that the
// bridge would find them dead. Where one is alive (a Qt that renamed its connections, or one made before this),
// returns the one line that says so, also written on stderr. Call with the QApplication made, before the window.
std::optional<QString> keepAccessibilityBridgeOff(const BridgeConnectionNames &names = {});

} // namespace selvarin
