// A clock that moves only when told to, for the tests and the benchmarks that need exact seconds however long they
// run; the game itself reads TimeSource::steady().
#pragma once

#include "TimeSource.h"

namespace selvarin {

class ManualTimeSource : public TimeSource {
public:
    qint64 nowMilliseconds() const override { return now; }
    void advance(qint64 milliseconds) { now += milliseconds; }

private:
    qint64 now = 0;
};

} // namespace selvarin
