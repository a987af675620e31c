// The warning sound played through libcanberra.
#include "CanberraSound.h"

#include <QLibrary>

#include <canberra.h>

namespace selvarin {

namespace {

// The event the desktops' own bell uses; a theme without it falls back to its plain "bell".
constexpr auto WarningEventId = "bell-window-system";
constexpr auto WarningDescription = "警告音";

// libcanberra's own theme, which plays where the desktop names none.
constexpr auto DefaultThemeName = "freedesktop";

// A sound that no theme has: asked for with the server's sample cache allowed, it is first looked for there, which
// takes a round trip to the server and plays nothing.
constexpr auto AnswerOnlyEventId = "selvarin-answer-only";
// The id of that request, never one of a warning sound's.
constexpr std::uint32_t AnswerOnlyId = UINT32_MAX;

bool isPast(std::chrono::steady_clock::time_point time) { return std::chrono::steady_clock::now() >= time; }

// Without a sound card, the ALSA driver that libcanberra plays through where no server answers writes eight lines a
// beep on stderr, while the toolkit's beep stands in. ALSA is looked up, not linked: its driver shares the handler.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

void silenceAlsa()
{
    using ErrorHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    if (const auto setErrorHandler = reinterpret_cast<int (*)(ErrorHandler)>(
            QLibrary::resolve(QStringLiteral("asound"), 2, "snd_lib_error_set_handler")))
        setErrorHandler(ignoreAlsaError);
}

} // namespace

CanberraSound::CanberraSound(const QByteArray &applicationName, const QByteArray &applicationId)
    : applicationName(applicationName), applicationId(applicationId), context(nullptr, &ca_context_destroy)
{
}

CanberraSound::~CanberraSound() = default;

ca_context *CanberraSound::openedContext()
{
    if (context)
        return context.get();
    ca_context *made = nullptr;
    if (ca_context_create(&made) != CA_SUCCESS)
        return nullptr;
    context.reset(made);
    silenceAlsa();
    ca_context_change_props(made, CA_PROP_APPLICATION_NAME, applicationName.constData(), CA_PROP_APPLICATION_ID,
                            applicationId.constData(), nullptr);
    // Opened before the first sound is played, so that the first miss is heard too. Where no sound server
    // answers yet, each play tries again, so a server that starts after the game is still heard.
    ca_context_open(made);
    return made;
}

bool CanberraSound::play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy)
{
    // The first sound connects to the server, which waits as long as the server does.
    ca_context *opened = openedContext();
    if (!opened || isPast(startBy))
        return false;
    ca_context_play(opened, AnswerOnlyId, CA_PROP_EVENT_ID, AnswerOnlyEventId, CA_PROP_CANBERRA_CACHE_CONTROL,
                    "volatile", nullptr);
    if (isPast(startBy))
        return false;
    // A desktop that stops naming a theme gets libcanberra's own back, as a game started then would.
    const QByteArray wantedTheme
        = themeName.isEmpty() && !contextThemeName.isEmpty() ? QByteArray(DefaultThemeName) : themeName;
    if (!wantedTheme.isEmpty() && wantedTheme != contextThemeName) {
        ca_context_change_props(opened, CA_PROP_CANBERRA_XDG_THEME_NAME, wantedTheme.constData(), nullptr);
        contextThemeName = wantedTheme;
    }
    // "volatile" lets the sound server keep the decoded sound for the next miss without holding it forever.
    return ca_context_play(opened, id, CA_PROP_EVENT_ID, WarningEventId, CA_PROP_EVENT_DESCRIPTION, WarningDescription,
                           CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr)
        == CA_SUCCESS;
}

void CanberraSound::cancel(std::uint32_t id)
{
    if (context)
        ca_context_cancel(context.get(), id);
}

} // namespace selvarin
