// The game's executable: opens the window, or says plainly why it cannot.
#include "AccessibilityServicesCheck.h"
#include "DesktopBeeper.h"
#include "DesktopSettings.h"
#include "Form1.h"
#include "FormStart.h"
#include "ProgramStart.h"
#include "ToolkitEnvironment.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The desktop entry's name: the desktops match the window and its sounds to the launcher by it.
// SELVARIN_APP_ID comes from packaging/CMakeLists.txt, which names the desktop files after it.
constexpr auto ApplicationId = SELVARIN_APP_ID;

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    const selvarin::CommandLineAnswer commandLine = selvarin::answerCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (!hasDisplay() && !commandLine.namesDisplay) {
        std::fprintf(stderr, "%s\n", qPrintable(selvarin::startFailureLine()));
        return EXIT_FAILURE;
    }
    selvarin::ToolkitEnvironment environment(commandLine.namesPlatformTheme);
    // Asked while the toolkit starts, and answered before the window is made, where the toolkit would wait on them.
    selvarin::AccessibilityServicesCheck accessibilityCheck;
    selvarin::holdBackStartMessages();
    QApplication application(argc, argv);
    selvarin::releaseStartMessages();
    environment.takeBack();
    selvarin::DesktopSettings desktopSettings(application);
    selvarin::installToolkitTranslations(application, QLocale());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));

    selvarin::DesktopBeeper beeper(desktopSettings, QStringLiteral("Selvarin"), QString::fromLatin1(ApplicationId));
    const std::optional<selvarin::SilentService> silent
        = accessibilityCheck.silentService(selvarin::displayAccessibilityBusAddress());
    if (silent) {
        std::fprintf(stderr, "%s\n", qPrintable(silent->line(selvarin::AccessibilityServicesCheck::Bound)));
        environment.hideAccessibilityBuses();
    }
    const std::unique_ptr<selvarin::Form1> window = selvarin::openForm(beeper);
    if (silent)
        environment.showAccessibilityBuses(silent->service == selvarin::AccessibilityService::SessionBus);
    window->show();
    return application.exec();
}
