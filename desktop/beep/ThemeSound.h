// The desktop's warning sound, as the beeper's sound thread plays it.
#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>

namespace selvarin {

// Its calls may wait as long as the sound server or the sound card makes them wait, so the beeper makes them
// on a thread of their own, one at a time and never on the window's thread.
class ThemeSound {
public:
    virtual ~ThemeSound() = default;
    // Starts the warning sound from the sound theme `themeName` (libcanberra's default theme where it is
    // empty), naming it `id`, if it can start by `startBy`; true once it has started, false where it cannot be
    // heard or would start later. A sound the toolkit's beep has stood in for is then never heard late.
    virtual bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy)
        = 0;
    // Stops the sound `id` if it still plays.
    virtual void cancel(std::uint32_t id) = 0;
};

} // namespace selvarin
