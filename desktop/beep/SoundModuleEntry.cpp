// The sound module's maker, which the game looks up by name when it loads the module.
#include "CanberraSound.h"
#include "SoundModule.h"

#include <type_traits>

// Its signature is held to the game's type.
extern "C" Q_DECL_EXPORT selvarin::ThemeSound *selvarinMakeDesktopSound(const QByteArray &applicationName,
                                                                        const QByteArray &applicationId)
{
    return new selvarin::CanberraSound(applicationName, applicationId);
}

static_assert(std::is_same_v<decltype(&selvarinMakeDesktopSound), selvarin::SoundMaker>);
