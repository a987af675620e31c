// The desktop's sound settings, as the warning beep follows them.
#pragma once

#include <QByteArray>

namespace selvarin {

// Kept up to date on the window's thread while the desktop changes them.
class SoundSettings {
public:
    virtual ~SoundSettings() = default;
    virtual bool areEventSoundsOn() const = 0;
    // The sound theme the desktop names; empty where it names none.
    virtual QByteArray themeName() const = 0;
};

} // namespace selvarin
