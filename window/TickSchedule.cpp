// Counting the clock's ticks from the time that has passed rather than from the timer's timeouts.
#include "TickSchedule.h"

#include "TimeSource.h"

#include <algorithm>

namespace selvarin {

TickSchedule::TickSchedule(const TimeSource &time) : time(time) {}

void TickSchedule::start(int periodMilliseconds)
{
    startedAt = time.nowMilliseconds();
    period = periodMilliseconds;
    ticksTaken = 0;
}

qint64 TickSchedule::takeDueTicks()
{
    if (period <= 0)
        return 0;
    const qint64 due = elapsedMilliseconds() / period - ticksTaken;
    if (due <= 0)
        return 0;
    ticksTaken += due;
    return due;
}

int TickSchedule::millisecondsToNextTick() const
{
    if (period <= 0)
        return 0;
    return int(std::max<qint64>((ticksTaken + 1) * period - elapsedMilliseconds(), 0));
}

qint64 TickSchedule::elapsedMilliseconds() const { return time.nowMilliseconds() - startedAt; }

} // namespace selvarin
