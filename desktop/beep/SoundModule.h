// The desktop's warning sound, from the game's sound module, loaded on the sound thread at the first sound.
#pragma once

#include "ThemeSound.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace selvarin {

// The name the module's sound maker is exported under, and its type.
inline constexpr auto SoundMakerName = "selvarinMakeDesktopSound";
using SoundMaker = ThemeSound *(*)(const QByteArray &applicationName, const QByteArray &applicationId);

// The sound module holds what plays the desktop's sound (CanberraSound). libcanberra and the libraries it brings
// (codecs, a database, the module loader) are linked to it and not to the game, so that they are loaded by the
// first sound rather than by every start, also of games in which nothing is missed; the package's dependency on
// libcanberra is still found from its links. The module is loaded by the thread that first asks for its sound,
// which is the beeper's sound thread, never the window's: loading it reads a dozen files.
class SoundModule {
public:
    // The module at the first of `candidates` that exists; libcanberra's drivers in `driverFolder`, or where empty, in
    // the folder libcanberra loads them from itself when the first sound is made.
    explicit SoundModule(QStringList candidates, QString driverFolder = {});

    // The module's sound maker, loading the module on the calling thread the first time; null where it cannot be
    // loaded (missing, or it, a driver of libcanberra or a library either needs is cut short), said once on stderr.
    SoundMaker maker();
    // The thread that loaded the module or tried to, once one has.
    std::optional<std::thread::id> loadingThread() const;

private:
    SoundMaker load();

    const QStringList candidates;
    const QString driverFolder;
    mutable std::mutex mutex;
    std::optional<std::thread::id> loadedOn;
    SoundMaker make = nullptr;
};

// The places the module is looked for, in order, for a game whose executable lies in `executableFolder`: beside
// it, where the build puts it, then where it is installed.
QStringList soundModuleCandidates(const QString &executableFolder);

// The desktop's sound through `module`'s, made at the first play (on the sound thread). Where the module cannot
// be loaded, no sound plays and the toolkit's beep stands in.
std::unique_ptr<ThemeSound> makeModuleSound(std::shared_ptr<SoundModule> module, const QByteArray &applicationName,
                                            const QByteArray &applicationId);

} // namespace selvarin
