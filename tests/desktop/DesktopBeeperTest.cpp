// The warning beep: the desktop's bell where the desktop handles bells; else the desktop's sound, the toolkit's beep
// only where that sound fails, and neither where the desktop's settings turn event sounds off; the sound module
// loaded on the sound thread, and refused whole where it is cut short.
#include "CanberraSound.h"
#include "DesktopBeeper.h"
#include "SoundModule.h"

#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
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
#include <thread>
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

// The desktop's settings and bell as a test sets them.
struct FakeDesktop : SoundSettings {
    bool isOn = true;
    QByteArray theme;
    bool isHandlingBell = false;
    int rings = 0;

    bool areEventSoundsOn() const override { return isOn; }
    QByteArray themeName() const override { return theme; }
};

// Hands the beeper the test's desktop as its bell, which the test keeps.
class BellOf : public WindowBell {
public:
    explicit BellOf(FakeDesktop &desktop) : desktop(desktop) {}
    bool isHandledByDesktop() override { return desktop.isHandlingBell; }
    void ring() override { ++desktop.rings; }

private:
    FakeDesktop &desktop;
};

// A desktop beeper whose sound follows a script, whose toolkit beep is counted, and whose start bounds pass only
// when the test passes them.
class ScriptedBeeper : public DesktopBeeper {
public:
    explicit ScriptedBeeper(std::optional<QList<bool>> answers = std::nullopt)
        : ScriptedBeeper(std::make_shared<SoundScript>(), std::move(answers), std::make_unique<FakeDesktop>())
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
    const std::unique_ptr<FakeDesktop> desktop;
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

    ScriptedBeeper(std::shared_ptr<SoundScript> script, std::optional<QList<bool>> answers,
                   std::unique_ptr<FakeDesktop> desktop)
        : DesktopBeeper(std::make_unique<FakeSound>(script), *desktop, std::make_unique<BellOf>(*desktop)),
          script(std::move(script)), desktop(std::move(desktop))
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
    void followsTheDesktopBeepByBeep_data();
    void followsTheDesktopBeepByBeep();
    void theModuleIsLoadedOnTheSoundThreadAtTheFirstSound();
    void aModuleCutShortIsRefusedWithOneLine_data();
    void aModuleCutShortIsRefusedWithOneLine();
    void theModuleIsLookedForBesideTheGameAndWhereItIsInstalled();

private:
    QTemporaryDir home;
};

// Nothing of the machine's own sound server or session is reached.
void DesktopBeeperTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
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

// What the desktop is at each beep: whether event sounds are on, and whether something on it handles the bell.
struct DesktopAtBeep {
    bool isOn;
    bool isHandlingBell;
};
using DesktopStates = QList<DesktopAtBeep>;
Q_DECLARE_METATYPE(DesktopStates)

void DesktopBeeperTest::followsTheDesktopBeepByBeep_data()
{
    QTest::addColumn<DesktopStates>("states");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("rings");
    QTest::newRow("a bare display, event sounds on") << DesktopStates{{true, false}, {true, false}} << 2 << 0;
    QTest::newRow("a bare display, event sounds off") << DesktopStates{{false, false}, {false, false}} << 0 << 0;
    QTest::newRow("a desktop that handles the bell") << DesktopStates{{true, true}, {true, true}} << 0 << 2;
    // Its visual alert stays: the desktop decides by its own settings.
    QTest::newRow("a desktop that handles the bell, event sounds off") << DesktopStates{{false, true}} << 0 << 1;
    QTest::newRow("a window manager that comes and goes")
        << DesktopStates{{true, false}, {true, true}, {true, false}, {false, true}, {false, false}} << 2 << 2;
}

// Each miss is one sound or one ring, as the desktop is at that miss, and the toolkit's beep never sounds beside
// them; the game's sound is played from the theme the desktop names.
void DesktopBeeperTest::followsTheDesktopBeepByBeep()
{
    QFETCH(DesktopStates, states);
    QFETCH(int, sounds);
    QFETCH(int, rings);
    ScriptedBeeper beeper(QList<bool>(states.size(), true));
    beeper.desktop->theme = "ocean";
    for (const DesktopAtBeep &state : states) {
        beeper.desktop->isOn = state.isOn;
        beeper.desktop->isHandlingBell = state.isHandlingBell;
        beeper.beepAndWait();
    }
    beeper.passBounds();
    QCOMPARE(beeper.themeNames(), QList<QByteArray>(sounds, "ocean"));
    QCOMPARE(beeper.desktop->rings, rings);
    QCOMPARE(beeper.toolkitBeeps, 0);
}

// The module, with libcanberra and what it needs, is read and loaded by the sound thread at the first sound: not
// when the beeper is made, and never on the window's thread, which would stand still for as long as that takes.
void DesktopBeeperTest::theModuleIsLoadedOnTheSoundThreadAtTheFirstSound()
{
    // Neither a sound server nor a sound card: the sound fails at once, whatever this machine has.
    const EnvironmentOverride noServer("PULSE_SERVER", "unix:" + home.filePath(QStringLiteral("no-server")).toUtf8());
    QTemporaryFile noCards;
    QVERIFY(noCards.open());
    const EnvironmentOverride noDevices("ALSA_CONFIG_PATH", noCards.fileName().toUtf8());
    const auto module = std::make_shared<SoundModule>(QStringList{QStringLiteral(SELVARIN_SOUND_MODULE_PATH)});
    FakeDesktop desktop;
    DesktopBeeper beeper(makeModuleSound(module, "Selvarin", SELVARIN_APP_ID), desktop, nullptr);
    QVERIFY(!module->loadingThread());
    beeper.beep();
    QTRY_VERIFY_WITH_TIMEOUT(!beeper.isStartingSound(), 20000);
    QVERIFY(module->loadingThread());
    QVERIFY(*module->loadingThread() != std::this_thread::get_id());
    QVERIFY(module->maker());
}

void DesktopBeeperTest::aModuleCutShortIsRefusedWithOneLine_data()
{
    QTest::addColumn<qint64>("kept"); // bytes of the module kept; -1 for all
    QTest::addColumn<QByteArray>("content"); // what the file holds instead of the module, if anything
    QTest::addColumn<bool>("isLoaded");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("whole") << qint64(-1) << QByteArray() << true << QByteArray();
    QTest::newRow("cut in its ELF header") << qint64(40) << QByteArray() << false << QByteArray("cannot be loaded");
    QTest::newRow("cut after its first page") << qint64(4096) << QByteArray() << false << QByteArray("is cut short");
    QTest::newRow("cut by one byte") << qint64(-2) << QByteArray() << false << QByteArray("is cut short");
    QTest::newRow("no shared object at all") << qint64(-1) << QByteArray("not a library\n") << false
                                              << QByteArray("cannot be loaded");
}

// A module cut short (a full disk, an interrupted copy) would end the game with SIGBUS in the loader at the first
// miss: it is refused before it is loaded, with one line on stderr, and the toolkit's beep stands in.
void DesktopBeeperTest::aModuleCutShortIsRefusedWithOneLine()
{
    QFETCH(qint64, kept);
    QFETCH(QByteArray, content);
    QFETCH(bool, isLoaded);
    QFETCH(QByteArray, said);
    // A name of its own for each row: a module once loaded stays loaded under its name.
    const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString copy = home.filePath(QStringLiteral("module-%1.so").arg(tag));
    QFile::remove(copy);
    QVERIFY(QFile::copy(QStringLiteral(SELVARIN_SOUND_MODULE_PATH), copy));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (!content.isEmpty()) {
        file.resize(0);
        file.write(content);
    } else if (kept != -1) {
        QVERIFY(file.resize(kept >= 0 ? kept : file.size() + kept + 1));
    }
    file.close();

    // The line, once, and nothing more.
    if (!isLoaded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(said)));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SoundModule module({copy});
    QCOMPARE(module.maker() != nullptr, isLoaded);
}

// Beside the executable in the build tree; in the installed tree, in its own folder under the library folder,
// where the package puts it (the packaging tests check that the installed game loads it from there).
void DesktopBeeperTest::theModuleIsLookedForBesideTheGameAndWhereItIsInstalled()
{
    const QString name = QFileInfo(QStringLiteral(SELVARIN_SOUND_MODULE_PATH)).fileName();
    const QString built = QFileInfo(QStringLiteral(SELVARIN_GAME_PATH)).path();
    QCOMPARE(soundModuleCandidates(built).value(0), QStringLiteral(SELVARIN_SOUND_MODULE_PATH));
    QCOMPARE(soundModuleCandidates(QStringLiteral("/usr/games")).value(1),
             QStringLiteral("/usr/lib/games/selvarin/") + name);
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
