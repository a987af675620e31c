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

// With the desktop's settings off the desktop adds no theme to the toolkit's list: on GTK desktops its theme would
// bring all of GTK 3 for nothing a player sees; the input settings a player notices come from DesktopSettings.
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
    // For the GTK that a platform theme starts (read by gtk_init only): its bridge would wait on the accessibility
    // bus with no bound and show screen readers a second, windowless game.
    if (!qEnvironmentVariableIsSet("NO_AT_BRIDGE"))
        qputenv("NO_AT_BRIDGE", "1");
    // Else the D-Bus libraries would start a dbus-daemon through the X server that outlives the game; the
    // accessibility bridge stays off as it would with the bus gone.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && sessionBusAddress().isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoBusAddress);
}

void ToolkitEnvironment::toolkitStarted()
{
    if (std::exchange(isDesktopLookOff, false))
        QGuiApplication::setDesktopSettingsAware(true);
}

} // namespace selvarin
