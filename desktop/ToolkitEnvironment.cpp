// What the game tells the toolkit before it starts: no MIT-SHM, no session bus of its own, no desktop theme.
#include "ToolkitEnvironment.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <sys/stat.h>

#include <utility>

namespace selvarin {

namespace {

constexpr auto SessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr auto AccessibilityBusVariable = "AT_SPI_BUS_ADDRESS";
// Read by GTK when it starts (gtk_init), and never again.
constexpr auto NoGtkAccessibilityVariable = "NO_AT_BRIDGE";
// No transport of this name exists, so connecting fails at once.
constexpr auto NoBus = "disabled:";

std::optional<QByteArray> valueOf(const char *name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restore(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// The bus systemd's user session starts: the libraries look for it there when the environment names none.
bool hasRuntimeFolderBus()
{
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
        return false;
    struct stat status {};
    return ::stat((runtimeFolder + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool needsSessionBusBlocked()
{
    return !qEnvironmentVariableIsSet(SessionBusVariable) && !hasRuntimeFolderBus();
}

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
    if (needsSharedMemoryOff()) {
        qputenv("QT_XCB_NO_MITSHM", "1");
        readAtStart.push_back("QT_XCB_NO_MITSHM");
    }
    if (!qEnvironmentVariableIsSet(NoGtkAccessibilityVariable)) {
        qputenv(NoGtkAccessibilityVariable, "1");
        readAtStart.push_back(NoGtkAccessibilityVariable);
    }
    // The accessibility bridge stays off and the settings are read without being watched, as they would be with
    // the bus gone.
    if (needsSessionBusBlocked())
        qputenv(SessionBusVariable, NoBus);
}

void ToolkitEnvironment::takeBack()
{
    for (const char *name : readAtStart)
        qunsetenv(name);
    readAtStart.clear();
    if (std::exchange(isDesktopLookOff, false))
        QGuiApplication::setDesktopSettingsAware(true);
}

void ToolkitEnvironment::hideAccessibilityBuses()
{
    hiddenSessionBus = valueOf(SessionBusVariable);
    hiddenAccessibilityBus = valueOf(AccessibilityBusVariable);
    qputenv(SessionBusVariable, NoBus);
    qunsetenv(AccessibilityBusVariable);
}

void ToolkitEnvironment::showAccessibilityBuses(bool isSessionBusSilent)
{
    if (!isSessionBusSilent)
        restore(SessionBusVariable, hiddenSessionBus);
    restore(AccessibilityBusVariable, hiddenAccessibilityBus);
}

} // namespace selvarin
