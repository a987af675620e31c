// What the game tells the toolkit before it starts: no MIT-SHM, no session bus of its own, no desktop theme.
#include "ToolkitEnvironment.h"

#include "SessionBus.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <utility>

namespace selvarin {

namespace {

// Shared memory pays off for large images, not for the time box's repaint once a second: under Xvfb
// (window_start_benchmark) the game woke three times a second with it and once without, and spent a fifth less CPU
// idle. The backend reads only whether QT_XCB_NO_MITSHM is set, so the way back is a variable of the game's own.
bool needsSharedMemoryOff()
{
    return !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") && qgetenv(KeepX11SharedMemoryVariable) != "1";
}

// With the desktop's settings off the desktop adds no theme to the toolkit's list: its generic one is taken.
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
