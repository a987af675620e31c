// GNOME's sound settings through GIO.
// GIO's headers name a struct member `signals`, which Qt's headers make a keyword: GIO comes first.
#include <gio/gio.h>

#include "GnomeSoundSettings.h"

namespace selvarin {

namespace {

constexpr auto SoundSchemaId = "org.gnome.desktop.sound";
constexpr auto EventSoundsKey = "event-sounds";
constexpr auto ThemeNameKey = "theme-name";

} // namespace

GnomeSoundSettings::GnomeSoundSettings()
{
    // g_settings_new aborts the program on a schema that is not installed; without it, there is
    // nothing to follow and the defaults hold.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, SoundSchemaId, TRUE) : nullptr;
    if (!schema)
        return;
    if (g_settings_schema_has_key(schema, EventSoundsKey) && g_settings_schema_has_key(schema, ThemeNameKey)) {
        settings = g_settings_new_full(schema, nullptr, nullptr);
        changeHandler = g_signal_connect(settings, "changed", G_CALLBACK(&GnomeSoundSettings::changed), this);
        read();
    }
    g_settings_schema_unref(schema);
}

GnomeSoundSettings::~GnomeSoundSettings()
{
    if (!settings)
        return;
    g_signal_handler_disconnect(settings, changeHandler);
    g_object_unref(settings);
}

void GnomeSoundSettings::changed(GSettings *, const char *, void *self) { static_cast<GnomeSoundSettings *>(self)->read(); }

void GnomeSoundSettings::read()
{
    isOn = g_settings_get_boolean(settings, EventSoundsKey);
    gchar *name = g_settings_get_string(settings, ThemeNameKey);
    theme = name;
    g_free(name);
}

} // namespace selvarin
