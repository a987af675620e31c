// The warning beep as the desktop sounds it: the sound theme's bell, as the desktop's sound settings say.
#pragma once

#include "Beeper.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct ca_context;

namespace selvarin {

// Plays the theme's "bell-window-system" event through libcanberra in the "event" media role: through the
// desktop's sound server (PulseAudio, or PipeWire in its place), on X11 and Wayland alike, at the event-sound
// volume the user has set; without one, on the sound card through ALSA. Where the theme's sound cannot be
// started (no server, no card, no theme), the toolkit's beep sounds instead, so a player hears one beep either way.
//
// Where GNOME's sound settings are installed (org.gnome.desktop.sound), they are followed: with event sounds
// off nothing sounds at all, and the chosen theme is played from. They are read at the first beep and again
// whenever they change, never per beep.
class DesktopBeeper : public Beeper {
public:
    // `applicationId` is the desktop entry's name, as given to QGuiApplication::setDesktopFileName.
    DesktopBeeper(const QString &applicationName, const QString &applicationId);
    ~DesktopBeeper() override;

    void beep() override;

protected:
    // The two ways out of the program, which tests replace. Both return at once.
    // Starts the theme's warning sound (from `themeName`, or libcanberra's default theme where it is empty);
    // false where the sound could not be started, so nothing will be heard of it.
    virtual bool playThemeSound(const QByteArray &themeName);
    virtual void beepToolkit();

private:
    class SoundSettings;
    struct ContextDeleter {
        void operator()(ca_context *context) const;
    };

    QByteArray applicationName;
    QByteArray applicationId;
    // Both made on the first beep rather than at start: GIO, the sound server's client and the codecs they
    // load would otherwise weigh on every start, also of games in which nothing is missed.
    std::unique_ptr<SoundSettings> settings;
    std::unique_ptr<ca_context, ContextDeleter> context;
    QByteArray contextThemeName;
};

} // namespace selvarin
