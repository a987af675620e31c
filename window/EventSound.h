// A sound of the desktop's sound theme that the window can ask for, so a beeper can fall back where it fails.
#pragma once

namespace selvarin {

class EventSound {
public:
    virtual ~EventSound() = default;
    // Starts the warning sound and returns at once, without waiting for it to end; false where the sound
    // could not be started, so nothing will be heard of it.
    virtual bool play() = 0;
};

} // namespace selvarin
