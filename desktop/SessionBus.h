// Keeping the program from starting a D-Bus session bus of its own where the desktop runs none.
#pragma once

namespace selvarin {

// Call before the QApplication is made. Where neither the environment nor the runtime folder names a session
// bus, the D-Bus libraries (Qt's, which the accessibility bridge asks for the bus, and GIO's, through which
// the desktop's settings are watched) would start a dbus-daemon through the X server ("autolaunch"), and that
// daemon outlives the game. This names an address that no library can reach, so they go without a bus.
void preventSessionBusAutolaunch();

} // namespace selvarin
