// The desktop's sound settings read through GIO, and the warning sound played through libcanberra.
// GIO's headers name a struct member `signals`, which Qt's headers make a keyword: GIO comes first.
#include <gio/gio.h>

#include "DesktopBeeper.h"

#include <QApplication>
#include <QLibrary>

#include <canberra.h>

#include <optional>

namespace selvarin {

namespace {

// The event the desktops' own bell uses; a theme without it falls back to its plain "bell".
constexpr auto WarningEventId = "bell-window-system";
constexpr auto WarningDescription = "警告音";

constexpr auto SoundSchemaId = "org.gnome.desktop.sound";
constexpr auto EventSoundsKey = "event-sounds";
constexpr auto ThemeNameKey = "theme-name";

// libcanberra's ALSA driver is what plays where no sound server answers. On a machine without a sound card
// ALSA reports every failed attempt on stderr, eight lines a beep; the toolkit's beep stands in for the sound
// then, so there is nothing for the player to read there.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// ALSA is looked up rather than linked, like GIO below: its error handler is all this file needs of it, and
// only once a sound is made. libcanberra's ALSA driver loads the same library, so it shares the handler.
void silenceAlsa()
{
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    if (const auto setErrorHandler = reinterpret_cast<SetErrorHandler>(
            QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler")))
        setErrorHandler(ignoreAlsaError);
}

// Points `function` at the symbol `name` of `library`; false where it has none.
template <typename Function>
bool resolveInto(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

// The few GIO functions the settings need, looked up when the first beep asks for them. Linked, GIO and the
// libraries it brings would add over a megabyte to every start, also of games in which nothing is missed.
struct Gio {
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNew;
    decltype(&g_settings_get_boolean) getBoolean;
    decltype(&g_settings_get_string) getString;
    decltype(&g_signal_connect_data) signalConnect;
    decltype(&g_signal_handler_disconnect) signalDisconnect;
    decltype(&g_object_unref) objectUnref;
    decltype(&g_free) free;

    // Null where GIO cannot be loaded.
    static const Gio *load()
    {
        static const std::optional<Gio> gio = []() -> std::optional<Gio> {
            QLibrary library(QStringLiteral("gio-2.0"), 0);
            Gio found{};
            const auto resolve = [&library](auto &function, const char *name) {
                return resolveInto(library, function, name);
            };
            if (resolve(found.schemaSourceGetDefault, "g_settings_schema_source_get_default")
                && resolve(found.schemaSourceLookup, "g_settings_schema_source_lookup")
                && resolve(found.schemaHasKey, "g_settings_schema_has_key")
                && resolve(found.schemaUnref, "g_settings_schema_unref")
                && resolve(found.settingsNew, "g_settings_new_full")
                && resolve(found.getBoolean, "g_settings_get_boolean")
                && resolve(found.getString, "g_settings_get_string")
                && resolve(found.signalConnect, "g_signal_connect_data")
                && resolve(found.signalDisconnect, "g_signal_handler_disconnect")
                && resolve(found.objectUnref, "g_object_unref") && resolve(found.free, "g_free"))
                return found;
            return std::nullopt;
        }();
        return gio ? &*gio : nullptr;
    }
};

// libcanberra, looked up on the first beep like GIO: linked, it and the codec and database libraries it
// brings would be loaded at every start.
struct Canberra {
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_open) open;
    decltype(&ca_context_play) play;

    // Null where libcanberra cannot be loaded.
    static const Canberra *load()
    {
        static const std::optional<Canberra> canberra = []() -> std::optional<Canberra> {
            QLibrary library(QStringLiteral("canberra"), 0);
            Canberra found{};
            if (resolveInto(library, found.create, "ca_context_create")
                && resolveInto(library, found.destroy, "ca_context_destroy")
                && resolveInto(library, found.changeProps, "ca_context_change_props")
                && resolveInto(library, found.open, "ca_context_open")
                && resolveInto(library, found.play, "ca_context_play"))
                return found;
            return std::nullopt;
        }();
        return canberra ? &*canberra : nullptr;
    }
};

// libcanberra's own theme, which plays where the desktop names none.
constexpr auto DefaultThemeName = "freedesktop";

} // namespace

// GNOME's sound settings, kept up to date by GSettings' change signal. GLib delivers it through the
// thread's default main context, which Qt's event loop runs on Linux (unless QT_NO_GLIB is set, when the
// settings as first read hold for the whole game).
class DesktopBeeper::SoundSettings {
public:
    SoundSettings() : gio(Gio::load())
    {
        // g_settings_new aborts the program on a schema that is not installed; without it, there is
        // nothing to follow and the defaults hold.
        GSettingsSchemaSource *source = gio ? gio->schemaSourceGetDefault() : nullptr;
        GSettingsSchema *schema = source ? gio->schemaSourceLookup(source, SoundSchemaId, TRUE) : nullptr;
        if (!schema)
            return;
        if (gio->schemaHasKey(schema, EventSoundsKey) && gio->schemaHasKey(schema, ThemeNameKey)) {
            settings = gio->settingsNew(schema, nullptr, nullptr);
            changeHandler = gio->signalConnect(settings, "changed", G_CALLBACK(&SoundSettings::changed), this,
                                               nullptr, GConnectFlags());
            read();
        }
        gio->schemaUnref(schema);
    }

    ~SoundSettings()
    {
        if (!settings)
            return;
        gio->signalDisconnect(settings, changeHandler);
        gio->objectUnref(settings);
    }

    SoundSettings(const SoundSettings &) = delete;
    SoundSettings &operator=(const SoundSettings &) = delete;

    bool areEventSoundsOn = true;
    QByteArray themeName;

private:
    static void changed(GSettings *, const gchar *, gpointer self) { static_cast<SoundSettings *>(self)->read(); }

    void read()
    {
        areEventSoundsOn = gio->getBoolean(settings, EventSoundsKey);
        gchar *name = gio->getString(settings, ThemeNameKey);
        themeName = name;
        gio->free(name);
    }

    const Gio *gio;
    GSettings *settings = nullptr;
    gulong changeHandler = 0;
};

// Only a context made through a loaded libcanberra is ever held.
void DesktopBeeper::ContextDeleter::operator()(ca_context *context) const { Canberra::load()->destroy(context); }

DesktopBeeper::DesktopBeeper(const QString &applicationName, const QString &applicationId)
    : applicationName(applicationName.toUtf8()), applicationId(applicationId.toUtf8())
{
}

DesktopBeeper::~DesktopBeeper() = default;

void DesktopBeeper::beep()
{
    if (!settings)
        settings = std::make_unique<SoundSettings>();
    if (!settings->areEventSoundsOn)
        return;
    if (!playThemeSound(settings->themeName))
        beepToolkit();
}

bool DesktopBeeper::playThemeSound(const QByteArray &themeName)
{
    const Canberra *canberra = Canberra::load();
    if (!canberra)
        return false;
    if (!context) {
        ca_context *made = nullptr;
        if (canberra->create(&made) != CA_SUCCESS)
            return false;
        context.reset(made);
        silenceAlsa();
        canberra->changeProps(made, CA_PROP_APPLICATION_NAME, applicationName.constData(), CA_PROP_APPLICATION_ID,
                                applicationId.constData(), nullptr);
        // Opened before the first sound is played, so that the first miss is heard too. Where no sound server
        // answers yet, each play tries again, so a server that starts after the game is still heard.
        canberra->open(made);
    }
    // A desktop that stops naming a theme gets libcanberra's own back, as a game started then would.
    const QByteArray wantedTheme = themeName.isEmpty() && !contextThemeName.isEmpty() ? QByteArray(DefaultThemeName) : themeName;
    if (!wantedTheme.isEmpty() && wantedTheme != contextThemeName) {
        canberra->changeProps(context.get(), CA_PROP_CANBERRA_XDG_THEME_NAME, wantedTheme.constData(), nullptr);
        contextThemeName = wantedTheme;
    }
    // "volatile" lets the sound server keep the decoded sound for the next miss without holding it forever.
    return canberra->play(context.get(), 0, CA_PROP_EVENT_ID, WarningEventId, CA_PROP_EVENT_DESCRIPTION,
                           WarningDescription, CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL,
                           "volatile", nullptr)
        == CA_SUCCESS;
}

void DesktopBeeper::beepToolkit() { QApplication::beep(); }

} // namespace selvarin
