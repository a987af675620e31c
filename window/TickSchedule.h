// Which ticks of the clock are due: one per whole period since the clock was started, counted on a time source.
#pragma once

#include <QtGlobal>

namespace selvarin {

class TimeSource;

// Counts the periods that have passed since start() and hands each out exactly once, so a timer that fires
// late, or not at all while the thread was busy, loses no tick and repeats none.
class TickSchedule {
public:
    // `time` must outlive the schedule.
    explicit TickSchedule(const TimeSource &time);

    // The clock starts (again) now with `periodMilliseconds` (above 0); no tick has been handed out yet.
    void start(int periodMilliseconds);
    // The ticks that have fallen due since the last call, or since start(): 0 or more.
    qint64 takeDueTicks();
    // How long from now until the next tick falls due, 0 if one is due already; at most one period.
    int millisecondsToNextTick() const;

private:
    qint64 elapsedMilliseconds() const;

    const TimeSource &time;
    qint64 startedAt = 0;
    int period = 0;
    qint64 ticksTaken = 0;
};

} // namespace selvarin
