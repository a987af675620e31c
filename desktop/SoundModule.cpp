// Finding and loading the game's sound module, and the stand-ins where it cannot be loaded.
#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <mutex>

namespace selvarin {

namespace {

// SELVARIN_SOUND_MODULE_FILE and SELVARIN_SOUND_MODULE_FROM_GAME come from packaging/CMakeLists.txt: the
// module's file name, and the folder it is installed in as seen from the executable's.
constexpr auto ModuleFileName = SELVARIN_SOUND_MODULE_FILE;
constexpr auto InstalledFolderFromGame = SELVARIN_SOUND_MODULE_FROM_GAME;

// The module's makers, looked up once for the program by whichever thread asks first.
struct Makers {
    SoundMaker sound = nullptr;
    SoundSettingsMaker settings = nullptr;
};

const Makers &loadedMakers()
{
    static Makers makers;
    static std::once_flag loading;
    std::call_once(loading, [] {
        const QStringList candidates = soundModuleCandidates(QCoreApplication::applicationDirPath());
        for (const QString &candidate : candidates) {
            if (!QFile::exists(candidate))
                continue;
            QLibrary module(candidate);
            const auto sound = reinterpret_cast<SoundMaker>(module.resolve(SoundMakerName));
            const auto settings = reinterpret_cast<SoundSettingsMaker>(module.resolve(SoundSettingsMakerName));
            if (sound && settings) {
                makers = {sound, settings};
                return;
            }
            qWarning("selvarin: the sound module %s cannot be loaded (%s); misses sound the toolkit's beep",
                     qPrintable(candidate), qPrintable(module.errorString()));
            return;
        }
        qWarning("selvarin: no sound module at %s; misses sound the toolkit's beep",
                 qPrintable(candidates.join(QLatin1String(" or "))));
    });
    return makers;
}

// Plays through the module's sound, made on the sound thread at the first play.
class ModuleSound : public ThemeSound {
public:
    ModuleSound(QByteArray applicationName, QByteArray applicationId)
        : applicationName(std::move(applicationName)), applicationId(std::move(applicationId))
    {
    }

    bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy) override
    {
        if (!isMade) {
            isMade = true;
            if (const SoundMaker make = loadedMakers().sound)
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
    QByteArray applicationName;
    QByteArray applicationId;
    std::unique_ptr<ThemeSound> sound;
    bool isMade = false;
};

class DefaultSoundSettings : public SoundSettings {
public:
    bool areEventSoundsOn() const override { return true; }
    QByteArray themeName() const override { return {}; }
};

} // namespace

QStringList soundModuleCandidates(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    const QString fileName = QString::fromLatin1(ModuleFileName);
    return {folder.filePath(fileName),
            QDir::cleanPath(folder.filePath(QString::fromLatin1(InstalledFolderFromGame) + QLatin1Char('/') + fileName))};
}

std::unique_ptr<ThemeSound> makeDesktopSound(const QByteArray &applicationName, const QByteArray &applicationId)
{
    return std::make_unique<ModuleSound>(applicationName, applicationId);
}

std::unique_ptr<SoundSettings> makeDesktopSoundSettings()
{
    if (const SoundSettingsMaker make = loadedMakers().settings)
        return std::unique_ptr<SoundSettings>(make());
    return std::make_unique<DefaultSoundSettings>();
}

} // namespace selvarin
