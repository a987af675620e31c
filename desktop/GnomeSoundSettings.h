// GNOME's sound settings, read through GIO.
#pragma once

#include "SoundSettings.h"

typedef struct _GSettings GSettings;

namespace selvarin {

// GNOME's sound settings (org.gnome.desktop.sound), kept up to date by GSettings' change signal. GLib delivers
// it through the thread's default main context, which Qt's event loop runs on Linux (unless QT_NO_GLIB is set,
// when the settings as first read hold for the whole game). Reading them waits on no other process: GSettings
// reads the desktop's settings from a file and watches them asynchronously. Where the schema is not installed
// there is nothing to follow, and event sounds are on with no theme named.
class GnomeSoundSettings : public SoundSettings {
public:
    GnomeSoundSettings();
    ~GnomeSoundSettings() override;
    GnomeSoundSettings(const GnomeSoundSettings &) = delete;
    GnomeSoundSettings &operator=(const GnomeSoundSettings &) = delete;

    bool areEventSoundsOn() const override { return isOn; }
    QByteArray themeName() const override { return theme; }

private:
    static void changed(GSettings *, const char *, void *self);
    void read();

    GSettings *settings = nullptr;
    unsigned long changeHandler = 0;
    bool isOn = true;
    QByteArray theme;
};

} // namespace selvarin
