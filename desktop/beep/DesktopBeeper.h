// The warning beep as the desktop sounds it: its bell where the desktop handles bells, else the sound theme's bell.
#pragma once

#include "Beeper.h"
#include "SoundSettings.h"
#include "ThemeSound.h"
#include "WindowBell.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace selvarin {

// Rings the X bell where the desktop handles it (WindowBell.h), which then alerts as the player set it, also with
// event sounds off. Elsewhere plays the theme's sound as the sound settings say, on a thread of its own: beep() hands
// it over and returns, so a slow, frozen or gone sound server never stops the window. Each miss sounds once: where
// the sound cannot start, has not started within its bound, or an earlier one is still starting, the toolkit's beep
// stands in, and a sound that started all the same is stopped again.
class DesktopBeeper : public Beeper {
public:
    // How long a sound may take to start before the toolkit's beep stands in: a server that answers takes under
    // 10 ms, and a beep this late is still heard as the click's. The first loads libcanberra's driver, connects and
    // decodes (100 to 190 ms measured on a busy machine).
    static constexpr std::chrono::milliseconds SoundStartBound{300};
    static constexpr std::chrono::milliseconds FirstSoundStartBound{1000};
    // The time the sound thread's answer takes to reach the window: a sound not started this long before its bound
    // is not started at all.
    static constexpr std::chrono::milliseconds AnswerTime{50};

    // The application's X bell, else libcanberra's sound from the sound module (SoundModule.h), as `settings`, which
    // outlive the beeper, say. `applicationId` is the desktop entry's name.
    DesktopBeeper(const SoundSettings &settings, const QString &applicationName, const QString &applicationId);
    // Rings `bell` (null for a display without one) where the desktop handles it, else plays `sound`.
    DesktopBeeper(std::unique_ptr<ThemeSound> sound, const SoundSettings &settings, std::unique_ptr<WindowBell> bell);
    ~DesktopBeeper() override;

    void beep() override;

    // Whether a sound has been handed to the sound thread and not yet answered for.
    bool isStartingSound() const;

protected:
    // The toolkit's beep; tests replace it to count.
    virtual void beepToolkit();
    // Calls `passed` on the window's thread once `bound` has passed; tests replace it to pass bounds when they choose.
    virtual void afterBound(std::chrono::milliseconds bound, std::function<void()> passed);

private:
    class SoundThread;

    void answered(std::uint32_t id, bool isStarted);
    void late(std::uint32_t id);

    const SoundSettings &settings;
    std::unique_ptr<WindowBell> bell;
    std::shared_ptr<SoundThread> thread;
    // The sound thread's answers and the start bound's timers are delivered to it on the window's thread.
    QObject receiver;
    std::uint32_t lastId = 0;
    bool hasAnswered = false; // whether the sound thread has answered for any sound yet
    // The sound handed over and not yet answered, if any, and whether the toolkit's beep stood in for it.
    std::uint32_t waitingId = 0;
    bool hasFallenBack = false;
};

} // namespace selvarin
