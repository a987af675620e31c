// Choosing, beep by beep, between the desktop's sound and the toolkit's beep.
#include "DesktopBeeper.h"

#include "EventSound.h"

namespace selvarin {

DesktopBeeper::DesktopBeeper(EventSound &sound, Beeper &fallback) : sound(sound), fallback(fallback) {}

void DesktopBeeper::beep()
{
    if (!sound.play())
        fallback.beep();
}

} // namespace selvarin
