// The sound module's two makers, which the game looks up by name when it loads the module.
#include "CanberraSound.h"
#include "GnomeSoundSettings.h"
#include "SoundModule.h"

#include <type_traits>

// Their signatures are held to the game's types.
extern "C" Q_DECL_EXPORT selvarin::ThemeSound *selvarinMakeDesktopSound(const QByteArray &applicationName,
                                                                        const QByteArray &applicationId)
{
    return new selvarin::CanberraSound(applicationName, applicationId);
}

extern "C" Q_DECL_EXPORT selvarin::SoundSettings *selvarinMakeDesktopSoundSettings()
{
    return new selvarin::GnomeSoundSettings;
}

static_assert(std::is_same_v<decltype(&selvarinMakeDesktopSound), selvarin::SoundMaker>);
static_assert(std::is_same_v<decltype(&selvarinMakeDesktopSoundSettings), selvarin::SoundSettingsMaker>);
