// The check of the accessibility services against desktops made of private bus daemons and fake services, each
// of which may answer, be frozen, never answer or not be there at all.
#include "AccessibilityServicesCheck.h"
#include "SessionBus.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dbus/dbus.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <csignal>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace selvarin;
using namespace std::chrono_literals;

namespace {

// How a bus of the fake desktop meets a client.
enum class Bus {
    Answering,
    Frozen,   // a bus daemon stopped with SIGSTOP, as a hung one behaves
    Unread,   // a socket that takes the connection and never reads from it
    FullQueue, // a socket whose queue of connections is full: connecting itself waits
    Closing,  // a socket that closes every connection as soon as it takes it
    Gone,     // nothing listens at its address
};

// How a service on a bus meets a call.
enum class Service {
    Answering,
    Mute, // owns its name and never reads what it is sent
    Late, // answers, but only LateAnswer after it was called
    Absent,
};

// Later than the check's bound where no screen reader runs, and well within the screen reader's.
constexpr std::chrono::milliseconds LateAnswer = 2 * AccessibilityServicesCheck::Bound;

// Which bus the root window of the X server names.
enum class DisplayBus { None, SameAsLauncher, OtherFrozen };

struct Desktop {
    Bus sessionBus = Bus::Answering;
    Service launcher = Service::Answering;
    Bus accessibilityBus = Bus::Answering;
    Service registry = Service::Answering;
    // AT_SPI_BUS_ADDRESS names the accessibility bus, which the launcher then does not know of.
    bool isAccessibilityBusInEnvironment = false;
    DisplayBus displayBus = DisplayBus::None;
    // The launcher's org.a11y.Status says that a screen reader runs (ScreenReaderEnabled).
    bool isScreenReaderRunning = false;
};

// The bus whose address a silent service is reported with.
enum class Reported { SessionBus, AccessibilityBus, DisplayBus };

// A socket listening at `path`. With `isFull`, its queue of connections is filled by connections put in `fillers`,
// so that the next connect waits.
int listenAt(const QByteArray &path, bool isFull, std::vector<int> &fillers)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    ::listen(socket, 0);
    while (isFull) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            fillers.push_back(client);
        } else {
            ::close(client);
            isFull = errno != EAGAIN;
        }
    }
    return socket;
}

// A bus of the fake desktop: a private dbus-daemon, that may be frozen, or a socket that does not answer, or none.
class FakeBus {
public:
    FakeBus(Bus kind, const QTemporaryDir &folder, const QString &name) : kind(kind)
    {
        const QByteArray path = folder.filePath(name).toLocal8Bit();
        if (kind == Bus::Gone) {
            address = "unix:path=" + path;
        } else if (kind == Bus::Unread || kind == Bus::FullQueue) {
            socket = listenAt(path, kind == Bus::FullQueue, fillers);
            address = "unix:path=" + path;
        } else if (kind == Bus::Closing) {
            socket = listenAt(path, false, fillers);
            address = "unix:path=" + path;
            // accept() ends with an error once the socket is shut down.
            closer = std::thread([socket = socket] {
                for (int client; (client = ::accept(socket, nullptr, nullptr)) >= 0;)
                    ::close(client);
            });
        } else {
            startDaemon(folder, name);
        }
    }

    ~FakeBus()
    {
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
        if (closer.joinable())
            closer.join();
        if (socket >= 0)
            ::close(socket);
        for (const int filler : fillers)
            ::close(filler);
        if (daemon.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(daemon.processId()), SIGCONT);
            daemon.kill();
            daemon.waitForFinished(10000);
        }
    }

    FakeBus(const FakeBus &) = delete;
    FakeBus &operator=(const FakeBus &) = delete;

    // Stops the daemon with SIGSTOP where this bus is to be frozen, once its services have connected.
    void freezeIfAsked()
    {
        if (kind == Bus::Frozen)
            ::kill(static_cast<pid_t>(daemon.processId()), SIGSTOP);
    }

    bool hasDaemon() const { return daemon.state() == QProcess::Running; }

    QByteArray address;

private:
    // A bus daemon that starts no services on demand and lets every client own any name.
    void startDaemon(const QTemporaryDir &folder, const QString &name)
    {
        const QString configuration = folder.filePath(name + QStringLiteral(".conf"));
        QFile file(configuration);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir="
                   + folder.path().toLocal8Bit()
                   + "</listen><policy context=\"default\"><allow send_destination=\"*\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/>"
                     "</policy></busconfig>\n");
        file.close();
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                                     QStringLiteral("--config-file=") + configuration});
        QVERIFY2(daemon.waitForStarted(20000), "dbus-daemon did not start");
        QByteArray printed;
        while (!printed.contains('\n')) {
            QVERIFY2(daemon.waitForReadyRead(20000), "dbus-daemon told no address");
            printed += daemon.readAllStandardOutput();
        }
        address = printed.trimmed();
    }

    Bus kind;
    QProcess daemon;
    int socket = -1;
    std::vector<int> fillers;
    std::thread closer;
};

// A service on a bus: it owns `name` and answers every call, with `answer` as a string where that is not empty, and
// a property's Get with `property` as a boolean; or, mute, it owns the name and never reads what it is sent; or, late,
// it answers each call LateAnswer after it came.
class FakeService {
public:
    FakeService(const QByteArray &busAddress, const char *name, Service kind, const QByteArray &answer = {},
                bool property = false)
        : answer(answer), property(property), delay(kind == Service::Late ? LateAnswer : 0ms)
    {
        DBusError error;
        dbus_error_init(&error);
        connection = dbus_connection_open_private(busAddress.constData(), &error);
        QVERIFY2(connection && dbus_bus_register(connection, &error), error.message);
        QCOMPARE(dbus_bus_request_name(connection, name, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
                 DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
        if (kind == Service::Answering || kind == Service::Late)
            thread = std::thread([this] { answerCalls(); });
    }

    ~FakeService()
    {
        isStopping = true;
        if (thread.joinable())
            thread.join();
        if (connection) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
    }

    FakeService(const FakeService &) = delete;
    FakeService &operator=(const FakeService &) = delete;

private:
    void answerCalls()
    {
        using Clock = std::chrono::steady_clock;
        std::vector<std::pair<Clock::time_point, DBusMessage *>> waiting; // calls and when they are answered
        while (!isStopping && dbus_connection_read_write(connection, 20)) {
            while (DBusMessage *call = dbus_connection_pop_message(connection)) {
                if (dbus_message_get_type(call) == DBUS_MESSAGE_TYPE_METHOD_CALL)
                    waiting.emplace_back(Clock::now() + delay, call);
                else
                    dbus_message_unref(call);
            }
            while (!waiting.empty() && waiting.front().first <= Clock::now()) {
                reply(waiting.front().second);
                dbus_message_unref(waiting.front().second);
                waiting.erase(waiting.begin());
            }
        }
        for (const auto &[when, call] : waiting)
            dbus_message_unref(call);
    }

    void reply(DBusMessage *call)
    {
        DBusMessage *reply = dbus_message_new_method_return(call);
        if (dbus_message_has_member(call, "Get")) {
            DBusMessageIter arguments;
            DBusMessageIter variant;
            const dbus_bool_t value = property;
            dbus_message_iter_init_append(reply, &arguments);
            dbus_message_iter_open_container(&arguments, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &value);
            dbus_message_iter_close_container(&arguments, &variant);
        } else if (!answer.isEmpty()) {
            const char *text = answer.constData();
            dbus_message_append_args(reply, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        }
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
    }

    QByteArray answer;
    bool property;
    std::chrono::milliseconds delay;
    DBusConnection *connection = nullptr;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

// The buses and services of a Desktop, made and then frozen as it says; the environment names them while it lives.
class FakeDesktop {
public:
    explicit FakeDesktop(const Desktop &desktop)
    {
        QVERIFY(folder.isValid());
        accessibilityBus = std::make_unique<FakeBus>(desktop.accessibilityBus, folder, QStringLiteral("a11y"));
        if (accessibilityBus->hasDaemon() && desktop.registry != Service::Absent)
            services.push_back(std::make_unique<FakeService>(accessibilityBus->address, "org.a11y.atspi.Registry",
                                                             desktop.registry));
        sessionBus = std::make_unique<FakeBus>(desktop.sessionBus, folder, QStringLiteral("session"));
        if (sessionBus->hasDaemon() && desktop.launcher != Service::Absent && !desktop.isAccessibilityBusInEnvironment)
            services.push_back(std::make_unique<FakeService>(sessionBus->address, "org.a11y.Bus", desktop.launcher,
                                                             accessibilityBus->address, desktop.isScreenReaderRunning));
        if (desktop.displayBus == DisplayBus::OtherFrozen)
            displayBus = std::make_unique<FakeBus>(Bus::Frozen, folder, QStringLiteral("display"));
        for (FakeBus *bus : {sessionBus.get(), accessibilityBus.get(), displayBus.get()}) {
            if (bus)
                bus->freezeIfAsked();
        }
        displayBusAddress = desktop.displayBus == DisplayBus::SameAsLauncher ? accessibilityBus->address
            : displayBus                                                   ? displayBus->address
                                                                           : QByteArray();
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus->address);
        if (desktop.isAccessibilityBusInEnvironment)
            qputenv("AT_SPI_BUS_ADDRESS", accessibilityBus->address);
        else
            qunsetenv("AT_SPI_BUS_ADDRESS");
    }

    QByteArray addressOf(Reported bus) const
    {
        switch (bus) {
        case Reported::SessionBus:
            return sessionBus->address;
        case Reported::AccessibilityBus:
            return accessibilityBus->address;
        case Reported::DisplayBus:
            return displayBusAddress;
        }
        return {};
    }

    QTemporaryDir folder;
    std::unique_ptr<FakeBus> sessionBus;
    std::unique_ptr<FakeBus> accessibilityBus;
    std::unique_ptr<FakeBus> displayBus;
    std::vector<std::unique_ptr<FakeService>> services;
    QByteArray displayBusAddress;
};


} // namespace

Q_DECLARE_METATYPE(Desktop)
Q_DECLARE_METATYPE(std::optional<AccessibilityService>)
Q_DECLARE_METATYPE(Reported)

class AccessibilityServicesCheckTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheFirstServiceThatDoesNotAnswer_data();
    void namesTheFirstServiceThatDoesNotAnswer();
    void keepsTheBridgeOffItsBuses();
};

void AccessibilityServicesCheckTest::namesTheFirstServiceThatDoesNotAnswer_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<std::optional<AccessibilityService>>("silent");
    QTest::addColumn<Reported>("reported"); // the bus the silent service is reported with
    QTest::addColumn<bool>("hasClosed");    // reported as closing the connection, not as silent
    const std::optional<AccessibilityService> none;
    const auto row = [](const char *name, Desktop desktop, std::optional<AccessibilityService> silent,
                        Reported reported = Reported::SessionBus, bool hasClosed = false) {
        QTest::newRow(name) << desktop << silent << reported << hasClosed;
    };
    row("every service answers", {}, none);
    row("the session bus is frozen", {.sessionBus = Bus::Frozen}, AccessibilityService::SessionBus);
    row("the session bus never reads", {.sessionBus = Bus::Unread}, AccessibilityService::SessionBus);
    row("connecting to the session bus waits", {.sessionBus = Bus::FullQueue}, AccessibilityService::SessionBus);
    row("no session bus at its address", {.sessionBus = Bus::Gone}, none);
    row("the session bus closes the connection at once", {.sessionBus = Bus::Closing},
        AccessibilityService::SessionBus, Reported::SessionBus, true);
    row("no accessibility bus launcher", {.launcher = Service::Absent}, none);
    row("the launcher never answers", {.launcher = Service::Mute}, AccessibilityService::BusLauncher);
    row("the accessibility bus is frozen", {.accessibilityBus = Bus::Frozen}, AccessibilityService::AccessibilityBus,
        Reported::AccessibilityBus);
    row("the accessibility bus never reads", {.accessibilityBus = Bus::Unread},
        AccessibilityService::AccessibilityBus, Reported::AccessibilityBus);
    row("the accessibility bus is gone", {.accessibilityBus = Bus::Gone}, none);
    row("the registry never answers", {.registry = Service::Mute}, AccessibilityService::Registry,
        Reported::AccessibilityBus);
    row("no registry", {.registry = Service::Absent}, none);
    // A registry started on demand at a loaded login: a screen reader's user waits for it as the toolkit would.
    row("the registry answers late, and no screen reader is said to run", {.registry = Service::Late},
        AccessibilityService::Registry, Reported::AccessibilityBus);
    row("the registry answers late, and the launcher says a screen reader runs",
        {.registry = Service::Late, .isScreenReaderRunning = true}, none);
    row("the accessibility bus named in the environment is frozen",
        {.accessibilityBus = Bus::Frozen, .isAccessibilityBusInEnvironment = true},
        AccessibilityService::AccessibilityBus, Reported::AccessibilityBus);
    row("the accessibility bus named in the environment answers: the session bus is not asked",
        {.sessionBus = Bus::Frozen, .isAccessibilityBusInEnvironment = true}, none);
    row("the display names the launcher's bus", {.displayBus = DisplayBus::SameAsLauncher}, none);
    row("the display names another bus, frozen", {.displayBus = DisplayBus::OtherFrozen},
        AccessibilityService::AccessibilityBus, Reported::DisplayBus);
    row("the display's bus is not asked where the session bus refuses",
        {.sessionBus = Bus::Gone, .displayBus = DisplayBus::OtherFrozen}, none);
}

void AccessibilityServicesCheckTest::namesTheFirstServiceThatDoesNotAnswer()
{
    QFETCH(Desktop, desktop);
    QFETCH(std::optional<AccessibilityService>, silent);
    QFETCH(Reported, reported);
    QFETCH(bool, hasClosed);
    const FakeDesktop fake(desktop);
    if (QTest::currentTestFailed())
        return;

    // The game's own bounds: what a player's machine must do for the game, the fakes do here.
    AccessibilityServicesCheck check;
    const std::optional<FailedService> answer = check.failedService(fake.displayBusAddress);

    QVERIFY2(answer.has_value() == silent.has_value(), answer ? qPrintable(answer->line()) : "no service failed");
    if (!silent)
        return;
    QCOMPARE(answer->service, *silent);
    QCOMPARE(answer->busAddress, fake.addressOf(reported));
    const QString line = answer->line();
    const QLatin1String what = hasClosed ? QLatin1String(" closed the connection instead of answering;")
                                         : QLatin1String(" did not answer within 5 s;");
    QVERIFY2(line.startsWith(QLatin1String("selvarin: ")) && line.contains(what) && !line.contains(QLatin1Char('\n')),
             qPrintable(line));
    // The address as a person reads it, without the bus's id.
    QVERIFY2(line.contains(QString::fromLocal8Bit(fake.addressOf(reported).split(',').constFirst()))
                 && !line.contains(QLatin1String("guid=")),
             qPrintable(line));
}

// With the toolkit's own names, the session bus it hands the bridge is dead although a live one answers; a name that
// a live connection holds already (as a renamed one would be) is said in one line.
void AccessibilityServicesCheckTest::keepsTheBridgeOffItsBuses()
{
    const QTemporaryDir folder;
    const FakeBus session(Bus::Answering, folder, QStringLiteral("session"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.address);
    QCOMPARE(keepAccessibilityBridgeOff(), std::nullopt);
    QVERIFY(!QDBusConnection::sessionBus().isConnected());

    const QString liveName = QStringLiteral("renamed-a11y");
    QVERIFY(QDBusConnection::connectToBus(QString::fromLocal8Bit(session.address), liveName).isConnected());
    const std::optional<QString> line = keepAccessibilityBridgeOff({QStringLiteral("renamed-session"), liveName});
    QVERIFY(line);
    QVERIFY2(line->startsWith(QLatin1String("selvarin: ")) && line->contains(liveName), qPrintable(*line));
    QDBusConnection::disconnectFromBus(liveName);
}

QTEST_GUILESS_MAIN(AccessibilityServicesCheckTest)
#include "AccessibilityServicesCheckTest.moc"
