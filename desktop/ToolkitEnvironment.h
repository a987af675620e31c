// What the game tells the toolkit before it starts: environment variables, and whether to take on the desktop's look.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace selvarin {

// The game's own variable: set to 1, the X11 backend keeps MIT-SHM shared memory.
inline constexpr auto KeepX11SharedMemoryVariable = "SELVARIN_MITSHM";

// Settings made in the environment because the libraries read them only there, and the toolkit's one setting
// that must be made before its start. A variable the user had set is never touched.
class ToolkitEnvironment {
public:
    // Call before the QApplication is made. `isThemeNamedOnCommandLine`: the command line gave -platformtheme.
    //
    // Unless the player has named a platform theme (QT_QPA_PLATFORMTHEME, or -platformtheme), the toolkit is to
    // start without the desktop's own: the window's face, fonts and colours are fixed, and where the desktop is
    // GNOME, Xfce, MATE, Cinnamon or LXDE the desktop's theme is GTK's, which brings all of GTK 3 and its
    // libraries into the game for nothing a player sees. What a player does notice of the desktop's settings
    // in this window, the double-click interval and the cursor's blink, is read without it
    // (DesktopInputSettings.h).
    //
    // Unless the user has set QT_XCB_NO_MITSHM, or SELVARIN_MITSHM=1, the X11 backend is to send the window's
    // pixels over its connection instead of through MIT-SHM shared memory.
    //
    // Unless the user has set NO_AT_BRIDGE, GTK, which GTK's platform theme starts inside the toolkit's start, is
    // to leave out its own bridge to screen readers: it would connect to the accessibility bus with no bound (a
    // frozen one keeps the window from ever showing), and would show screen readers a second application of the
    // game's, with no window. The game's widgets are the toolkit's, which its own bridge tells of.
    //
    // Where neither the environment nor the runtime folder names a session bus, the D-Bus libraries would start
    // a dbus-daemon through the X server ("autolaunch"), and that daemon outlives the game: Qt's, which the
    // accessibility bridge asks for the bus once the window is made, GIO's, through which the desktop's sound
    // settings are watched from the first beep on, and those of any process the game starts (a sound server
    // that libpulse spawns). An address that no library can reach makes them all go without a bus; unlike the
    // X11 setting it stays for the game's life, since they read it long after the toolkit has started.
    explicit ToolkitEnvironment(bool isThemeNamedOnCommandLine = false);

    // Call once the toolkit has started: removes what only its start reads, so that no process the game
    // starts inherits it, and gives the toolkit back its default for the desktop's look.
    void takeBack();

    // Call just before the window is made, where the toolkit's accessibility bridge is to stay off for this run:
    // the bridge, made with the window's first widget, then finds neither an accessibility bus named in the
    // environment nor a session bus that leads to one, and gives up at once.
    void hideAccessibilityBuses();
    // Call once the window is made: gives back what hideAccessibilityBuses hid, for the libraries that read it
    // later (GIO, which follows the desktop's sound settings over the session bus) and for the processes the game
    // starts. With `isSessionBusSilent` the session bus stays hidden: it did not answer, and the game goes on
    // without it, as where there is none.
    void showAccessibilityBuses(bool isSessionBusSilent);

private:
    std::vector<const char *> readAtStart; // the names of the variables set here for the toolkit's start
    // The values hideAccessibilityBuses replaced (an unset variable as nothing).
    std::optional<QByteArray> hiddenSessionBus;
    std::optional<QByteArray> hiddenAccessibilityBus;
    bool isDesktopLookOff = false;
};

} // namespace selvarin
