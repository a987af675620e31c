// Making the libcanberra context and playing the warning sound through it.
#include "CanberraSound.h"

#include <canberra.h>

namespace selvarin {

namespace {

// The event the desktops' own bell uses; a theme without it falls back to its plain "bell".
constexpr auto WarningEventId = "bell-window-system";
constexpr auto WarningDescription = "警告音";

} // namespace

void CanberraSound::ContextDeleter::operator()(ca_context *context) const { ca_context_destroy(context); }

CanberraSound::CanberraSound(const QString &applicationName, const QString &applicationId)
{
    ca_context *made = nullptr;
    if (ca_context_create(&made) != CA_SUCCESS)
        return;
    context.reset(made);
    ca_context_change_props(made, CA_PROP_APPLICATION_NAME, applicationName.toUtf8().constData(),
                            CA_PROP_APPLICATION_ID, applicationId.toUtf8().constData(), nullptr);
    // Connecting now spares the first beep the wait. Where no sound server answers yet, each play tries
    // again, so a server that starts after the game is still heard.
    ca_context_open(made);
}

CanberraSound::~CanberraSound() = default;

bool CanberraSound::play()
{
    if (!context)
        return false;
    // "volatile" lets the sound server keep the decoded sound for the next miss without holding it forever.
    return ca_context_play(context.get(), 0, CA_PROP_EVENT_ID, WarningEventId, CA_PROP_EVENT_DESCRIPTION,
                           WarningDescription, CA_PROP_MEDIA_ROLE, "event", CA_PROP_CANBERRA_CACHE_CONTROL,
                           "volatile", nullptr)
        == CA_SUCCESS;
}

} // namespace selvarin
