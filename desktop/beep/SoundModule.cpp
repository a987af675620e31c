// Finding and loading the game's sound module, and playing through it.
#include "SoundModule.h"

#include "SharedObjectCheck.h"

#include <QDir>
#include <QFile>
#include <QLibrary>

namespace selvarin {

namespace {

// SELVARIN_SOUND_MODULE_FILE and SELVARIN_SOUND_MODULE_FROM_GAME come from packaging/CMakeLists.txt: the
// module's file name, and the folder it is installed in as seen from the executable's.
constexpr auto ModuleFileName = SELVARIN_SOUND_MODULE_FILE;
constexpr auto InstalledFolderFromGame = SELVARIN_SOUND_MODULE_FROM_GAME;
// libcanberra's drivers (libcanberra-pulse.so, …), from beep/CMakeLists.txt.
constexpr auto CanberraDriverFolder = SELVARIN_CANBERRA_DRIVERS;

// Plays through the module's sound, made on the sound thread at the first play.
class ModuleSound : public ThemeSound {
public:
    ModuleSound(std::shared_ptr<SoundModule> module, QByteArray applicationName, QByteArray applicationId)
        : module(std::move(module)), applicationName(std::move(applicationName)),
          applicationId(std::move(applicationId))
    {
    }

    bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy) override
    {
        if (!isMade) {
            isMade = true;
            if (const SoundMaker make = module->maker())
                sound.reset(make(applicationName, applicationId));
        }
        return sound && sound->play(themeName, id, startBy);
    }

    void cancel(std::uint32_t id) override
    {
        if (sound)
            sound->cancel(id);
    }

private:
    std::shared_ptr<SoundModule> module;
    QByteArray applicationName;
    QByteArray applicationId;
    std::unique_ptr<ThemeSound> sound;
    bool isMade = false;
};

} // namespace

SoundModule::SoundModule(QStringList candidates, QString driverFolder)
    : candidates(std::move(candidates)),
      driverFolder(driverFolder.isEmpty() ? QString::fromLatin1(CanberraDriverFolder) : std::move(driverFolder))
{
}

SoundMaker SoundModule::maker()
{
    const std::lock_guard lock(mutex);
    if (!loadedOn) {
        loadedOn = std::this_thread::get_id();
        make = load();
    }
    return make;
}

std::optional<std::thread::id> SoundModule::loadingThread() const
{
    const std::lock_guard lock(mutex);
    return loadedOn;
}

SoundMaker SoundModule::load()
{
    for (const QString &candidate : candidates) {
        if (!QFile::exists(candidate))
            continue;
        // A file cut short would end the game with SIGBUS inside the loader; libcanberra loads its drivers itself.
        QStringList files{candidate};
        for (const QString &driver : QDir(driverFolder).entryList({QStringLiteral("libcanberra-*.so")}, QDir::Files))
            files << QDir(driverFolder).filePath(driver);
        QLibrary module(candidate);
        const std::optional<QString> cut = cutShortSharedObject(files);
        if (const auto found = cut ? nullptr : reinterpret_cast<SoundMaker>(module.resolve(SoundMakerName)))
            return found;
        qWarning("selvarin: the sound module %s cannot be loaded (%s); misses sound the toolkit's beep",
                 qPrintable(candidate), qPrintable(cut.value_or(module.errorString())));
        return nullptr;
    }
    qWarning("selvarin: no sound module at %s; misses sound the toolkit's beep",
             qPrintable(candidates.join(QLatin1String(" or "))));
    return nullptr;
}

QStringList soundModuleCandidates(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    const QString fileName = QString::fromLatin1(ModuleFileName);
    const QString installed = QString::fromLatin1(InstalledFolderFromGame) + QLatin1Char('/') + fileName;
    return {folder.filePath(fileName), QDir::cleanPath(folder.filePath(installed))};
}

std::unique_ptr<ThemeSound> makeModuleSound(std::shared_ptr<SoundModule> module, const QByteArray &applicationName,
                                            const QByteArray &applicationId)
{
    return std::make_unique<ModuleSound>(std::move(module), applicationName, applicationId);
}

} // namespace selvarin
