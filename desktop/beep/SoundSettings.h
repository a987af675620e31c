// The desktop's sound settings, as the warning beep follows them.
#pragma once

#include <QByteArray>

namespace selvarin {

// Read where the desktop keeps them and kept up to date while the desktop changes them, on the thread that
// made the object (the window's), for as long as the object lives.
class SoundSettings {
public:
    virtual ~SoundSettings() = default;

    // Whether the desktop wants event sounds at all.
    virtual bool areEventSoundsOn() const = 0;
    // The sound theme the desktop names; empty where it names none.
    virtual QByteArray themeName() const = 0;
};

} // namespace selvarin
