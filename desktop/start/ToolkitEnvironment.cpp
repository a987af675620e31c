// What the game tells the toolkit before it starts: no MIT-SHM, no session bus of its own, no desktop theme.
#include "ToolkitEnvironment.h"

#include "SessionBus.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <utility>

namespace selvarin {

namespace {

// Shared memory pays off for large images. This window's steady repaint is the time box, once a second, and
// for that the shared-memory path costs more than it saves: measured side by side under Xvfb
// (window_start_benchmark, see README.md), the game woke three times a second with it and once without
// it, and spent about a fifth less CPU time while idle with the clock running, the X server no more. The
// backend reads only whether QT_XCB_NO_MITSHM is set, so a user who wants it back says so in a variable of
// the game's own.
bool needsSharedMemoryOff()
{
    return !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") && qgetenv(KeepX11SharedMemoryVariable) != "1";
}

// The toolkit takes the first theme it finds of the one the player named and then the desktop's. With the
// desktop's settings off, the desktop adds none to that list: the toolkit's generic theme is taken, as on a
// desktop it does not know, and a theme the player named would still come first.
bool needsDesktopLookOff(bool isThemeNamedOnCommandLine)
{
    return !isThemeNamedOnCommandLine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
}

} // namespace

ToolkitEnvironment::ToolkitEnvironment(bool isThemeNamedOnCommandLine)
{
    if (needsDesktopLookOff(isThemeNamedOnCommandLine)) {
        QGuiApplication::setDesktopSettingsAware(false);
        isDesktopLookOff = true;
    }
    if (needsSharedMemoryOff())
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Read by GTK when it starts (gtk_init), and never again.
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE"))
        qputenv("NO_AT_BRIDGE", "1");
    // Nothing autolaunches a bus then, and the accessibility bridge stays off as it would with the bus gone.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && sessionBusAddress().isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
}

void ToolkitEnvironment::toolkitStarted()
{
    if (std::exchange(isDesktopLookOff, false))
        QGuiApplication::setDesktopSettingsAware(true);
}

} // namespace selvarin
