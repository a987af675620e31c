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

// Where something on the desktop handles the X bell (WindowBell.h), rings it for the game's window, and the desktop
// sounds and shows its alert as the player has set them. Elsewhere plays the theme's warning sound (see
// CanberraSound) itself, as the desktop's sound settings say, on a thread of its own, so that a sound server that
// is slow, frozen or gone never stops the window: beep() only hands the sound over and returns. Each miss is still
// signalled once: where the sound cannot be started, or has not started within SoundStartBound (the first sound
// within FirstSoundStartBound), or an earlier sound is still being started, the toolkit's beep sounds instead.
// A sound that could not start in time is never started later; should one start all the same, it is stopped again.
// With event sounds off, the game plays nothing itself; a desktop that handles the bell still hears it, and
// decides by its own settings, so that its visual alert stays.
class DesktopBeeper : public Beeper {
public:
    // How long a sound may take to start before the toolkit's beep stands in for it. A sound server that
    // answers starts a sound in under 10 ms, and a player still hears a beep this late as the click's. The
    // first sound takes longer: it loads libcanberra's driver, connects to the server and decodes the sound
    // (100 to 190 ms measured on a busy machine here), so it is given longer.
    static constexpr std::chrono::milliseconds SoundStartBound{300};
    static constexpr std::chrono::milliseconds FirstSoundStartBound{1000};
    // A sound that has not started this long before its bound is not started at all (see ThemeSound::play): the
    // time the sound thread's answer takes to reach the window, so that a sound that starts is answered for before
    // the toolkit's beep would stand in.
    static constexpr std::chrono::milliseconds AnswerTime{50};

    // The bell of the application's X display where the desktop handles it, else the desktop's sound through
    // libcanberra from the game's sound module (SoundModule.h), as `settings` say; `settings` must outlive the
    // beeper. `applicationId` is the desktop entry's name, as given to QGuiApplication::setDesktopFileName.
    DesktopBeeper(const SoundSettings &settings, const QString &applicationName, const QString &applicationId);
    // Rings `bell` where the desktop handles it (none for a display without one), else plays `sound` on the sound
    // thread, as `settings` say.
    DesktopBeeper(std::unique_ptr<ThemeSound> sound, const SoundSettings &settings, std::unique_ptr<WindowBell> bell);
    ~DesktopBeeper() override;

    void beep() override;

    // Whether a sound has been handed to the sound thread and not yet answered for.
    bool isStartingSound() const;

protected:
    // The toolkit's beep; tests replace it to count.
    virtual void beepToolkit();
    // Calls `passed` on the window's thread once `bound` has passed; tests replace it to pass bounds when they
    // choose, so that what they check does not hang on how fast a loaded machine runs the sound thread.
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
