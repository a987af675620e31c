// Where the window's clock reads the time: the system's monotonic clock, or one that tests move by hand.
#pragma once

#include <QtGlobal>

namespace selvarin {

// Readings in milliseconds on a clock that never goes back; only differences between them mean anything.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual qint64 nowMilliseconds() const = 0;

    // The system's monotonic clock, which a change of the wall-clock time does not move. One for the program.
    static const TimeSource &steady();
};

} // namespace selvarin
