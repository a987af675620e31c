// The warning sound played through libcanberra.
#pragma once

#include "ThemeSound.h"

#include <memory>

struct ca_context;

namespace selvarin {

// Plays the theme's "bell-window-system" event in the "event" media role: through the desktop's sound server
// (PulseAudio, or PipeWire in its place), on X11 and Wayland alike, at the event-sound volume the user has set;
// without one, on the sound card through ALSA. The context is made at the first sound rather than at start:
// the sound server's client and the codecs would otherwise weigh on every start, also of games in which
// nothing is missed.
class CanberraSound : public ThemeSound {
public:
    // `applicationId` is the desktop entry's name, as given to QGuiApplication::setDesktopFileName.
    CanberraSound(const QByteArray &applicationName, const QByteArray &applicationId);
    ~CanberraSound() override;

    // A sound server that is frozen keeps each of libcanberra's calls waiting without a bound, and answers the
    // requests that waited as soon as it runs again: a sound asked for then would start late. So before the sound
    // is asked for, the server is asked something that plays nothing, on the same connection; where that answer
    // comes after `startBy`, the sound is never asked for. Only a server that stops between that answer and the
    // sound's request (a fraction of a millisecond) can still start it late.
    bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy) override;
    void cancel(std::uint32_t id) override;

private:
    struct ContextDeleter {
        void operator()(ca_context *context) const;
    };

    // Made and opened on the first sound; null where libcanberra could not make one.
    ca_context *openedContext();

    QByteArray applicationName;
    QByteArray applicationId;
    std::unique_ptr<ca_context, ContextDeleter> context;
    QByteArray contextThemeName;
};

} // namespace selvarin
