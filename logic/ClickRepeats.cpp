// Which clicks repeat the last one.
#include "ClickRepeats.h"

namespace selvarin {

bool ClickRepeats::takeRepeat(const ClickEvent &click)
{
    const bool isRepeat = last && last->target == click.target && last->member == click.member &&
                          click.atMilliseconds >= last->atMilliseconds &&
                          click.atMilliseconds - last->atMilliseconds < BoundMilliseconds;
    // From the last repeat, not the first click: Orca's press action comes up to 2 s after its first click.
    if (isRepeat)
        last->atMilliseconds = click.atMilliseconds;
    return isRepeat;
}

void ClickRepeats::remember(const ClickEvent &click) { last = click; }

void ClickRepeats::forget() { last.reset(); }

} // namespace selvarin
