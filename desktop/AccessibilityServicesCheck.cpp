// The accessibility services asked through libdbus, every call bounded, on a thread that is never waited for.
#include "AccessibilityServicesCheck.h"

#include "X11Property.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <dbus/dbus.h>

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>

namespace selvarin {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto BusService = "org.freedesktop.DBus";
constexpr auto BusPath = "/org/freedesktop/DBus";
constexpr auto LauncherService = "org.a11y.Bus";
constexpr auto LauncherPath = "/org/a11y/bus";
constexpr auto RegistryService = "org.a11y.atspi.Registry";
constexpr auto RegistryPath = "/org/a11y/atspi/registry";

// The X root window's property in which the accessibility bus's launcher leaves the bus's address.
constexpr auto DisplayBusProperty = "AT_SPI_BUS";

struct ConnectionCloser {
    void operator()(DBusConnection *connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;

struct MessageUnreferencer {
    void operator()(DBusMessage *message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnreferencer>;

// How a service met a call: it answered (a reply or an error), refused at once (no such bus, a closed
// connection), or said nothing before the deadline.
enum class Outcome { Answered, Refused, Silent };

class Error {
public:
    Error() { dbus_error_init(&error); }
    ~Error() { dbus_error_free(&error); }
    Error(const Error &) = delete;
    Error &operator=(const Error &) = delete;

    DBusError *operator&() { return &error; }
    bool isTimeout() const
    {
        return dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT)
            || dbus_error_has_name(&error, DBUS_ERROR_TIMED_OUT);
    }

private:
    DBusError error;
};

// libdbus's calls take a timeout in milliseconds, in which 0 and -1 mean its own default of 25 s.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 1, std::numeric_limits<int>::max()));
}

// Calls `method`, with the one string `argument` where one is given, and waits for its reply until `deadline`;
// where one came, it is put in `reply`.
Outcome call(DBusConnection *connection, const char *service, const char *path, const char *interface,
             const char *method, Clock::time_point deadline, Message *reply = nullptr,
             const char *argument = nullptr)
{
    const Message message(dbus_message_new_method_call(service, path, interface, method));
    if (!message
        || (argument && !dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID)))
        return Outcome::Refused;
    Error error;
    Message answer(
        dbus_connection_send_with_reply_and_block(connection, message.get(), millisecondsUntil(deadline), &error));
    if (!answer)
        return error.isTimeout() || Clock::now() >= deadline ? Outcome::Silent : Outcome::Refused;
    if (reply)
        *reply = std::move(answer);
    return Outcome::Answered;
}

// Connects to the bus at `address` and registers with it (the first call on a bus, which the bus daemon answers
// itself), as the toolkit does before anything else.
Outcome connect(const QByteArray &address, Clock::time_point deadline, Connection &connection)
{
    Error error;
    connection.reset(dbus_connection_open_private(address.constData(), &error));
    if (!connection)
        return Outcome::Refused;
    return call(connection.get(), BusService, BusPath, BusService, "Hello", deadline);
}

// The first string of a reply, or an empty one.
QByteArray firstString(DBusMessage *reply)
{
    const char *text = nullptr;
    if (!dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        return {};
    return QByteArray(text);
}

bool firstBoolean(DBusMessage *reply)
{
    dbus_bool_t value = FALSE;
    return dbus_message_get_args(reply, nullptr, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID) && value;
}

// The bus that libdbus, and so the toolkit, connects to as the session bus.
QByteArray sessionBusAddress()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray socket = qgetenv("XDG_RUNTIME_DIR") + "/bus";
    struct stat status {};
    if (::stat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        return "unix:path=" + socket;
    return {};
}

// The address as a person reads it: without the bus's id, which only checks that the right bus was reached.
QString readableAddress(const QByteArray &address)
{
    QString text = QString::fromLocal8Bit(address);
    static const QRegularExpression id(QStringLiteral(",guid=[0-9a-fA-F]*"));
    return text.remove(id);
}

} // namespace

QString SilentService::line(std::chrono::milliseconds bound) const
{
    static const char *const names[] = {
        "the session bus",
        "the accessibility bus launcher (org.a11y.Bus on the session bus)",
        "the accessibility bus",
        "the accessibility registry (org.a11y.atspi.Registry on the accessibility bus)",
    };
    return QStringLiteral("selvarin: %1 at %2 did not answer within %3 s; the game starts without screen reader "
                          "support this time")
        .arg(QLatin1String(names[static_cast<int>(service)]), readableAddress(busAddress),
             QString::number(std::chrono::duration<double>(bound).count()));
}

// What the thread and the window's thread share. The thread writes what it is asking before each call, so that the
// window's thread, when the bound passes, can name the service that has not answered.
struct AccessibilityServicesCheck::State {
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point deadline;
    SilentService asking{AccessibilityService::SessionBus, {}};
    std::optional<QByteArray> displayBusAddress; // handed over once the toolkit has started
    bool isDone = false;
    std::optional<SilentService> silent;

    // Asks the services as the bridge would (see the constructor), then says it is done.
    void run(const QByteArray &explicitAccessibilityBus, const QByteArray &sessionBus);

private:
    void ask(AccessibilityService service, const QByteArray &busAddress);
    // Whether the bridge's first call to the service being asked (`outcome`) lets it go on: only an answer does.
    // A service that said nothing is the check's answer.
    bool goesOn(Outcome outcome);
    void checkAccessibilityBus(const QByteArray &address);
    QByteArray awaitDisplayBusAddress();
    void finish();
};

void AccessibilityServicesCheck::State::ask(AccessibilityService service, const QByteArray &busAddress)
{
    const std::lock_guard lock(mutex);
    asking = {service, busAddress};
}

bool AccessibilityServicesCheck::State::goesOn(Outcome outcome)
{
    if (outcome == Outcome::Silent) {
        const std::lock_guard lock(mutex);
        silent = asking;
    }
    return outcome == Outcome::Answered;
}

void AccessibilityServicesCheck::State::checkAccessibilityBus(const QByteArray &address)
{
    ask(AccessibilityService::AccessibilityBus, address);
    Connection bus;
    if (!goesOn(connect(address, deadline, bus)))
        return;
    // The registry is started by the bus when first asked for, as the bridge's call would start it.
    ask(AccessibilityService::Registry, address);
    goesOn(call(bus.get(), RegistryService, RegistryPath, RegistryService, "GetRegisteredEvents", deadline));
}

QByteArray AccessibilityServicesCheck::State::awaitDisplayBusAddress()
{
    std::unique_lock lock(mutex);
    changed.wait_until(lock, deadline, [this] { return displayBusAddress.has_value(); });
    return displayBusAddress.value_or(QByteArray());
}

void AccessibilityServicesCheck::State::finish()
{
    {
        const std::lock_guard lock(mutex);
        isDone = true;
    }
    changed.notify_all();
}

void AccessibilityServicesCheck::State::run(const QByteArray &explicitAccessibilityBus, const QByteArray &sessionBus)
{
    // The toolkit connects to a bus named in the environment directly, and asks nothing else.
    if (!explicitAccessibilityBus.isEmpty()) {
        checkAccessibilityBus(explicitAccessibilityBus);
        return finish();
    }
    // A bus started on demand is started by the bridge itself; the check starts none.
    if (sessionBus.isEmpty() || sessionBus.contains("autolaunch:"))
        return finish();
    ask(AccessibilityService::SessionBus, sessionBus);
    Connection session;
    if (!goesOn(connect(sessionBus, deadline, session)))
        return finish();
    // The session bus answers this itself: whether the launcher runs at all.
    Message reply;
    if (!goesOn(call(session.get(), BusService, BusPath, BusService, "NameHasOwner", deadline, &reply,
                     LauncherService)))
        return finish();
    QByteArray launcherBus;
    if (firstBoolean(reply.get())) {
        // The launcher also answers the bridge's read of whether a screen reader runs.
        ask(AccessibilityService::BusLauncher, sessionBus);
        if (!goesOn(call(session.get(), LauncherService, LauncherPath, LauncherService, "GetAddress", deadline, &reply)))
            return finish();
        launcherBus = firstString(reply.get());
        if (!launcherBus.isEmpty())
            checkAccessibilityBus(launcherBus);
    }
    if (silent)
        return finish();
    const QByteArray displayBus = awaitDisplayBusAddress();
    if (!displayBus.isEmpty() && displayBus != launcherBus)
        checkAccessibilityBus(displayBus);
    finish();
}

AccessibilityServicesCheck::AccessibilityServicesCheck(std::chrono::milliseconds bound)
    : state(std::make_shared<State>())
{
    state->deadline = Clock::now() + bound;
    const QByteArray explicitAccessibilityBus = qgetenv("AT_SPI_BUS_ADDRESS");
    const QByteArray sessionBus = sessionBusAddress();
    state->asking = explicitAccessibilityBus.isEmpty()
        ? SilentService{AccessibilityService::SessionBus, sessionBus}
        : SilentService{AccessibilityService::AccessibilityBus, explicitAccessibilityBus};
    std::thread([state = state, explicitAccessibilityBus, sessionBus] {
        state->run(explicitAccessibilityBus, sessionBus);
    }).detach();
}

AccessibilityServicesCheck::~AccessibilityServicesCheck() = default;

std::optional<SilentService> AccessibilityServicesCheck::silentService(const QByteArray &displayBusAddress)
{
    std::unique_lock lock(state->mutex);
    state->displayBusAddress = displayBusAddress;
    state->changed.notify_all();
    if (!state->changed.wait_until(lock, state->deadline, [this] { return state->isDone; }))
        return state->asking;
    return state->silent;
}

QByteArray displayAccessibilityBusAddress()
{
    // The bridge reads it on the X11 backend only. Others may offer an X11 interface without a connection: the
    // offscreen backend does.
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("xcb")))
        return {};
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const auto atom = ownedReply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, std::strlen(DisplayBusProperty), DisplayBusProperty), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return byteProperty(connection, root, atom->atom, XCB_ATOM_STRING, 128).value_or(QByteArray());
}

} // namespace selvarin
