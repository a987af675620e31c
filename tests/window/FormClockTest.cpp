// The clock counts the time that has passed, not the timer's timeouts: a late timeout loses no second and
// repeats none, and the time box catches up in one repaint.
#include "FormFixture.h"
#include "tests/logic/ProblemCells.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace selvarin;

namespace {

using Milliseconds = QList<int>;
using Seconds = QList<int>;

QString timeBoxText(FormFixture &fixture) { return fixture.element<QLineEdit>("Text3")->text(); }

// The time text of `seconds` under a minute.
QString underAMinute(int seconds) { return QStringLiteral(" 0: 0: %1").arg(seconds); }

} // namespace

class FormClockTest : public QObject {
    Q_OBJECT

private slots:
    void eachTimeoutCountsTheSecondsThatPassed_data();
    void eachTimeoutCountsTheSecondsThatPassed();
    void missedSecondsShowInOneRepaint();
    void setUpStartsTheCountAfresh_data();
    void setUpStartsTheCountAfresh();
};

void FormClockTest::eachTimeoutCountsTheSecondsThatPassed_data()
{
    // The time that passes before each timeout, the seconds the game counts after each, and how long the
    // timer waits after the last one.
    QTest::addColumn<Milliseconds>("waits");
    QTest::addColumn<Seconds>("seconds");
    QTest::addColumn<int>("nextWait");
    QTest::newRow("timeouts on the second") << Milliseconds{1000, 1000, 1000} << Seconds{1, 2, 3} << 1000;
    QTest::newRow("a 3.5 s stall") << Milliseconds{3500} << Seconds{3} << 500;
    QTest::newRow("the tick after a stall, back on the second") << Milliseconds{3500, 500} << Seconds{3, 4} << 1000;
    QTest::newRow("early and late timeouts") << Milliseconds{999, 1, 1500, 499, 1} << Seconds{0, 1, 2, 2, 3} << 1000;
    QTest::newRow("timeouts with no time between them") << Milliseconds{1000, 0, 0} << Seconds{1, 1, 1} << 1000;
    QTest::newRow("a timeout a little late keeps the timer's schedule") << Milliseconds{1003} << Seconds{1} << 1000;
}

void FormClockTest::eachTimeoutCountsTheSecondsThatPassed()
{
    QFETCH(Milliseconds, waits);
    QFETCH(Seconds, seconds);
    QFETCH(int, nextWait);
    FormFixture fixture;
    fixture.setUp(1);
    for (qsizetype step = 0; step < waits.size(); ++step) {
        QVERIFY(fixture.tick(waits[step]));
        QCOMPARE(fixture.state().ElapsedSeconds, seconds[step]);
    }
    QCOMPARE(timeBoxText(fixture), underAMinute(seconds.last()));
    QCOMPARE(fixture.timer1().interval(), nextWait);
}

void FormClockTest::missedSecondsShowInOneRepaint()
{
    FormFixture fixture;
    fixture.setUp(1);
    QSignalSpy written(fixture.element<QLineEdit>("Text3"), &QLineEdit::textChanged);
    QVERIFY(fixture.tick(3500));
    QCOMPARE(written.count(), 1);
    QCOMPARE(timeBoxText(fixture), underAMinute(3));
}

void FormClockTest::setUpStartsTheCountAfresh_data()
{
    QTest::addColumn<bool>("isStoppedFirst");
    QTest::newRow("a set-up while the clock runs") << false;
    QTest::newRow("a set-up after ten misses stopped the clock") << true;
}

void FormClockTest::setUpStartsTheCountAfresh()
{
    QFETCH(bool, isStoppedFirst);
    FormFixture fixture;
    fixture.setUp(1);
    QVERIFY(fixture.tick(1500));
    if (isStoppedFirst) {
        // Each miss past the bound within which a second click on the same empty cell is a screen reader's retry.
        for (int miss = 0; miss < 10; ++miss) {
            fixture.wait(ClickRepeats::BoundMilliseconds);
            fixture.click("Picture1", firstEmptyCell());
        }
        QVERIFY(!fixture.tick(5000));
    }
    fixture.setUp(1);
    QVERIFY(fixture.tick(999));
    QCOMPARE(timeBoxText(fixture), underAMinute(0));
    QVERIFY(fixture.tick(1));
    QCOMPARE(timeBoxText(fixture), underAMinute(1));
}

QTEST_MAIN(FormClockTest)
#include "FormClockTest.moc"
