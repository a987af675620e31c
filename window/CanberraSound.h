// The warning sound of the desktop's sound theme, played through libcanberra.
#pragma once

#include "EventSound.h"

#include <QString>

#include <memory>

struct ca_context;

namespace selvarin {

// Plays the theme's "bell-window-system" event in the "event" media role. Through the desktop's sound
// server (PulseAudio, or PipeWire in its place), on X11 and Wayland alike, it sounds at the event-sound
// volume the user has set; without one, libcanberra plays it on the sound card through ALSA. One context,
// made with the program's name and application id, serves every sound for as long as this object lives.
class CanberraSound : public EventSound {
public:
    // `applicationId` is the desktop entry's name, as given to QGuiApplication::setDesktopFileName.
    CanberraSound(const QString &applicationName, const QString &applicationId);
    ~CanberraSound() override;

    // False where the context could not be made or libcanberra cannot play the sound now (no sound
    // server or device, no sound theme).
    bool play() override;

private:
    struct ContextDeleter {
        void operator()(ca_context *context) const;
    };
    std::unique_ptr<ca_context, ContextDeleter> context;
};

} // namespace selvarin
