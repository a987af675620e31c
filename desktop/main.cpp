// The game's executable: opens the window, or says plainly why it cannot.
#include "AccessibleInterfaces.h"
#include "DesktopBeeper.h"
#include "Form1.h"
#include "ProgramStart.h"
#include "SessionBus.h"
#include "X11SharedMemory.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The desktop entry's name: the desktops match the window and its sounds to the launcher by it.
// SELVARIN_APP_ID comes from packaging/CMakeLists.txt, which names the desktop files after it.
constexpr auto ApplicationId = SELVARIN_APP_ID;

// What the toolkit said while it was starting, held back until we know whether it could start at all.
QStringList startMessages;
QtMessageHandler toolkitHandler = nullptr;

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

void printStartFailure(const QStringList &messages)
{
    std::fprintf(stderr, "%s\n", selvarin::startFailureLine(messages).toLocal8Bit().constData());
}

// A display that is named but cannot be reached, or a platform plugin that is not installed, makes the
// toolkit give up with a fatal message, which would abort and dump core after a screenful of plugin
// advice; say in one line what is wrong instead, and leave quietly.
void holdBackStartMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    startMessages << message;
    if (type != QtFatalMsg)
        return;
    printStartFailure(startMessages);
    std::_Exit(EXIT_FAILURE);
}

// The toolkit started after all: what it said goes out as it would have.
void releaseStartMessages()
{
    qInstallMessageHandler(toolkitHandler);
    for (const QString &message : std::as_const(startMessages))
        qWarning("%s", qPrintable(message));
    startMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    const selvarin::CommandLineAnswer commandLine = selvarin::answerCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (!hasDisplay() && !commandLine.namesPlatform) {
        printStartFailure({});
        return EXIT_FAILURE;
    }
    selvarin::preventSessionBusAutolaunch();
    selvarin::sendX11PixelsOverTheConnection();
    toolkitHandler = qInstallMessageHandler(holdBackStartMessage);
    QApplication application(argc, argv);
    releaseStartMessages();
    selvarin::useLightFace();
    selvarin::installToolkitTranslations(application, QLocale());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));

    selvarin::DesktopBeeper beeper(QStringLiteral("Selvarin"), QString::fromLatin1(ApplicationId));
    selvarin::installAccessibleInterfaces();
    selvarin::Form1 window(beeper);
    window.show();
    return application.exec();
}
