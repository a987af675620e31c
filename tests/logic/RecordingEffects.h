// An Effects that only counts what the game asked for, so tests can check beeps and the clock.
#pragma once

#include "logic/Effects.h"

namespace selvarin {

struct RecordingEffects : Effects {
    int beeps = 0;
    int starts = 0;
    int stops = 0;
    int lastPeriod = 0;

    void startClock(int periodMilliseconds) override
    {
        ++starts;
        lastPeriod = periodMilliseconds;
    }
    void stopClock() override { ++stops; }
    void beep() override { ++beeps; }
};

} // namespace selvarin
