// The desktop's warning sound, as the beeper's sound thread plays it.
#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>

namespace selvarin {

// Its calls wait as long as the sound server or card makes them, so the beeper makes them on a thread of their own.
class ThemeSound {
public:
    virtual ~ThemeSound() = default;
    // Starts the warning sound of theme `themeName` (libcanberra's default where empty) as `id`, if it can start by
    // `startBy`; true once started, false where it cannot be heard or would start later.
    virtual bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy)
        = 0;
    // Stops the sound `id` if it still plays.
    virtual void cancel(std::uint32_t id) = 0;
};

} // namespace selvarin
