// The warning beep as the desktop plays it, with the toolkit's beep where the desktop's sound fails.
#pragma once

#include "Beeper.h"

namespace selvarin {

class EventSound;

// Each beep asks the sound theme first and sounds `fallback` only when the theme's sound could not be
// started, so a player hears one beep either way.
class DesktopBeeper : public Beeper {
public:
    // Both must outlive the beeper.
    DesktopBeeper(EventSound &sound, Beeper &fallback);

    void beep() override;

private:
    EventSound &sound;
    Beeper &fallback;
};

} // namespace selvarin
