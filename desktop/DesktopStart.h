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

// The desktop's counterpart of openForm (FormStart.h): owns the toolkit and what is set up around it; each step is
// one call, made once, in this order. It outlives the window it opens.
class DesktopStart {
public:
    // `argc` and `argv` are main's: the toolkit keeps them for its life.
    DesktopStart(int &argc, char **argv);
    ~DesktopStart();

    DesktopStart(const DesktopStart &) = delete;
    DesktopStart &operator=(const DesktopStart &) = delete;

    // While the program has one thread: answers the command line, or says that no display is named, and returns the
    // exit status; else sets the toolkit's environment and starts the accessibility check, and returns nothing.
    std::optional<int> prepareToolkit();

    // Starts the toolkit, or says in one line why it cannot and exits; then the desktop's settings, Qt's texts in
    // the player's language, the desktop entry's name and the warning beep.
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
