// The game's executable: opens the window, or says plainly why it cannot.
#include "Form1.h"
#include "SystemBeeper.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr auto DisplayNeeded =
    "selvarin: a display is needed to show the game's window; on a machine without one, run it as: xvfb-run selvarin\n";

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// A display that is named but cannot be reached makes the toolkit give up with a fatal message, which
// would abort and dump core; say what is wrong and leave quietly instead.
void reportFatalAndExit(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtFatalMsg)
        return;
    std::fputs(DisplayNeeded, stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs(DisplayNeeded, stderr);
        return EXIT_FAILURE;
    }
    const QtMessageHandler toolkitHandler = qInstallMessageHandler(reportFatalAndExit);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    QGuiApplication::setDesktopFileName("org.example.Selvarin");

    selvarin::SystemBeeper beeper;
    selvarin::Form1 window(beeper);
    window.show();
    return application.exec();
}
