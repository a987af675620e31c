// The warning beep: the desktop's sound first, the toolkit's beep only where that sound fails.
#include "FormFixture.h"

#include "CanberraSound.h"
#include "DesktopBeeper.h"
#include "EventSound.h"

#include <QTest>

#include <deque>

using namespace selvarin;

namespace {

// Plays or fails as it is told, one answer per call, and counts the calls.
class ScriptedSound : public EventSound {
public:
    explicit ScriptedSound(QList<bool> answers) : answers(answers.begin(), answers.end()) {}

    bool play() override
    {
        ++plays;
        const bool isPlayed = answers.front();
        answers.pop_front();
        return isPlayed;
    }

    int plays = 0;

private:
    std::deque<bool> answers;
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

} // namespace

class DesktopBeeperTest : public QObject {
    Q_OBJECT

private slots:
    void fallsBackBeepByBeepOnlyWhereTheSoundFails_data();
    void fallsBackBeepByBeepOnlyWhereTheSoundFails();
    void canberraWithoutAnyDriverReportsFailure();
    void canberraPlaysOrFailsWithoutCrashing_data();
    void canberraPlaysOrFailsWithoutCrashing();
};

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
    ScriptedSound sound(played);
    RecordingBeeper toolkit;
    DesktopBeeper beeper(sound, toolkit);
    for (qsizetype beep = 0; beep < played.size(); ++beep)
        beeper.beep();
    QCOMPARE(sound.plays, played.size());
    QCOMPARE(toolkit.beeps, toolkitBeeps);
}

void DesktopBeeperTest::canberraWithoutAnyDriverReportsFailure()
{
    const EnvironmentOverride driver("CANBERRA_DRIVER", "no-such-driver");
    CanberraSound sound(QStringLiteral("Selvarin"), QStringLiteral(SELVARIN_APP_ID));
    QVERIFY(!sound.play());
    RecordingBeeper toolkit;
    DesktopBeeper beeper(sound, toolkit);
    beeper.beep();
    beeper.beep();
    QCOMPARE(toolkit.beeps, 2);
}

void DesktopBeeperTest::canberraPlaysOrFailsWithoutCrashing_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::newRow("the driver libcanberra picks") << QByteArray();
    QTest::newRow("ALSA") << QByteArray("alsa");
    QTest::newRow("PulseAudio") << QByteArray("pulse");
}

// Whatever this machine has (a sound server, a bare sound card, nothing at all, a driver missing), playing
// returns with an answer at once; the ctest timeout catches a beep that waits for its sound, the
// sanitizers a misused context.
void DesktopBeeperTest::canberraPlaysOrFailsWithoutCrashing()
{
    QFETCH(QByteArray, driver);
    const EnvironmentOverride chosen("CANBERRA_DRIVER", driver);
    CanberraSound sound(QStringLiteral("Selvarin"), QStringLiteral(SELVARIN_APP_ID));
    for (int beep = 0; beep < 5; ++beep)
        qInfo("beep %d: %s", beep, sound.play() ? "played by the sound theme" : "not played");
}

QTEST_MAIN(DesktopBeeperTest)
#include "DesktopBeeperTest.moc"
