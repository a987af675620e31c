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

    // The one line for the player: what failed, and that the game starts without screen reader support.
    QString line() const;
};

// The toolkit's bridge to screen readers, made with the window's first widget, waits on these services without a
// bound or for D-Bus's 25 s: one frozen service (after a crashed screen reader, in a container) would keep the window
// from showing that long. This asks them the same way on a thread of its own, each call bounded, so that the game can
// start without the bridge where one does not answer. A bus that is not there fails the bridge's call at once too.
class AccessibilityServicesCheck {
public:
    // Far above a healthy bus's milliseconds and a loaded machine's fraction of a second to start the registry.
    static constexpr std::chrono::milliseconds Bound{5000};
    // Where a screen reader runs, its user needs the bridge more than a quick window: as long as the toolkit waits.
    static constexpr std::chrono::milliseconds ScreenReaderBound{25000};

    // Starts asking, and returns at once, the services the environment names now as the bridge will find them
    // (AT_SPI_BUS_ADDRESS, or the session bus and the accessibility bus it leads to). Make it before the
    // QApplication, so that it runs while the toolkit starts; the bounds count from here.
    explicit AccessibilityServicesCheck(std::chrono::milliseconds bound = Bound,
                                        std::chrono::milliseconds screenReaderBound = ScreenReaderBound);
    // Never waits: a thread stuck on a frozen service is left to end with the process.
    ~AccessibilityServicesCheck();

    AccessibilityServicesCheck(const AccessibilityServicesCheck &) = delete;
    AccessibilityServicesCheck &operator=(const AccessibilityServicesCheck &) = delete;

    // Waits, at most until the bound since the start, for the first service that did not answer in time, or nothing.
    // `displayBusAddress`: the accessibility bus the X root window names (displayAccessibilityBusAddress), which the
    // bridge connects to as well; empty for none. Call once.
    std::optional<FailedService> failedService(const QByteArray &displayBusAddress = {});

private:
    struct State;
    std::shared_ptr<State> state; // shared with the thread, which may outlive this
};

// The X root window's AT_SPI_BUS, as the bridge reads it on X11; empty elsewhere or where none. Needs the QApplication.
QByteArray displayAccessibilityBusAddress();

} // namespace selvarin
