// Whether the services that the toolkit's screen-reader bridge waits on at start answer, asked beside its start.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace selvarin {

// The services that the toolkit's bridge to screen readers calls while the window is made.
enum class AccessibilityService {
    SessionBus,       // connected to, to find the accessibility bus
    BusLauncher,      // org.a11y.Bus on the session bus: asked whether a screen reader runs, and for the bus's address
    AccessibilityBus, // connected to
    Registry,         // org.a11y.atspi.Registry on the accessibility bus: the application registers with it
};

// A service that did not answer within the check's bound, or whose bus closed the connection instead of answering.
struct FailedService {
    AccessibilityService service;
    QByteArray busAddress; // the bus it was asked on
    std::chrono::milliseconds bound; // how long it was waited for
    bool hasClosed = false; // its bus closed the connection at once

    // The one line for the player: what did not answer or closed, and that the game starts without screen reader
    // support.
    QString line() const;
};

// The toolkit's bridge to screen readers is made with the window's first widget, and on its way it waits for the
// session bus, the accessibility bus's launcher, the accessibility bus and its registry, each without a bound or with
// its D-Bus timeout of 25 s. One frozen service (after a crashed screen reader, in a container, under a remote
// session) would keep the window from showing, or leave it black and deaf, for that long. This asks the same services
// the same way on a thread of its own, each call bounded, so that the game can start without the bridge where one of
// them does not answer. A bus that is not there is no cause: the bridge's own call then fails at once too.
class AccessibilityServicesCheck {
public:
    // A healthy bus answers in milliseconds, and a loaded machine starts the registry, when it is first asked for,
    // in a fraction of a second: the bound is far above both.
    static constexpr std::chrono::milliseconds Bound{5000};
    // Where the desktop says a screen reader runs, its user needs the bridge more than a quick window: the check
    // then waits for the accessibility bus and its registry as long as the toolkit would, its D-Bus timeout (libdbus's
    // default, which QtDBus keeps).
    static constexpr std::chrono::milliseconds ScreenReaderBound{25000};

    // Starts asking, and returns at once, the services that the environment names now, as the bridge will find
    // them: the accessibility bus of AT_SPI_BUS_ADDRESS, or else the session bus (sessionBusAddress()) and the
    // accessibility bus it leads to. Make it before the QApplication, so that it runs while the toolkit starts;
    // the bounds count from here.
    explicit AccessibilityServicesCheck(std::chrono::milliseconds bound = Bound,
                                        std::chrono::milliseconds screenReaderBound = ScreenReaderBound);
    // Never waits: a thread stuck on a frozen service is left to end with the process.
    ~AccessibilityServicesCheck();

    AccessibilityServicesCheck(const AccessibilityServicesCheck &) = delete;
    AccessibilityServicesCheck &operator=(const AccessibilityServicesCheck &) = delete;

    // Waits for the answer, at most until the bound has passed since the start (the screen reader's, once the
    // launcher has said that one runs). `displayBusAddress` is the accessibility bus that the X server's root window
    // names (displayAccessibilityBusAddress), which the bridge connects to as well once the session bus has
    // answered; empty where there is none. Returns the first service that did not answer in time, or nothing.
    // Call once.
    std::optional<FailedService> failedService(const QByteArray &displayBusAddress = {});

private:
    struct State;
    std::shared_ptr<State> state; // shared with the thread, which may outlive this
};

// The accessibility bus address on the X server's root window (its AT_SPI_BUS property), as the toolkit's bridge
// reads it on X11; empty elsewhere, or where there is none. Call with the QApplication made.
QByteArray displayAccessibilityBusAddress();

} // namespace selvarin
