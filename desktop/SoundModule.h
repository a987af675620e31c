// The desktop's warning sound and sound settings, from the game's sound module, loaded at the first beep.
#pragma once

#include "SoundSettings.h"
#include "ThemeSound.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace selvarin {

// The sound module holds what plays the desktop's sound (CanberraSound) and reads its settings
// (GnomeSoundSettings). libcanberra and GIO, and the dozen libraries they bring (codecs, a database, the
// mount and SELinux libraries), are linked to it and not to the game, so that they are loaded by the first
// beep rather than by every start, also of games in which nothing is missed; the package's dependencies on
// them are still found from its links. The game looks for it beside its executable, where the build puts
// it, then where it is installed.

// The places the module is looked for, in order, for a game whose executable lies in `executableFolder`.
QStringList soundModuleCandidates(const QString &executableFolder);

// The desktop's sound through the module, which it loads at its first play (on the sound thread). Where
// the module cannot be loaded, no sound plays and the toolkit's beep stands in.
std::unique_ptr<ThemeSound> makeDesktopSound(const QByteArray &applicationName, const QByteArray &applicationId);

// The desktop's sound settings through the module, which this loads if no sound has yet; where it cannot be
// loaded, event sounds are on and no theme is named.
std::unique_ptr<SoundSettings> makeDesktopSoundSettings();

// The names the module's two makers are exported under, and their types.
inline constexpr auto SoundMakerName = "selvarinMakeDesktopSound";
inline constexpr auto SoundSettingsMakerName = "selvarinMakeDesktopSoundSettings";
using SoundMaker = ThemeSound *(*)(const QByteArray &applicationName, const QByteArray &applicationId);
using SoundSettingsMaker = SoundSettings *(*)();

} // namespace selvarin
