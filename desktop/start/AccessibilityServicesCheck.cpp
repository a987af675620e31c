// The accessibility services asked through libdbus, every call bounded, on a thread that is never waited for.
#include "AccessibilityServicesCheck.h"

#include "SessionBus.h"
#include "X11Property.h"

#include <QGuiApplication>
#include <QRegularExpression>

#include <dbus/dbus.h>

#include <algorithm>
#include <condition_variable>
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
constexpr auto PropertiesInterface = "org.freedesktop.DBus.Properties";
constexpr auto StatusInterface = "org.a11y.Status";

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

// How a service met a call: it answered (a reply or an error), was not there (no such bus), its bus closed the
// connection instead of answering, or it said nothing before the deadline.
enum class Outcome { Answered, Refused, Closed, Silent };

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

// Calls `method`, with the string arguments given (at most two), and waits for its reply until `deadline`; where
// one came, it is put in `reply`.
Outcome call(DBusConnection *connection, const char *service, const char *path, const char *interface,
             const char *method, Clock::time_point deadline, Message *reply = nullptr,
             const char *argument = nullptr, const char *secondArgument = nullptr)
{
    const Message message(dbus_message_new_method_call(service, path, interface, method));
    if (!message
        || (argument && !dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID))
        || (secondArgument
            && !dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &secondArgument, DBUS_TYPE_INVALID)))
        return Outcome::Refused;
    Error error;
    Message answer(
        dbus_connection_send_with_reply_and_block(connection, message.get(), millisecondsUntil(deadline), &error));
    // libdbus tells a connection that was closed under a waiting call as a call that got no reply.
    if (!answer && !dbus_connection_get_is_connected(connection))
        return Outcome::Closed;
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

// The boolean in the variant that a property's Get answers with; false for anything else.
bool variantBoolean(DBusMessage *reply)
{
    DBusMessageIter arguments;
    DBusMessageIter variant;
    if (!dbus_message_iter_init(reply, &arguments) || dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_VARIANT)
        return false;
    dbus_message_iter_recurse(&arguments, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN)
        return false;
    dbus_bool_t value = FALSE;
    dbus_message_iter_get_basic(&variant, &value);
    return value;
}

// The address as a person reads it: without the bus's id, which only checks that the right bus was reached.
QString readableAddress(const QByteArray &address)
{
    QString text = QString::fromLocal8Bit(address);
    static const QRegularExpression id(QStringLiteral(",guid=[0-9a-fA-F]*"));
    return text.remove(id);
}

} // namespace

QString FailedService::line() const
{
    static const char *const names[] = {
        "the session bus",
        "the accessibility bus launcher (org.a11y.Bus on the session bus)",
        "the accessibility bus",
        "the accessibility registry (org.a11y.atspi.Registry on the accessibility bus)",
    };
    const QString what = hasClosed
        ? QStringLiteral("closed the connection instead of answering")
        : QStringLiteral("did not answer within %1 s").arg(std::chrono::duration<double>(bound).count());
    return QStringLiteral("selvarin: %1 at %2 %3; the game starts without screen reader support this time")
        .arg(QLatin1String(names[static_cast<int>(service)]), readableAddress(busAddress), what);
}

// What the thread and the window's thread share. The thread writes what it is asking before each call, so that the
// window's thread, when the bound passes, can name the service that has not answered.
struct AccessibilityServicesCheck::State {
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point start;
    std::chrono::milliseconds bound;
    std::chrono::milliseconds screenReaderBound;
    FailedService asking{AccessibilityService::SessionBus, {}, {}};
    std::optional<QByteArray> displayBusAddress; // handed over once the toolkit has started
    bool isDone = false;
    std::optional<FailedService> failed;

    Clock::time_point deadline()
    {
        const std::lock_guard lock(mutex);
        return start + bound;
    }

    void ask(AccessibilityService service, const QByteArray &busAddress)
    {
        const std::lock_guard lock(mutex);
        asking = {service, busAddress, bound};
    }

    // Whether the bridge would go on after its call to the service being asked: only an answer lets it. A service
    // that said nothing, or whose bus closed, is the check's answer.
    bool goesOn(Outcome outcome)
    {
        if (outcome == Outcome::Silent || outcome == Outcome::Closed) {
            const std::lock_guard lock(mutex);
            failed = asking;
            failed->bound = bound;
            failed->hasClosed = outcome == Outcome::Closed;
        }
        return outcome == Outcome::Answered;
    }

    // Whether the launcher says a screen reader runs, as the bridge asks it; false where it does not answer.
    bool isScreenReaderRunning(DBusConnection *session)
    {
        for (const char *property : {"ScreenReaderEnabled", "IsEnabled"}) {
            Message reply;
            if (call(session, LauncherService, LauncherPath, PropertiesInterface, "Get", deadline(), &reply,
                     StatusInterface, property)
                    != Outcome::Answered
                || dbus_message_get_type(reply.get()) != DBUS_MESSAGE_TYPE_METHOD_RETURN)
                return false;
            if (variantBoolean(reply.get()))
                return true;
        }
        return false;
    }

    void waitForScreenReader()
    {
        {
            const std::lock_guard lock(mutex);
            bound = std::max(bound, screenReaderBound);
        }
        changed.notify_all();
    }

    void checkAccessibilityBus(const QByteArray &address)
    {
        ask(AccessibilityService::AccessibilityBus, address);
        Connection bus;
        if (!goesOn(connect(address, deadline(), bus)))
            return;
        // The registry is started by the bus when first asked for, as the bridge's call would start it.
        ask(AccessibilityService::Registry, address);
        goesOn(call(bus.get(), RegistryService, RegistryPath, RegistryService, "GetRegisteredEvents", deadline()));
    }

    QByteArray awaitDisplayBusAddress()
    {
        std::unique_lock lock(mutex);
        changed.wait_until(lock, start + bound, [this] { return displayBusAddress.has_value(); });
        return displayBusAddress.value_or(QByteArray());
    }

    void finish()
    {
        {
            const std::lock_guard lock(mutex);
            isDone = true;
        }
        changed.notify_all();
    }

    // Asks the services as the bridge would, then says it is done.
    void run(const QByteArray &explicitAccessibilityBus, const QByteArray &sessionBus)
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
        if (!goesOn(connect(sessionBus, deadline(), session)))
            return finish();
        // The session bus answers this itself: whether the launcher runs at all.
        Message reply;
        if (!goesOn(call(session.get(), BusService, BusPath, BusService, "NameHasOwner", deadline(), &reply,
                         LauncherService)))
            return finish();
        QByteArray launcherBus;
        if (firstBoolean(reply.get())) {
            // The bridge asks the launcher first whether a screen reader runs, then for the bus.
            ask(AccessibilityService::BusLauncher, sessionBus);
            if (isScreenReaderRunning(session.get()))
                waitForScreenReader();
            if (!goesOn(call(session.get(), LauncherService, LauncherPath, LauncherService, "GetAddress", deadline(),
                             &reply)))
                return finish();
            launcherBus = firstString(reply.get());
            if (!launcherBus.isEmpty())
                checkAccessibilityBus(launcherBus);
        }
        if (failed)
            return finish();
        const QByteArray displayBus = awaitDisplayBusAddress();
        if (!displayBus.isEmpty() && displayBus != launcherBus)
            checkAccessibilityBus(displayBus);
        finish();
    }
};

AccessibilityServicesCheck::AccessibilityServicesCheck(std::chrono::milliseconds bound,
                                                       std::chrono::milliseconds screenReaderBound)
    : state(std::make_shared<State>())
{
    state->start = Clock::now();
    state->bound = bound;
    state->screenReaderBound = screenReaderBound;
    const QByteArray explicitAccessibilityBus = qgetenv("AT_SPI_BUS_ADDRESS");
    const QByteArray sessionBus = sessionBusAddress();
    state->asking = explicitAccessibilityBus.isEmpty()
        ? FailedService{AccessibilityService::SessionBus, sessionBus, bound}
        : FailedService{AccessibilityService::AccessibilityBus, explicitAccessibilityBus, bound};
    std::thread([state = state, explicitAccessibilityBus, sessionBus] {
        state->run(explicitAccessibilityBus, sessionBus);
    }).detach();
}

AccessibilityServicesCheck::~AccessibilityServicesCheck() = default;

std::optional<FailedService> AccessibilityServicesCheck::failedService(const QByteArray &displayBusAddress)
{
    std::unique_lock lock(state->mutex);
    state->displayBusAddress = displayBusAddress;
    state->changed.notify_all();
    // The bound may grow while this waits, once the launcher says that a screen reader runs.
    while (!state->isDone) {
        if (state->changed.wait_until(lock, state->start + state->bound) == std::cv_status::timeout
            && Clock::now() >= state->start + state->bound) {
            FailedService silent = state->asking;
            silent.bound = state->bound;
            return silent;
        }
    }
    return state->failed;
}

QByteArray displayAccessibilityBusAddress()
{
    xcb_connection_t *connection = toolkitConnection();
    if (!connection)
        return {};
    const xcb_atom_t atom = atomOf(connection, internAtom(connection, DisplayBusProperty, true));
    if (atom == XCB_ATOM_NONE)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return byteProperty(connection, root, atom, XCB_ATOM_STRING, 128).value_or(QByteArray());
}

} // namespace selvarin
