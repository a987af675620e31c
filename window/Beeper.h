// The one way the window sounds the warning beep, so it can be routed elsewhere or counted.
#pragma once

namespace selvarin {

class Beeper {
public:
    virtual ~Beeper() = default;
    // One short warning beep; must return at once.
    virtual void beep() = 0;
};

} // namespace selvarin
