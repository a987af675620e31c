// The monotonic clock behind the window's clock.
#include "TimeSource.h"

#include <QElapsedTimer>

namespace selvarin {

namespace {

class SteadyTimeSource : public TimeSource {
public:
    SteadyTimeSource() { timer.start(); }

    qint64 nowMilliseconds() const override { return timer.elapsed(); }

private:
    QElapsedTimer timer;
};

} // namespace

const TimeSource &TimeSource::steady()
{
    static const SteadyTimeSource source;
    return source;
}

} // namespace selvarin
