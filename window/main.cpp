// The game's executable: opens the window, or says plainly why it cannot.
#include "CanberraSound.h"
#include "DesktopBeeper.h"
#include "Form1.h"
#include "SystemBeeper.h"
#include "X11SharedMemory.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The desktop entry's name: the desktops match the window and its sounds to the launcher by it.
constexpr auto ApplicationId = "org.example.Selvarin";

constexpr auto DisplayNeeded = "selvarin: a display is needed to show the game's window%s; on a machine without one, "
                               "run it as: xvfb-run selvarin\n";

// What the toolkit said while it was starting, held back until we know whether it could start at all.
QStringList startMessages;
QtMessageHandler toolkitHandler = nullptr;

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// A display that is named but cannot be reached makes the toolkit give up with a fatal message, which
// would abort and dump core after a screenful of plugin advice; say in one line what is wrong instead,
// with the toolkit's first word on it as the reason, and leave quietly.
void holdBackStartMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    startMessages << message;
    if (type != QtFatalMsg)
        return;
    const QString reason = QStringLiteral(" (%1)").arg(startMessages.constFirst().section(QLatin1Char('\n'), 0, 0));
    std::fprintf(stderr, DisplayNeeded, qPrintable(reason));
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
    if (!hasDisplay()) {
        std::fprintf(stderr, DisplayNeeded, "");
        return EXIT_FAILURE;
    }
    selvarin::sendX11PixelsOverTheConnection();
    toolkitHandler = qInstallMessageHandler(holdBackStartMessage);
    QApplication application(argc, argv);
    releaseStartMessages();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));

    selvarin::SystemBeeper toolkitBeeper;
    selvarin::CanberraSound themeSound(QStringLiteral("Selvarin"), QString::fromLatin1(ApplicationId));
    selvarin::DesktopBeeper beeper(themeSound, toolkitBeeper);
    selvarin::Form1 window(beeper);
    window.show();
    return application.exec();
}
