// The game's start on the desktop, in the order the toolkit needs: before it starts, once it has, around the window.
#pragma once

#include "AccessibilityServicesCheck.h"
#include "DesktopBeeper.h"
#include "DesktopSettings.h"
#include "ProgramStart.h"
#include "ToolkitEnvironment.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace selvarin {

class Form1;

// The desktop's counterpart of openForm (FormStart.h): it owns the toolkit and what the game sets up around it, and
// each step is one call, made in this order, once. It outlives the window it opens.
class DesktopStart {
public:
    // `argc` and `argv` are main's: the toolkit keeps them for its life.
    DesktopStart(int &argc, char **argv);
    ~DesktopStart();

    DesktopStart(const DesktopStart &) = delete;
    DesktopStart &operator=(const DesktopStart &) = delete;

    // Before the toolkit starts, while the program has one thread: answers the command line (--help, --version, a
    // mistake) and says in one line where no display is named at all; both return the exit status to leave with.
    // Otherwise sets the environment the toolkit is to start in (ToolkitEnvironment) and then starts the check of
    // the accessibility services, which runs while the toolkit starts; returns nothing.
    std::optional<int> prepareToolkit();

    // Starts the toolkit on the display; where it cannot, says why in one line and exits with a failure
    // (StartMessages). Then what needs it running: the desktop's settings (followed while the game runs), Qt's texts
    // in the player's language, the desktop entry's name, and the desktop's warning sound.
    QApplication &startToolkit();

    // Makes the game's window, not yet shown, once the accessibility check has answered: where a service that the
    // toolkit's bridge waits on failed, says so in one line, and the window comes without screen reader support.
    std::unique_ptr<Form1> openWindow();

private:
    int &argc;
    char **argv;
    CommandLineAnswer commandLine;
    std::optional<ToolkitEnvironment> environment;
    std::optional<AccessibilityServicesCheck> accessibilityCheck;
    std::optional<QApplication> application;
    std::optional<DesktopSettings> desktopSettings; // after the application, whose X connection it reads
    std::optional<DesktopBeeper> beeper; // after the application and the settings, which it needs while it lives
};

} // namespace selvarin
