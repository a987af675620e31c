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
    explicit ToolkitEnvironment(bool isThemeNamedOnCommandLine = false);

    // Call once the toolkit has started: gives back its default for the desktop's look, for a later platform theme.
    void toolkitStarted();

private:
    bool isDesktopLookOff = false;
};

} // namespace selvarin
