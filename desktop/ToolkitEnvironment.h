// The environment variables the game sets for the toolkit before it starts, and takes back once it has read them.
#pragma once

#include <vector>

namespace selvarin {

// The game's own variable: set to 1, the X11 backend keeps MIT-SHM shared memory (see sendX11PixelsOverTheConnection).
inline constexpr auto KeepX11SharedMemoryVariable = "SELVARIN_MITSHM";

// The settings are made for the toolkit alone: once it has read them they are taken out of the environment
// again, so that no process the game starts (a sound server that libcanberra spawns, for one) inherits them.
// A variable the user had set is never touched.
class ToolkitEnvironment {
public:
    // Call before the QApplication is made.
    //
    // Where neither the environment nor the runtime folder names a session bus, the D-Bus libraries (Qt's, which
    // the accessibility bridge asks for the bus, and GIO's, through which the desktop's sound settings are read)
    // would start a dbus-daemon through the X server ("autolaunch"), and that daemon outlives the game. An
    // address that no library can reach makes them go without a bus.
    //
    // Unless the user has set QT_XCB_NO_MITSHM, or SELVARIN_MITSHM=1, the X11 backend sends the window's
    // pixels over its connection instead of through MIT-SHM shared memory.
    ToolkitEnvironment();

    // Call once the toolkit has read them: removes the variables set here.
    void takeBack();

private:
    void set(const char *name, const char *value);

    std::vector<const char *> setHere; // the names of the variables set here
};

} // namespace selvarin
