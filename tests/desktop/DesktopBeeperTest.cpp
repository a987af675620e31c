// The warning beep: the desktop's sound first, the toolkit's beep only where that sound fails, and neither
// where the desktop's settings turn event sounds off.
#include "DesktopBeeper.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <deque>
#include <optional>

#include <unistd.h>

using namespace selvarin;

namespace {

// A desktop beeper whose toolkit beep is counted, and whose theme sound plays or fails as it is told, one
// answer per call; without answers it plays the real sound.
class ScriptedBeeper : public DesktopBeeper {
public:
    explicit ScriptedBeeper(std::optional<QList<bool>> answers = std::nullopt)
        : DesktopBeeper(QStringLiteral("Selvarin"), QStringLiteral(SELVARIN_APP_ID))
    {
        if (answers)
            this->answers.emplace(answers->begin(), answers->end());
    }

    QList<QByteArray> themeNames; // the theme of each sound asked for
    int toolkitBeeps = 0;

protected:
    bool playThemeSound(const QByteArray &themeName) override
    {
        themeNames << themeName;
        if (!answers)
            return DesktopBeeper::playThemeSound(themeName);
        // A test that polls may beep more often than it gave answers for: the sound then fails.
        if (answers->empty())
            return false;
        const bool isPlayed = answers->front();
        answers->pop_front();
        return isPlayed;
    }
    void beepToolkit() override { ++toolkitBeeps; }

private:
    std::optional<std::deque<bool>> answers;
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
    void realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly_data();
    void realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly();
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
        beeper.beep();
    QCOMPARE(beeper.themeNames.size(), played.size());
    QCOMPARE(beeper.toolkitBeeps, toolkitBeeps);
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
        fresh.beep();
        return fresh.themeNames.isEmpty() && fresh.toolkitBeeps == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(isSilentFromTheStart(), 10000);
    ScriptedBeeper beeper(QList<bool>(100, false));
    beeper.beep();
    QCOMPARE(beeper.themeNames.size(), 0);
    QCOMPARE(beeper.toolkitBeeps, 0);

    setDesktopSetting(QStringLiteral("event-sounds"), QStringLiteral("true"));
    QTRY_VERIFY_WITH_TIMEOUT((beeper.beep(), !beeper.themeNames.isEmpty()), 10000);
    QCOMPARE(beeper.themeNames.constLast(), QByteArray("ocean"));
    QCOMPARE(beeper.toolkitBeeps, beeper.themeNames.size());

    setDesktopSetting(QStringLiteral("theme-name"), QStringLiteral("'freedesktop'"));
    QTRY_VERIFY_WITH_TIMEOUT((beeper.beep(), beeper.themeNames.constLast() == "freedesktop"), 10000);

    setDesktopSetting(QStringLiteral("event-sounds"), QStringLiteral("false"));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const qsizetype asked = beeper.themeNames.size();
            beeper.beep();
            return beeper.themeNames.size() == asked;
        }(),
        10000);
    QCOMPARE(beeper.toolkitBeeps, beeper.themeNames.size());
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
// this test whatever it really has: each beep returns, the toolkit's beep stands in for every sound, and
// ALSA says nothing on stderr. The bound on the time only keeps a beep that waits for its sound from
// hanging the run; the sanitizers watch the context's use.
void DesktopBeeperTest::realSoundWithoutServerOrCardFallsBackAtOnceAndQuietly()
{
    QFETCH(QByteArray, driver);
    const EnvironmentOverride chosen("CANBERRA_DRIVER", driver);
    const EnvironmentOverride noServer("PULSE_SERVER", "unix:" + home.filePath(QStringLiteral("no-server")).toUtf8());
    QTemporaryFile noCards;
    QVERIFY(noCards.open());
    const EnvironmentOverride noDevices("ALSA_CONFIG_PATH", noCards.fileName().toUtf8());
    constexpr int Beeps = 3;
    constexpr qint64 HangBoundMilliseconds = 20000;

    StandardErrorCapture standardError;
    QElapsedTimer clock;
    clock.start();
    ScriptedBeeper beeper;
    for (int beep = 0; beep < Beeps; ++beep)
        beeper.beep();
    const qint64 elapsed = clock.elapsed();
    const QByteArray said = standardError.text();

    QVERIFY2(elapsed < HangBoundMilliseconds, qPrintable(QStringLiteral("%1 ms for %2 beeps").arg(elapsed).arg(Beeps)));
    QCOMPARE(beeper.themeNames.size(), Beeps);
    QCOMPARE(beeper.toolkitBeeps, Beeps);
    QVERIFY2(!said.contains("ALSA lib"), said.constData());
}

QTEST_MAIN(DesktopBeeperTest)
#include "DesktopBeeperTest.moc"
