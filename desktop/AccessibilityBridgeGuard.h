// Keeps the toolkit's bridge to screen readers off for a run in which one of the services it waits on does not answer.
#pragma once

#include "AccessibilityServicesCheck.h"

#include <optional>

namespace selvarin {

// Made just before the window, around its making: the accessibility check's answer (AccessibilityServicesCheck), and
// where a service failed, the one line that says so and a bridge that finds no bus to wait on. The bridge, made with
// the window's first widget, asks the toolkit's D-Bus module for its connections by name, and that module hands out
// the connection it already has of a name: this leaves it, under the names of the bridge's two buses, connections
// that failed at once. The bridge then finds no session bus to ask and no accessibility bus to join, and gives up at
// once, for the whole run. The process's environment is left as it is: the processes the game starts (a sound
// server that libpulse spawns) still find the buses the desktop named.
class AccessibilityBridgeGuard {
public:
    // Waits for `check` (see AccessibilityServicesCheck::failedService), and where a service failed, says so in one
    // line on standard error and keeps the bridge off. Call with the QApplication made, before the window's first
    // widget.
    explicit AccessibilityBridgeGuard(AccessibilityServicesCheck &check);

    AccessibilityBridgeGuard(const AccessibilityBridgeGuard &) = delete;
    AccessibilityBridgeGuard &operator=(const AccessibilityBridgeGuard &) = delete;

    // The service that failed, if one did.
    const std::optional<FailedService> &failedService() const { return failed; }

private:
    std::optional<FailedService> failed;
};

} // namespace selvarin
