// The bell of the display the game's window is on, as the desktop hears it.
#pragma once

namespace selvarin {

// A desktop that handles the bell plays its alert sound and shows its visual alert, as the player set them.
class WindowBell {
public:
    virtual ~WindowBell() = default;
    // Whether something on the desktop handles the bell now; waits on no process but the display's.
    virtual bool isHandledByDesktop() = 0;
    // Rings the bell for the game's window; returns at once.
    virtual void ring() = 0;
};

} // namespace selvarin
