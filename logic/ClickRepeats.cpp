// Which clicks repeat the last one that took effect.
#include "ClickRepeats.h"

namespace selvarin {

bool ClickRepeats::isRepeat(Holder holder, int member, std::int64_t nowMilliseconds) const
{
    // The bound runs from the click that took effect, not from the last repeat, so that a run of clicks on one cell
    // cannot keep it open.
    return last && last->holder == holder && last->member == member && nowMilliseconds >= last->atMilliseconds &&
           nowMilliseconds - last->atMilliseconds < BoundMilliseconds;
}

void ClickRepeats::tookEffect(Holder holder, int member, std::int64_t nowMilliseconds)
{
    last = Click{holder, member, nowMilliseconds};
}

void ClickRepeats::forget() { last.reset(); }

} // namespace selvarin
