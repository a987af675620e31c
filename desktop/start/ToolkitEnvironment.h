// What the game tells the toolkit before it starts: environment variables, and whether to take on the desktop's look.
#pragma once

namespace selvarin {

// The game's own variable: set to 1, the X11 backend keeps MIT-SHM shared memory.
inline constexpr auto KeepX11SharedMemoryVariable = "SELVARIN_MITSHM";

// Settings made in the environment because the libraries read them only there, and the toolkit's one setting
// that must be made before its start. A variable the user had set is never touched.
//
// The environment is changed here and nowhere else, before the first thread of the process starts (the toolkit's
// X event thread, the accessibility check's, the sound's): glibc gives no guarantee to a getenv that runs beside a
// setenv, and libdbus and the toolkit read the environment on those threads. What is set stays for the
// game's life, and the processes it starts (a sound server that libpulse spawns) inherit it: none of them reads
// these variables but the session bus's, which they are to go without too.
class ToolkitEnvironment {
public:
    // Call before the QApplication is made and before any thread starts. `isThemeNamedOnCommandLine`: the command
    // line gave -platformtheme.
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
    // accessibility bridge asks for the bus once the window is made, and those of any process the game starts (a
    // sound server that libpulse spawns). An address that no library can reach makes them all go without a bus.
    explicit ToolkitEnvironment(bool isThemeNamedOnCommandLine = false);

    // Call once the toolkit has started: gives it back its default for the desktop's look, which only its start
    // reads, for whatever makes a platform theme later (a file dialog) to take the desktop's.
    void toolkitStarted();

private:
    bool isDesktopLookOff = false;
};

} // namespace selvarin
