// The warning beep: the desktop's sound first, the toolkit's beep only where that sound fails, and neither
// where the desktop's settings turn event sounds off.
#include "CanberraSound.h"
#include "DesktopBeeper.h"
#include "GnomeSoundSettings.h"
#include "SoundModule.h"

#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace selvarin;

namespace {

// What the sound thread asked of a FakeSound, and how it answers: shared by the test and the sound, which the
// beeper's thread owns.
struct SoundScript {
    std::mutex mutex;
    std::condition_variable changed;
    // One answer per sound asked for; without answers, the real sound plays, or the sound fails.
    std::optional<std::deque<bool>> answers;
    // While closed, a sound asked for waits, as with a frozen sound server, until it is opened.
    bool isGateClosed = false;
    bool isWaitingAtGate = false;
    QList<QByteArray> themeNames; // the theme of each sound asked for
    QList<std::uint32_t> cancelled;

    void openGate()
    {
        const std::lock_guard lock(mutex);
        isGateClosed = false;
        changed.notify_all();
    }
    template <typename Value>
    Value read(Value SoundScript::*member)
    {
        const std::lock_guard lock(mutex);
        return this->*member;
    }
};

// A sound that answers as its script says, or plays the real one where the script has no answers.
class FakeSound : public ThemeSound {
public:
    explicit FakeSound(std::shared_ptr<SoundScript> script)
        : script(std::move(script)), real(QByteArrayLiteral("Selvarin"), QByteArrayLiteral(SELVARIN_APP_ID))
    {
    }

    bool play(const QByteArray &themeName, std::uint32_t id, std::chrono::steady_clock::time_point startBy) override
    {
        std::unique_lock lock(script->mutex);
        script->themeNames << themeName;
        script->isWaitingAtGate = script->isGateClosed;
        // Bounded, so that a beeper that waits for its sound fails the test instead of hanging it.
        script->changed.wait_for(lock, std::chrono::seconds(20), [this] { return !script->isGateClosed; });
        script->isWaitingAtGate = false;
        if (!script->answers) {
            lock.unlock();
            return real.play(themeName, id, startBy);
        }
        // A test that polls may beep more often than it gave answers for: the sound then fails.
        if (script->answers->empty())
            return false;
        const bool isPlayed = script->answers->front();
        script->answers->pop_front();
        return isPlayed;
    }

    void cancel(std::uint32_t id) override
    {
        const std::lock_guard lock(script->mutex);
        script->cancelled << id;
    }

private:
    std::shared_ptr<SoundScript> script;
    CanberraSound real;
};

// A desktop beeper whose sound follows a script, whose toolkit beep is counted, and whose start bounds pass only
// when the test passes them.
class ScriptedBeeper : public DesktopBeeper {
public:
    explicit ScriptedBeeper(std::optional<QList<bool>> answers = std::nullopt)
        : ScriptedBeeper(std::make_shared<SoundScript>(), std::move(answers))
    {
    }

    // Beeps and waits until the sound thread has answered, as a player's next miss comes long after.
    void beepAndWait()
    {
        beep();
        QTRY_VERIFY_WITH_TIMEOUT(!isStartingSound(), 20000);
    }

    QList<QByteArray> themeNames() const { return script->read(&SoundScript::themeNames); }

    // Passes every start bound set so far, as the time running on would.
    void passBounds()
    {
        for (const std::function<void()> &passed : std::exchange(waitingBounds, {}))
            passed();
    }

    const std::shared_ptr<SoundScript> script;
    int toolkitBeeps = 0;
    QList<std::chrono::milliseconds> bounds; // each start bound set, in order

protected:
    void beepToolkit() override { ++toolkitBeeps; }
    void afterBound(std::chrono::milliseconds bound, std::function<void()> passed) override
    {
        bounds << bound;
        waitingBounds.push_back(std::move(passed));
    }

private:
    std::vector<std::function<void()>> waitingBounds;

    ScriptedBeeper(std::shared_ptr<SoundScript> script, std::optional<QList<bool>> answers)
        : DesktopBeeper(std::make_unique<FakeSound>(script), [] { return std::make_unique<GnomeSoundSettings>(); }),
          script(std::move(script))
    {
        if (answers)
            this->script->answers.emplace(answers->begin(), answers->end());
    }
};

// Sets an environment variable, or removes it for an empty value, for the life of the object.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char *name, const QByteArray &value)
        : name(name), old(qgetenv(name)), hadValue(qEnvironmentVariableIsSet(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (hadValue)
            qputenv(name, old);
        else
            qunsetenv(name);
    }

private:
    const char *name;
    QByteArray old;
    bool hadValue;
};

// What this process writes to stderr while the object lives, for the test to read afterwards.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        QVERIFY(file.open());
        std::fflush(stderr);
        saved = ::dup(STDERR_FILENO);
        ::dup2(file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        restore();
        file.seek(0);
        return file.readAll();
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved = -1;
};

} // namespace

class DesktopBeeperTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fallsBackBeepByBeepOnlyWhereTheSoundFails_data();
    void fallsBackBeepByBeepOnlyWhereTheSoundFails();
    void aFrozenSoundServerNeverStopsTheWindow_data();
    void aFrozenSoundServerNeverStopsTheWindow();
    void leavingDoesNotWaitForAFrozenSoundServer();
    void realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly_data();
    void realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly();
    void theBuiltModuleMakesTheSoundAndItsSettings();
    void theModuleIsLookedForBesideTheGameAndWhereItIsInstalled();
    // Last: it leaves event sounds off in the test's settings.
    void followsTheDesktopSoundSettingsAsTheyChange();

private:
    // Whether GIO finds GNOME's sound settings, asked of another process with this one's environment.
    static bool hasDesktopSoundSettings();
    // Writes one of GNOME's sound settings the way the desktop's settings panel does, from another process.
    void setDesktopSetting(const QString &key, const QString &value);

    QTemporaryDir home;
};

// The desktop's settings come from a key file in a folder of the test's own, not from the user's desktop;
// this must happen before GIO first looks for its settings.
void DesktopBeeperTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool DesktopBeeperTest::hasDesktopSoundSettings()
{
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"), {QStringLiteral("list-keys"), QStringLiteral("org.gnome.desktop.sound")});
    return gsettings.waitForFinished() && gsettings.exitStatus() == QProcess::NormalExit && gsettings.exitCode() == 0;
}

void DesktopBeeperTest::setDesktopSetting(const QString &key, const QString &value)
{
    QProcess gsettings;
    gsettings.start(QStringLiteral("gsettings"), {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.sound"),
                                                  key, value});
    QVERIFY2(gsettings.waitForFinished(), "gsettings (libglib2.0-bin) did not run");
    QVERIFY2(gsettings.exitCode() == 0, gsettings.readAllStandardError().constData());
}

void DesktopBeeperTest::fallsBackBeepByBeepOnlyWhereTheSoundFails_data()
{
    QTest::addColumn<QList<bool>>("played");
    QTest::addColumn<int>("toolkitBeeps");
    QTest::newRow("the sound plays every time") << QList<bool>{true, true, true} << 0;
    QTest::newRow("the sound never plays") << QList<bool>{false, false, false} << 3;
    QTest::newRow("the sound server comes and goes") << QList<bool>{false, true, false, true} << 2;
}

void DesktopBeeperTest::fallsBackBeepByBeepOnlyWhereTheSoundFails()
{
    QFETCH(QList<bool>, played);
    QFETCH(int, toolkitBeeps);
    ScriptedBeeper beeper(played);
    for (qsizetype beep = 0; beep < played.size(); ++beep)
        beeper.beepAndWait();
    // Once answered, a sound's start bound passing adds nothing.
    beeper.passBounds();
    QCOMPARE(beeper.themeNames().size(), played.size());
    QCOMPARE(beeper.toolkitBeeps, toolkitBeeps);
    QVERIFY(beeper.script->read(&SoundScript::cancelled).isEmpty());
}

void DesktopBeeperTest::aFrozenSoundServerNeverStopsTheWindow_data()
{
    QTest::addColumn<bool>("isStartedWhenThawed");
    QTest::newRow("the server comes back and starts the sound") << true;
    QTest::newRow("the server gives up on the sound") << false;
}

// The sound waits as on a sound server stopped with SIGSTOP. Each beep returns while the sound still waits
// (a beep that waited would find it answered), the first miss is signalled by the toolkit's beep once the
// start bound has passed, and every further miss at once; a sound that starts late is stopped again.
void DesktopBeeperTest::aFrozenSoundServerNeverStopsTheWindow()
{
    QFETCH(bool, isStartedWhenThawed);
    ScriptedBeeper beeper(QList<bool>{isStartedWhenThawed, true});
    beeper.script->isGateClosed = true;

    beeper.beep();
    QTRY_VERIFY(beeper.script->read(&SoundScript::isWaitingAtGate));
    QCOMPARE(beeper.toolkitBeeps, 0);
    beeper.passBounds();
    QCOMPARE(beeper.toolkitBeeps, 1);
    for (int miss = 2; miss <= 3; ++miss) {
        beeper.beep();
        QCOMPARE(beeper.toolkitBeeps, miss);
    }
    QVERIFY(beeper.script->read(&SoundScript::isWaitingAtGate));
    QCOMPARE(beeper.themeNames().size(), 1);

    beeper.script->openGate();
    QTRY_VERIFY(!beeper.isStartingSound());
    QTRY_COMPARE(beeper.script->read(&SoundScript::cancelled).size(), isStartedWhenThawed ? 1 : 0);
    QCOMPARE(beeper.toolkitBeeps, 3);

    // The server answers again: the next miss is its sound alone.
    beeper.beepAndWait();
    beeper.passBounds();
    QCOMPARE(beeper.themeNames().size(), 2);
    QCOMPARE(beeper.toolkitBeeps, 3);
    // The first sound, which connects to the server, was given the longer bound.
    QCOMPARE(beeper.bounds, (QList<std::chrono::milliseconds>{DesktopBeeper::FirstSoundStartBound,
                                                             DesktopBeeper::SoundStartBound}));
}

// Closing the game while its sound waits on a frozen server: the beeper goes at once, and its thread finishes
// on its own once the server answers.
void DesktopBeeperTest::leavingDoesNotWaitForAFrozenSoundServer()
{
    std::shared_ptr<SoundScript> script;
    {
        ScriptedBeeper beeper(QList<bool>{true});
        script = beeper.script;
        script->isGateClosed = true;
        beeper.beep();
        QTRY_VERIFY(script->read(&SoundScript::isWaitingAtGate));
    }
    QVERIFY(script->read(&SoundScript::isWaitingAtGate));
    script->openGate();
    // The thread is done with the script once it holds the only other reference no longer.
    QTRY_COMPARE(script.use_count(), 1L);
}

// Read when the beeper is made, and again when the desktop changes them while the game runs: the change
// arrives as a GLib signal, which only Qt's event loop delivers.
void DesktopBeeperTest::followsTheDesktopSoundSettingsAsTheyChange()
{
    if (!hasDesktopSoundSettings())
        QSKIP("GNOME's sound settings are not installed (or not looked for) here");
    setDesktopSetting(QStringLiteral("event-sounds"), QStringLiteral("false"));
    setDesktopSetting(QStringLiteral("theme-name"), QStringLiteral("'ocean'"));
    // A beeper made once this process's settings have caught up with the file stays silent from its first beep.
    const auto isSilentFromTheStart = [] {
        ScriptedBeeper fresh(QList<bool>{false});
        fresh.beepAndWait();
        return fresh.themeNames().isEmpty() && fresh.toolkitBeeps == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(isSilentFromTheStart(), 10000);
    ScriptedBeeper beeper(QList<bool>(100, false));
    beeper.beepAndWait();
    QCOMPARE(beeper.themeNames().size(), 0);
    QCOMPARE(beeper.toolkitBeeps, 0);

    setDesktopSetting(QStringLiteral("event-sounds"), QStringLiteral("true"));
    QTRY_VERIFY_WITH_TIMEOUT((beeper.beepAndWait(), !beeper.themeNames().isEmpty()), 10000);
    QCOMPARE(beeper.themeNames().constLast(), QByteArray("ocean"));
    QCOMPARE(beeper.toolkitBeeps, beeper.themeNames().size());

    setDesktopSetting(QStringLiteral("theme-name"), QStringLiteral("'freedesktop'"));
    QTRY_VERIFY_WITH_TIMEOUT((beeper.beepAndWait(), beeper.themeNames().constLast() == "freedesktop"), 10000);

    setDesktopSetting(QStringLiteral("event-sounds"), QStringLiteral("false"));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const qsizetype asked = beeper.themeNames().size();
            beeper.beepAndWait();
            return beeper.themeNames().size() == asked;
        }(),
        10000);
    QCOMPARE(beeper.toolkitBeeps, beeper.themeNames().size());
}

// The game reaches the module only through the names of its makers; a maker that is missing or renamed
// would leave every miss to the toolkit's beep.
void DesktopBeeperTest::theBuiltModuleMakesTheSoundAndItsSettings()
{
    QLibrary module(QStringLiteral(SELVARIN_SOUND_MODULE_PATH));
    const auto makeSound = reinterpret_cast<SoundMaker>(module.resolve(SoundMakerName));
    const auto makeSettings = reinterpret_cast<SoundSettingsMaker>(module.resolve(SoundSettingsMakerName));
    QVERIFY2(makeSound && makeSettings, qPrintable(module.errorString()));
    const std::unique_ptr<SoundSettings> settings(makeSettings());
    QVERIFY(settings->areEventSoundsOn()); // as the test's fresh settings say
    const std::unique_ptr<ThemeSound> sound(makeSound("Selvarin", SELVARIN_APP_ID));
    QVERIFY(sound);
}

// Beside the executable in the build tree; in the installed tree, in its own folder under the library folder,
// where the package puts it (the packaging tests check that the installed game loads it from there).
void DesktopBeeperTest::theModuleIsLookedForBesideTheGameAndWhereItIsInstalled()
{
    const QString name = QFileInfo(QStringLiteral(SELVARIN_SOUND_MODULE_PATH)).fileName();
    const QString built = QFileInfo(QStringLiteral(SELVARIN_GAME_PATH)).path();
    QCOMPARE(soundModuleCandidates(built).value(0), QStringLiteral(SELVARIN_SOUND_MODULE_PATH));
    QCOMPARE(soundModuleCandidates(QStringLiteral("/usr/games")).value(1), QStringLiteral("/usr/lib/games/selvarin/") + name);
}

void DesktopBeeperTest::realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::newRow("the driver libcanberra picks") << QByteArray();
    QTest::newRow("ALSA") << QByteArray("alsa");
    QTest::newRow("PulseAudio") << QByteArray("pulse");
    QTest::newRow("a driver that is not installed") << QByteArray("no-such-driver");
}

// The real libcanberra context, on a machine made to have neither a sound server nor a sound card for
// this test whatever it really has: the toolkit's beep stands in for every sound as soon as the sound has
// failed (no start bound passes here, so none can be what brought it), and ALSA says nothing on stderr; the
// sanitizers watch the context's use on its thread.
void DesktopBeeperTest::realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly()
{
    QFETCH(QByteArray, driver);
    const EnvironmentOverride chosen("CANBERRA_DRIVER", driver);
    const EnvironmentOverride noServer("PULSE_SERVER", "unix:" + home.filePath(QStringLiteral("no-server")).toUtf8());
    QTemporaryFile noCards;
    QVERIFY(noCards.open());
    const EnvironmentOverride noDevices("ALSA_CONFIG_PATH", noCards.fileName().toUtf8());
    constexpr int Beeps = 3;

    StandardErrorCapture standardError;
    ScriptedBeeper beeper;
    for (int beep = 0; beep < Beeps; ++beep)
        beeper.beepAndWait();
    const QByteArray said = standardError.text();

    QCOMPARE(beeper.themeNames().size(), Beeps);
    QCOMPARE(beeper.toolkitBeeps, Beeps);
    QVERIFY2(!said.contains("ALSA lib"), said.constData());
}

QTEST_MAIN(DesktopBeeperTest)
#include "DesktopBeeperTest.moc"
