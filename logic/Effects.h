// What the game asks of the world outside it: the clock and the beep.
#pragma once

namespace selvarin {

// The window carries these out with its timer and the system's beep; tests record them.
class Effects {
public:
    virtual ~Effects() = default;

    // Start (or restart from a full period) the clock that calls Game::ClockTick.
    virtual void startClock(int periodMilliseconds) = 0;
    virtual void stopClock() = 0;
    // The system's short warning beep. Must not block.
    virtual void beep() = 0;
};

} // namespace selvarin
