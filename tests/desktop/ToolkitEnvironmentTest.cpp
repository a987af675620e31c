// What the game sets for the toolkit: only where the user has chosen nothing, and the start-only settings taken back.
#include "ToolkitEnvironment.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace selvarin;

namespace {

// Names of the environment variables the tests set and read; each test restores the user's value
// through them, so rows do not leak settings into one another.
constexpr const char *NoSharedMemory = "QT_XCB_NO_MITSHM";
constexpr const char *KeepSharedMemory = "SELVARIN_MITSHM";
constexpr const char *SessionBus = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char *AccessibilityBus = "AT_SPI_BUS_ADDRESS";
constexpr const char *NoGtkAccessibility = "NO_AT_BRIDGE";
constexpr const char *PlatformTheme = "QT_QPA_PLATFORMTHEME";

// A null QByteArray stands for a variable that is not set, an empty one for a variable set to nothing.
QByteArray valueOf(const char *name) { return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(); }

// The counterpart of valueOf: a null value unsets the variable, while an empty but non-null one,
// such as QByteArray(""), sets it to nothing.
void setOrUnset(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// A listening socket where the desktop's bus would be, $XDG_RUNTIME_DIR/bus.
int listenAt(const QString &path)
{
    // Returns the socket so the caller can close it. The path is cut to fit sun_path less one
    // byte, and that last byte stays zero because the address is zero-initialised.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::listen(socket, 1);
    return socket;
}

} // namespace

// Each slot sets every variable its rows name before it constructs a ToolkitEnvironment, so the
// constructor sees only what the row chose.
class ToolkitEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void setsOnlyWhatTheUserLeftOpen_data();
    void setsOnlyWhatTheUserLeftOpen();
    void keepsGtkOffTheAccessibilityBusWhileTheToolkitStarts_data();
    void keepsGtkOffTheAccessibilityBusWhileTheToolkitStarts();
    void hidesTheAccessibilityBusesWhileTheWindowIsMade_data();
    void hidesTheAccessibilityBusesWhileTheWindowIsMade();
    void leavesTheDesktopThemeToThePlayer_data();
    void leavesTheDesktopThemeToThePlayer();
};

// In these columns a null QByteArray means unset and an empty one means set to nothing. For
// example, the row "nothing chosen" has no bus variable and no socket, so DBUS_SESSION_BUS_ADDRESS
// becomes "disabled:" both while the toolkit starts and after takeBack.
void ToolkitEnvironmentTest::setsOnlyWhatTheUserLeftOpen_data()
{
    QTest::addColumn<QByteArray>("userNoSharedMemory");
    QTest::addColumn<QByteArray>("userKeepSharedMemory");
    QTest::addColumn<QByteArray>("userBus");
    QTest::addColumn<bool>("hasRuntimeFolderBus");
    QTest::addColumn<QByteArray>("startNoSharedMemory"); // while the toolkit starts
    QTest::addColumn<QByteArray>("bus");                 // while the toolkit starts and afterwards
    const QByteArray unset;
    const QByteArray disabled("disabled:");
    QTest::newRow("nothing chosen") << unset << unset << unset << false << QByteArray("1") << disabled;
    QTest::newRow("SELVARIN_MITSHM=1 keeps MIT-SHM") << unset << QByteArray("1") << unset << false << unset << disabled;
    QTest::newRow("SELVARIN_MITSHM=0 does not") << unset << QByteArray("0") << unset << false << QByteArray("1") << disabled;
    QTest::newRow("the user's own QT_XCB_NO_MITSHM, even empty")
        << QByteArray("") << unset << unset << false << QByteArray("") << disabled;
    QTest::newRow("a bus in the environment")
        << unset << unset << QByteArray("unix:path=/nowhere") << false << QByteArray("1") << QByteArray("unix:path=/nowhere");
    // A listening socket at the runtime folder's bus leaves the session bus variable unset, since
    // the bus is found there.
    QTest::newRow("a bus in the runtime folder") << unset << unset << unset << true << QByteArray("1") << unset;
}

void ToolkitEnvironmentTest::setsOnlyWhatTheUserLeftOpen()
{
    QFETCH(QByteArray, userNoSharedMemory);
    QFETCH(QByteArray, userKeepSharedMemory);
    QFETCH(QByteArray, userBus);
    QFETCH(bool, hasRuntimeFolderBus);
    QFETCH(QByteArray, startNoSharedMemory);
    QFETCH(QByteArray, bus);
    QTemporaryDir runtimeFolder;
    QVERIFY(runtimeFolder.isValid());
    // The value -1 marks rows without a socket, so close runs only on a socket that was opened.
    const int busSocket = hasRuntimeFolderBus ? listenAt(runtimeFolder.filePath(QStringLiteral("bus"))) : -1;
    // XDG_RUNTIME_DIR must point at the temporary folder before construction, so the bus looked
    // for is the one this row made or left absent.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    setOrUnset(NoSharedMemory, userNoSharedMemory);
    setOrUnset(KeepSharedMemory, userKeepSharedMemory);
    setOrUnset(SessionBus, userBus);

    ToolkitEnvironment environment;
    QCOMPARE(valueOf(NoSharedMemory), startNoSharedMemory);
    QCOMPARE(valueOf(SessionBus), bus);
    // takeBack restores QT_XCB_NO_MITSHM and SELVARIN_MITSHM to the user's values, but the session
    // bus keeps its start value: in the "nothing chosen" row, "disabled:" stays.
    environment.takeBack();
    // What the user set stays; what was set for the toolkit's start goes.
    QCOMPARE(valueOf(NoSharedMemory), userNoSharedMemory);
    QCOMPARE(valueOf(KeepSharedMemory), userKeepSharedMemory);
    QCOMPARE(valueOf(SessionBus), bus);
    if (busSocket >= 0)
        ::close(busSocket);
}

void ToolkitEnvironmentTest::keepsGtkOffTheAccessibilityBusWhileTheToolkitStarts_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("whileStarting");
    QTest::newRow("nothing chosen") << QByteArray() << QByteArray("1");
    // A value the user gave is kept as it is, even one that would turn the setting off.
    QTest::newRow("the user's own, even 0") << QByteArray("0") << QByteArray("0");
}

void ToolkitEnvironmentTest::keepsGtkOffTheAccessibilityBusWhileTheToolkitStarts()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, whileStarting);
    // Unsetting on a null value keeps the previous row's NO_AT_BRIDGE from reaching this one.
    setOrUnset(NoGtkAccessibility, user);
    ToolkitEnvironment environment;
    QCOMPARE(valueOf(NoGtkAccessibility), whileStarting);
    // Not left to the processes the game starts.
    environment.takeBack();
    QCOMPARE(valueOf(NoGtkAccessibility), user);
}

void ToolkitEnvironmentTest::hidesTheAccessibilityBusesWhileTheWindowIsMade_data()
{
    QTest::addColumn<QByteArray>("userBus");
    QTest::addColumn<QByteArray>("userAccessibilityBus");
    QTest::addColumn<bool>("isSessionBusSilent");
    QTest::addColumn<QByteArray>("busAfterwards");
    const QByteArray unset;
    const QByteArray bus("unix:path=/run/user/1000/bus");
    const QByteArray accessibilityBus("unix:path=/run/user/1000/at-spi/bus");
    QTest::newRow("the session bus answered") << bus << unset << false << bus;
    // When the session bus stayed silent, showing the buses again leaves "disabled:" in place
    // rather than the user's address.
    QTest::newRow("the session bus did not answer: it stays hidden") << bus << unset << true << QByteArray("disabled:");
    // A socket is made for every row here, so a bus found in the runtime folder stays unnamed
    // after showing.
    QTest::newRow("the runtime folder's bus, not named") << unset << unset << false << unset;
    QTest::newRow("an accessibility bus named too") << bus << accessibilityBus << false << bus;
    QTest::newRow("an accessibility bus named, set to nothing") << bus << QByteArray("") << false << bus;
}

void ToolkitEnvironmentTest::hidesTheAccessibilityBusesWhileTheWindowIsMade()
{
    QFETCH(QByteArray, userBus);
    QFETCH(QByteArray, userAccessibilityBus);
    QFETCH(bool, isSessionBusSilent);
    QFETCH(QByteArray, busAfterwards);
    QTemporaryDir runtimeFolder;
    QVERIFY(runtimeFolder.isValid());
    // The socket is made unconditionally so every row has a bus in the runtime folder.
    const int busSocket = listenAt(runtimeFolder.filePath(QStringLiteral("bus")));
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    setOrUnset(SessionBus, userBus);
    setOrUnset(AccessibilityBus, userAccessibilityBus);

    ToolkitEnvironment environment;
    // takeBack runs first, so hiding and showing act on the environment as it is after start.
    environment.takeBack();
    // Hiding sets the session bus to "disabled:" and unsets AT_SPI_BUS_ADDRESS, whatever the user
    // had named.
    environment.hideAccessibilityBuses();
    QCOMPARE(valueOf(SessionBus), QByteArray("disabled:"));
    QCOMPARE(valueOf(AccessibilityBus), QByteArray());
    // Showing restores the user's accessibility bus, including an empty value, and restores the
    // session bus only when it was not silent.
    environment.showAccessibilityBuses(isSessionBusSilent);
    QCOMPARE(valueOf(SessionBus), busAfterwards);
    QCOMPARE(valueOf(AccessibilityBus), userAccessibilityBus);
    ::close(busSocket);
}

void ToolkitEnvironmentTest::leavesTheDesktopThemeToThePlayer_data()
{
    QTest::addColumn<QByteArray>("userTheme");
    QTest::addColumn<bool>("isThemeNamedOnCommandLine");
    QTest::addColumn<bool>("isDesktopThemeTaken"); // while the toolkit starts
    QTest::newRow("none named") << QByteArray() << false << false;
    // An empty QT_QPA_PLATFORMTHEME counts as no theme named, like an unset one.
    QTest::newRow("an empty variable names none") << QByteArray("") << false << false;
    QTest::newRow("named in the environment") << QByteArray("gtk3") << false << true;
    QTest::newRow("named on the command line") << QByteArray() << true << true;
}

// The desktop's theme is taken only where the player names one; either way the toolkit is left with its own
// default once it has started, for nothing that runs later to inherit.
void ToolkitEnvironmentTest::leavesTheDesktopThemeToThePlayer()
{
    QFETCH(QByteArray, userTheme);
    QFETCH(bool, isThemeNamedOnCommandLine);
    QFETCH(bool, isDesktopThemeTaken);
    setOrUnset(PlatformTheme, userTheme);
    // Each row must start desktop-aware; the previous row's takeBack is what restores this.
    QVERIFY(QGuiApplication::desktopSettingsAware());

    ToolkitEnvironment environment(isThemeNamedOnCommandLine);
    // Construction turns desktop settings off unless a theme is named in the environment or on the
    // command line.
    QCOMPARE(QGuiApplication::desktopSettingsAware(), isDesktopThemeTaken);
    environment.takeBack();
    QVERIFY(QGuiApplication::desktopSettingsAware());
    QCOMPARE(valueOf(PlatformTheme), userTheme);
}

// Runs under a QCoreApplication, so desktopSettingsAware is read and changed without a platform
// plugin being loaded.
QTEST_GUILESS_MAIN(ToolkitEnvironmentTest)
#include "ToolkitEnvironmentTest.moc"
