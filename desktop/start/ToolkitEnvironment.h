// What the game tells the toolkit before it starts: environment variables, and whether to take on the desktop's look.
#pragma once

namespace selvarin {

// The game's own variable: set to 1, the X11 backend keeps MIT-SHM shared memory.
inline constexpr auto KeepX11SharedMemoryVariable = "SELVARIN_MITSHM";

// The settings that libraries read only in the environment, and the toolkit's one that must precede its start; a
// variable the user set is never touched. The environment is changed here only, before the process's first thread
// (glibc gives no guarantee to a getenv beside a setenv); the processes the game starts inherit it.
class ToolkitEnvironment {
public:
    // Call before the QApplication and before any thread. `isThemeNamedOnCommandLine`: -platformtheme was given.
    // - No desktop theme unless the player named one: on GTK desktops it would bring all of GTK 3 for nothing a
    //   player sees; the input settings a player notices come from XSETTINGS (DesktopSettings.h).
    // - No MIT-SHM (QT_XCB_NO_MITSHM) unless the user asked for it.
    // - NO_AT_BRIDGE for the GTK that a platform theme starts: its bridge would wait on the accessibility bus with no
    //   bound and show screen readers a second, windowless game.
    // - Where no session bus is named, NoBusAddress (SessionBus.h): the D-Bus libraries would otherwise start a
    //   dbus-daemon through the X server that outlives the game.
    explicit ToolkitEnvironment(bool isThemeNamedOnCommandLine = false);

    // Call once the toolkit has started: gives back its default for the desktop's look, for a later platform theme.
    void toolkitStarted();

private:
    bool isDesktopLookOff = false;
};

} // namespace selvarin
