// The steps of the game's start on the desktop, each before, after or around the toolkit's.
#include "DesktopStart.h"

#include "Form1.h"
#include "FormStart.h"
#include "SessionBus.h"
#include "StartMessages.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace selvarin {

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

DesktopStart::DesktopStart(int &argc, char **argv) : argc(argc), argv(argv) {}

DesktopStart::~DesktopStart() = default;

std::optional<int> DesktopStart::prepareToolkit()
{
    commandLine = answerCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return commandLine.exitStatus;
    if (!hasDisplay() && !commandLine.namesDisplay) {
        std::fprintf(stderr, "%s\n", qPrintable(startFailureLine()));
        return EXIT_FAILURE;
    }
    environment.emplace(commandLine.namesPlatformTheme);
    // The check's thread is the process's first: the environment is complete by now. Asked while the toolkit
    // starts, it is answered before the window is made, where the toolkit would wait on the services.
    accessibilityCheck.emplace();
    return std::nullopt;
}

QApplication &DesktopStart::startToolkit()
{
    {
        StartMessages messages;
        application.emplace(argc, argv);
        messages.toolkitStarted();
    }
    environment->toolkitStarted();
    desktopSettings.emplace(*application);
    installToolkitTranslations(*application, QLocale());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
    beeper.emplace(*desktopSettings, QStringLiteral("Selvarin"), QString::fromLatin1(ApplicationId));
    return *application;
}

std::unique_ptr<Form1> DesktopStart::openWindow()
{
    // The toolkit's bridge would wait on a service that failed the check: it goes without one for the run.
    if (const auto failed = accessibilityCheck->failedService(displayAccessibilityBusAddress())) {
        std::fprintf(stderr, "%s\n", qPrintable(failed->line()));
        keepAccessibilityBridgeOff();
    }
    return openForm(*beeper);
}

} // namespace selvarin
