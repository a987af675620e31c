// The window redraws only what an event changed: each operation repaints the widgets whose look it changed.
#include "FormFixture.h"
#include "PaintRecorder.h"
#include "tests/logic/ProblemCells.h"

#include <QPaintEvent>
#include <QTest>

using namespace selvarin;

namespace {

QStringList allAnswerCells()
{
    QStringList names;
    for (int cell = 0; cell < CellCount; ++cell)
        names << QStringLiteral("Picture3_%1").arg(cell);
    names.sort();
    return names;
}

} // namespace

class FormRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void eachEventRepaintsWhatItChanged_data();
    void eachEventRepaintsWhatItChanged();
};

void FormRepaintTest::eachEventRepaintsWhatItChanged_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("repainted");
    const int cell = firstEmptyCell();
    const QString boardCell = QStringLiteral("Picture1_%1").arg(cell);
    QTest::newRow("clock tick") << "tick" << QStringList{"Text3"};
    QTest::newRow("selection of another tile") << "selectOther" << QStringList{"Picture2_9"};
    QTest::newRow("selection of the same tile again") << "selectSame" << QStringList{};
    // A placement writes the miss box and the time box again, but with the texts they already show.
    QTest::newRow("placement") << "place" << QStringList{boardCell};
    QTest::newRow("miss") << "miss" << QStringList{"Text2"};
    // A pressed button redraws itself going down and up.
    QTest::newRow("answer shown") << "answer" << allAnswerCells() + QStringList{"Command2"};
    QTest::newRow("up button") << "up" << QStringList{"Command3", "Text1"};
    QTest::newRow("click on a bar") << "bar" << QStringList{};
}

void FormRepaintTest::eachEventRepaintsWhatItChanged()
{
    QFETCH(QString, event);
    QFETCH(QStringList, repainted);
    FormFixture fixture;
    fixture.setUp(1);
    fixture.click("Picture2", solutionSlot(firstEmptyCell()));
    // Away from the text boxes, whose cursor would blink.
    fixture.element("Picture1", 0)->setFocus();

    PaintRecorder recorder;
    QVERIFY(fixture.perform(event));
    repainted.sort();
    const QStringList painted = recorder.painted();
    QVERIFY2(painted == repainted, qPrintable(painted.join(QLatin1Char(' '))));
}

QTEST_MAIN(FormRepaintTest)
#include "FormRepaintTest.moc"
