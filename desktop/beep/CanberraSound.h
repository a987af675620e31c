// The warning sound played through libcanberra.
#pragma once

#include "ThemeSound.h"

#include <memory>

struct ca_context;

namespace selvarin {

// Plays the theme's "bell-window-system" event in the "event" role through the sound server (PulseAudio or PipeWire),
// at the event-sound volume, or through ALSA without one. The context is made at the first sound, not at start.
class CanberraSound : public ThemeSound {
public:
    // `applicationId` is the desktop entry's name, as given to QGuiApplication::setDesktopFileName.
    CanberraSound(const QByteArray &applicationName, const QByteArray &applicationId);
    ~CanberraSound() override;

    // A frozen server keeps libcanberra's calls waiting and answers them all once it runs again, late. So the server
    // is first asked something that plays nothing; where that answer comes after `startBy`, the sound is not asked.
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
