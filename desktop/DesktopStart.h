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

// Owns the toolkit and what is set up around it; each step is one call, made once, in this order.
class DesktopStart {
public:
    // `argc` and `argv` are main's: the toolkit keeps them for its life.
    DesktopStart(int &argc, char **argv);
    ~DesktopStart();

    // While the program has one thread: the exit status where the command line is answered or no display is named;
    // else sets the toolkit's environment and starts the accessibility check.
    std::optional<int> prepareToolkit();

    // Starts the toolkit, or says in one line why it cannot and exits; then what is set up around it.
    QApplication &startToolkit();

    // The game's window, not yet shown, once the accessibility check has answered; without the bridge where it failed.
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
