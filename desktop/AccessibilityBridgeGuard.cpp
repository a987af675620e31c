// The bridge to screen readers kept off by connections of its names that failed at once.
#include "AccessibilityBridgeGuard.h"

#include <QDBusConnection>
#include <QString>

#include <cstdio>

namespace selvarin {

namespace {

// The names under which the toolkit keeps its session bus connection and its bridge the accessibility bus's; the
// same since Qt 5. Should a Qt rename them, the bridge connects as before and waits on the silent service, which
// the session tests of frozen services see.
constexpr auto ToolkitSessionBusName = "qt_default_session_bus";
constexpr auto BridgeAccessibilityBusName = "a11y";
// No transport of this name exists, so connecting fails at once.
constexpr auto NoBus = "disabled:";

void leaveFailedConnection(const char *name)
{
    QDBusConnection::connectToBus(QString::fromLatin1(NoBus), QString::fromLatin1(name));
}

} // namespace

AccessibilityBridgeGuard::AccessibilityBridgeGuard(AccessibilityServicesCheck &check)
    : failed(check.failedService(displayAccessibilityBusAddress()))
{
    if (!failed)
        return;
    std::fprintf(stderr, "%s\n", qPrintable(failed->line()));
    leaveFailedConnection(ToolkitSessionBusName);
    leaveFailedConnection(BridgeAccessibilityBusName);
}

} // namespace selvarin
