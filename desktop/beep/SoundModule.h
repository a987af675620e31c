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

// The module holds CanberraSound, and libcanberra with its codecs is linked to it, not to the game: they are loaded
// by the first sound, not by every start. The sound thread loads it, never the window's: that reads a dozen files.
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

// Where the module is looked for, in order, for an executable in `executableFolder`: beside it, then where installed.
QStringList soundModuleCandidates(const QString &executableFolder);

// The desktop's sound through `module`'s, made at the first play; none plays where the module cannot be loaded.
std::unique_ptr<ThemeSound> makeModuleSound(std::shared_ptr<SoundModule> module, const QByteArray &applicationName,
                                            const QByteArray &applicationId);

} // namespace selvarin
