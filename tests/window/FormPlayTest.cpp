// Playing through the window with the mouse: each click runs its one operation, and the window shows it.
#include "FormFixture.h"
#include "tests/logic/ProblemCells.h"

#include "CaptionLabel.h"
#include "PictureBox.h"

#include "logic/Problems.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace selvarin;

namespace {

const QString MissLimitMessage = QStringLiteral(u"お手つきは１０回までです。");
const QString TenMissesMessage = QStringLiteral(u"お手つきを１０回したのでやり直しです。");

QString textOf(FormFixture &fixture, const char *box) { return fixture.element<QLineEdit>(box)->text(); }
QString messageLine(FormFixture &fixture) { return fixture.element<CaptionLabel>("Label3")->text(); }

} // namespace

class FormPlayTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGameOfProblem1();
    void tenMissesEndTheGame();
    void answerOverlayCoversTheBoardAndTakesItsClicks();
    void pressReleasedOverAnotherElementRunsNothing_data();
    void pressReleasedOverAnotherElementRunsNothing();
    void retriesOfOnePlacementPlaceOnce_data();
    void retriesOfOnePlacementPlaceOnce();
    void retriesOfAButtonPress_data();
    void retriesOfAButtonPress();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
    void clicksOnElementsWithoutAnEventRunNothing_data();
    void clicksOnElementsWithoutAnEventRunNothing();
    void typedTextStaysUntilAnOperationWritesTheBox_data();
    void typedTextStaysUntilAnOperationWritesTheBox();
    void numberBoxIsReadWhenTheButtonIsPressed_data();
    void numberBoxIsReadWhenTheButtonIsPressed();
    void spaceBarPressesAFocusedButtonOnly();
    void selectedTileBoxSelectsItself();
    void pastedTextIsCappedAndAWriteForgetsIt();
};

void FormPlayTest::wholeGameOfProblem1()
{
    FormFixture fixture;
    fixture.setUp(1);
    QCOMPARE(messageLine(fixture), MissLimitMessage);
    QCOMPARE(textOf(fixture, "Text2"), QStringLiteral("0"));
    QCOMPARE(textOf(fixture, "Text3"), QStringLiteral(" 0: 0: 0"));
    QVERIFY(fixture.timer1().isActive());
    QCOMPARE(fixture.timer1().interval(), 1000);

    int placed = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (problem(1).GivenTable[cell] != 0)
            continue;
        // A minute and five seconds pass over the game, spread over its first placements.
        for (int second = 0; second < (placed < 13 ? 5 : 0); ++second)
            QVERIFY(fixture.tick());
        fixture.place(solutionSlot(cell), cell);
        auto *shown = fixture.element<PictureBox>("Picture1", cell);
        QCOMPARE(shown->backColour(), fixture.element<PictureBox>("Picture2", solutionSlot(cell))->backColour());
        ++placed;
        if (placed < 57)
            QCOMPARE(fixture.beeps(), 0);
    }
    QCOMPARE(placed, 57);
    QCOMPARE(messageLine(fixture), QStringLiteral(u"正解です。時間は 0: 1: 5でした。"));
    QCOMPARE(textOf(fixture, "Text3"), QString());
    QCOMPARE(textOf(fixture, "Text2"), QStringLiteral("0"));
    QCOMPARE(fixture.beeps(), 1);
    QVERIFY(!fixture.timer1().isActive());
    QVERIFY(!fixture.tick());
}

void FormPlayTest::tenMissesEndTheGame()
{
    FormFixture fixture;
    fixture.setUp(1);
    QVERIFY(fixture.tick());
    const int cell = firstEmptyCell();
    // Nothing selected yet: the selected-tile box's colour is no tile's, so every click misses; each comes after the
    // bound within which a quick second click on the same empty cell would be a screen reader's retry.
    for (int miss = 1; miss <= 10; ++miss) {
        fixture.wait(ClickRepeats::BoundMilliseconds);
        fixture.click("Picture1", cell);
        QCOMPARE(fixture.beeps(), miss);
        QCOMPARE(textOf(fixture, "Text2"), QString::number(miss));
        QCOMPARE(messageLine(fixture), miss < 10 ? MissLimitMessage : TenMissesMessage);
        QCOMPARE(fixture.timer1().isActive(), miss < 10);
    }
    QCOMPARE(textOf(fixture, "Text3"), QString());

    // The game is over: the right tile places nothing, and nothing is counted; the last time shows again.
    fixture.place(solutionSlot(cell), cell);
    QCOMPARE(fixture.beeps(), 10);
    QCOMPARE(textOf(fixture, "Text2"), QStringLiteral("10"));
    QCOMPARE(textOf(fixture, "Text3"), QStringLiteral(" 0: 0: 1"));
    QCOMPARE(fixture.state().board[cell].key, Colours::EmptyKey);
    QCOMPARE(fixture.element<PictureBox>("Picture1", cell)->backColour(), QColor(192, 192, 192));
}

void FormPlayTest::answerOverlayCoversTheBoardAndTakesItsClicks()
{
    FormFixture fixture;
    Form1 &form = fixture.form();
    const int cell = firstEmptyCell();
    auto *boardCell = fixture.element<PictureBox>("Picture1", cell);
    auto *answerCell = fixture.element<PictureBox>("Picture3", cell);
    const QPoint centre = boardCell->mapTo(&form, boardCell->rect().center());

    // At start the plain answer cells lie over the board.
    QCOMPARE(form.childAt(centre), answerCell);
    fixture.setUp(1);
    QVERIFY(!answerCell->isVisible());
    QCOMPARE(form.childAt(centre), boardCell);

    fixture.click("Command2");
    QVERIFY(answerCell->isVisible());
    QCOMPARE(form.childAt(centre), answerCell);
    QCOMPARE(answerCell->backColour(), fixture.element<PictureBox>("Picture2", solutionSlot(cell))->backColour());
    const GameState covered = fixture.state();
    QSignalSpy boardClicks(boardCell, &PictureBox::clicked);
    QSignalSpy answerClicks(answerCell, &PictureBox::clicked);
    fixture.place(solutionSlot(cell), cell);
    QCOMPARE(boardClicks.count(), 0);
    QCOMPARE(answerClicks.count(), 1);
    QCOMPARE(fixture.state().board, covered.board);
    QCOMPARE(fixture.beeps(), 0);

    // Hidden again, the board plays, and a placed tile outlasts showing and hiding the answer.
    fixture.click("Command2");
    fixture.place(solutionSlot(cell), cell);
    QCOMPARE(boardCell->backColour(), answerCell->backColour());
    fixture.click("Command2");
    fixture.click("Command2");
    QCOMPARE(boardCell->backColour(), answerCell->backColour());
    QCOMPARE(fixture.beeps(), 0);
}

void FormPlayTest::pressReleasedOverAnotherElementRunsNothing_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("released");
    QTest::newRow("palette slot to slot") << "Picture2_3" << "Picture2_5";
    QTest::newRow("palette slot to board cell") << "Picture2_3" << "Picture1_2";
    QTest::newRow("palette slot to selected-tile box") << "Picture2_3" << "Picture2_9";
    QTest::newRow("board cell to neighbour") << "Picture1_2" << "Picture1_3";
    QTest::newRow("board cell to bar") << "Picture1_2" << "Picture5_0";
    QTest::newRow("bar to board cell") << "Picture5_0" << "Picture1_2";
    QTest::newRow("button to label") << "Command1" << "Label3";
}

void FormPlayTest::pressReleasedOverAnotherElementRunsNothing()
{
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    FormFixture fixture;
    fixture.setUp(2);
    fixture.type(QStringLiteral("Text1"), QStringLiteral("1"));
    const GameState before = fixture.state();
    fixture.pressAndRelease(fixture.element(pressed), fixture.element(released));
    QCOMPARE(fixture.state(), before);
    QCOMPARE(fixture.beeps(), 0);
}

void FormPlayTest::retriesOfOnePlacementPlaceOnce_data()
{
    // Steps on problem 1's first empty cell, with its right tile selected: "click" (the mouse), "press" (a screen
    // reader's press action), "wait <ms>", "key" (Shift on the focused element), "label" (a click on a label).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("isRightTile");
    QTest::addColumn<int>("misses");
    const auto steps = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("Orca's click, click again, press") << steps("click wait 800 click wait 800 press") << true << 0;
    QTest::newRow("the same with a wrong tile") << steps("click wait 800 click wait 800 press") << false << 1;
    QTest::newRow("press action repeated") << steps("press press") << true << 0;
    QTest::newRow("a click after the bound") << steps("click wait 2000 click") << true << 1;
    QTest::newRow("a wrong click after the bound") << steps("click wait 2000 click") << false << 2;
    QTest::newRow("a key between") << steps("click key click") << true << 1;
    QTest::newRow("a click on a label between") << steps("click label click") << true << 1;
    QTest::newRow("a key, then the retries of a new click") << steps("click key click press") << true << 2;
}

// A screen reader that clicks again because its first click seemed to fail means one placement, or one miss: the
// repeats run nothing, whether clicks or press actions. Anything the player does between makes the next click a
// new one.
void FormPlayTest::retriesOfOnePlacementPlaceOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, isRightTile);
    QFETCH(int, misses);
    FormFixture fixture;
    fixture.setUp(1);
    const int cell = firstEmptyCell();
    QWidget *box = fixture.element("Picture1", cell);
    const int slot = isRightTile ? solutionSlot(cell) : (solutionSlot(cell) + 1) % SlotCount;
    fixture.click("Picture2", slot);
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const QString &what = steps[step];
        if (what == QLatin1String("click"))
            fixture.click(box);
        else if (what == QLatin1String("press"))
            QAccessible::queryAccessibleInterface(box)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
        else if (what == QLatin1String("wait"))
            fixture.wait(steps[++step].toInt());
        else if (what == QLatin1String("key"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
        else if (what == QLatin1String("label"))
            fixture.click("Label2");
        else
            QFAIL(qPrintable(what));
    }
    QCOMPARE(fixture.state().board[cell].key == Colours::EmptyKey, !isRightTile);
    QCOMPARE(fixture.state().MissCount, misses);
    QCOMPARE(fixture.beeps(), misses);
    QCOMPARE(textOf(fixture, "Text2"), QString::number(misses));
}

void FormPlayTest::retriesOfAButtonPress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("isAnswerShown");
    QTest::addColumn<QString>("number");
    // A set-up leaves the answer hidden and the number at 1.
    QTest::newRow("show-answer clicked twice") << "Command2" << "click" << false << "1";
    QTest::newRow("show-answer pressed twice with the space bar") << "Command2" << "space" << false << "1";
    QTest::newRow("up clicked twice") << "Command3" << "click" << false << "3";
}

// Without a screen reader each quick press counts: a sighted player's two clicks on the show-answer button show the
// answer and hide it again (FormAccessibilityTest has a screen reader's retries).
void FormPlayTest::retriesOfAButtonPress()
{
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(bool, isAnswerShown);
    QFETCH(QString, number);
    FormFixture fixture;
    fixture.setUp(1);
    QVERIFY(!QAccessible::isActive());
    for (int press = 0; press < 2; ++press) {
        fixture.pressButton(fixture.element(button), how);
        fixture.wait(500);
    }
    QCOMPARE(fixture.state().isAnswerShown, isAnswerShown);
    QCOMPARE(textOf(fixture, "Text1"), number);
}

void FormPlayTest::doubleClickIsOneClick_data()
{
    QTest::addColumn<bool>("isCellFilledFirst");
    QTest::addColumn<int>("misses");
    QTest::newRow("right tile on an empty cell") << false << 0;
    QTest::newRow("filled cell") << true << 1;
}

// Players double-click by habit: the second press of a double-click (a double-click event to the toolkit)
// must not count as a second click, which on a cell it has just filled would be a miss.
void FormPlayTest::doubleClickIsOneClick()
{
    QFETCH(bool, isCellFilledFirst);
    QFETCH(int, misses);
    FormFixture fixture;
    fixture.setUp(1);
    const int cell = firstEmptyCell();
    auto *box = fixture.element<PictureBox>("Picture1", cell);
    if (isCellFilledFirst) {
        fixture.place(solutionSlot(cell), cell);
        fixture.wait(ClickRepeats::BoundMilliseconds);
    } else
        fixture.click("Picture2", solutionSlot(cell));
    QSignalSpy clicks(box, &PictureBox::clicked);

    // Within the fixture's window routing this is press, release, press (a double-click), release.
    QTest::mouseDClick(box, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(fixture.state().board[cell], fixture.state().palette[solutionSlot(cell)]);
    QCOMPARE(textOf(fixture, "Text2"), QString::number(misses));
    QCOMPARE(fixture.beeps(), misses);

    // A click after the retries of a screen reader could come is a click again.
    fixture.wait(ClickRepeats::BoundMilliseconds);
    fixture.click(box);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(textOf(fixture, "Text2"), QString::number(misses + 1));
}

void FormPlayTest::clicksOnElementsWithoutAnEventRunNothing_data()
{
    QTest::addColumn<QString>("name");
    for (int bar = 0; bar < 4; ++bar) {
        QTest::addRow("Picture5_%d", bar) << QStringLiteral("Picture5_%1").arg(bar);
        QTest::addRow("Picture6_%d", bar) << QStringLiteral("Picture6_%1").arg(bar);
    }
    for (int store = 0; store < 9; ++store) {
        QTest::addRow("Picture7_%d", store) << QStringLiteral("Picture7_%1").arg(store);
        QTest::addRow("Picture8_%d", store) << QStringLiteral("Picture8_%1").arg(store);
    }
    QTest::newRow("Picture9") << "Picture9";
    QTest::newRow("Picture4") << "Picture4";
    for (int label = 1; label <= 13; ++label)
        QTest::addRow("Label%d", label) << QStringLiteral("Label%1").arg(label);
    QTest::newRow("Text1") << "Text1";
    QTest::newRow("Text2") << "Text2";
    QTest::newRow("Text3") << "Text3";
    QTest::newRow("window background") << "Form1";
}

// In a game under way, with a tile selected that fits an empty cell, so any stray operation would show.
void FormPlayTest::clicksOnElementsWithoutAnEventRunNothing()
{
    QFETCH(QString, name);
    FormFixture fixture;
    fixture.setUp(1);
    fixture.click("Picture2", solutionSlot(firstEmptyCell()));
    const GameState before = fixture.state();
    QWidget *window = &fixture.form();
    const bool isBackground = name == QLatin1String("Form1");
    QWidget *widget = isBackground ? window : fixture.element(name);
    // Clicked where the element itself shows, which for a label means beside any box lying over it; the
    // background right of everything.
    QWidget *const expectedOnTop = isBackground ? nullptr : widget;
    QPoint point = isBackground ? QPoint(670, 300) : widget->rect().center();
    for (int x = 0; x < widget->width() && window->childAt(widget->mapTo(window, point)) != expectedOnTop; ++x)
        point = QPoint(x, widget->height() / 2);
    QCOMPARE(window->childAt(widget->mapTo(window, point)), expectedOnTop);
    fixture.click(widget, point);
    fixture.click(widget, point);
    QCOMPARE(fixture.state(), before);
    QCOMPARE(fixture.beeps(), 0);
}

void FormPlayTest::typedTextStaysUntilAnOperationWritesTheBox_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAfter");
    // Which box the operation writes, and what it writes there; "typed" means the player's text stays.
    const QString typed = QStringLiteral("typed");
    QTest::newRow("selection keeps the miss box") << "selectOther" << "Text2" << "7" << typed;
    QTest::newRow("selection keeps the time box") << "selectOther" << "Text3" << "9:99" << typed;
    QTest::newRow("answer button keeps the time box") << "answer" << "Text3" << "9:99" << typed;
    QTest::newRow("up button keeps the miss box") << "up" << "Text2" << "7" << typed;
    QTest::newRow("tick keeps the miss box") << "tick" << "Text2" << "7" << typed;
    QTest::newRow("placement writes the miss box") << "place" << "Text2" << "7" << "0";
    QTest::newRow("placement writes the same miss count") << "place" << "Text2" << "0x" << "0";
    QTest::newRow("placement writes the time box") << "place" << "Text3" << "9:99" << " 0: 0: 1";
    QTest::newRow("tick writes the time box") << "tick" << "Text3" << "9:99" << " 0: 0: 2";
    QTest::newRow("set-up writes the miss box") << "setUp" << "Text2" << "7" << "0";
    QTest::newRow("set-up keeps the number box") << "setUp" << "Text1" << "1" << typed;
    QTest::newRow("up button writes the number box") << "up" << "Text1" << "5" << "6";
    QTest::newRow("down button writes the same number") << "down" << "Text1" << "1" << "1";
}

void FormPlayTest::typedTextStaysUntilAnOperationWritesTheBox()
{
    QFETCH(QString, operation);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shownAfter);
    FormFixture fixture;
    fixture.setUp(1);
    QVERIFY(fixture.tick());
    fixture.click("Picture2", solutionSlot(firstEmptyCell()));
    fixture.type(box, typed);
    QCOMPARE(textOf(fixture, qPrintable(box)), typed);

    QVERIFY(fixture.perform(operation));

    QCOMPARE(textOf(fixture, qPrintable(box)), shownAfter == QLatin1String("typed") ? typed : shownAfter);
}

void FormPlayTest::numberBoxIsReadWhenTheButtonIsPressed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("numberAfter");
    QTest::addColumn<int>("laidOut");
    QTest::newRow("set-up of problem 2") << "2" << "Command1" << "2" << 2;
    QTest::newRow("set-up of a number without a problem") << "3" << "Command1" << "3" << 0;
    QTest::newRow("up from typed 99") << "99" << "Command3" << "100" << 0;
    QTest::newRow("down from typed 250") << "250" << "Command4" << "249" << 0;
}

void FormPlayTest::numberBoxIsReadWhenTheButtonIsPressed()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, numberAfter);
    QFETCH(int, laidOut);
    FormFixture fixture;
    fixture.type(QStringLiteral("Text1"), typed);
    fixture.click(button);
    QCOMPARE(textOf(fixture, "Text1"), numberAfter);
    QCOMPARE(fixture.state().laidOutProblem, laidOut);
    if (laidOut == 2)
        QCOMPARE(fixture.element<PictureBox>("Picture2", 0)->picture().image.toImage(),
                 fixture.element<PictureBox>("Picture8", 0)->picture().image.toImage());
}

void FormPlayTest::spaceBarPressesAFocusedButtonOnly()
{
    FormFixture fixture;
    auto *answerButton = fixture.element("Command2");
    answerButton->setFocus();
    QTest::keyClick(answerButton, Qt::Key_Space);
    QVERIFY(!fixture.state().isAnswerShown);

    const GameState before = fixture.state();
    for (QWidget *box : {fixture.element("Picture2", 3), fixture.element("Picture1", 0)}) {
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
    }
    QCOMPARE(fixture.state(), before);
}

void FormPlayTest::selectedTileBoxSelectsItself()
{
    FormFixture fixture;
    fixture.setUp(1);
    const int cell = firstEmptyCell();
    fixture.click("Picture2", solutionSlot(cell));
    fixture.click("Picture2", 9);
    QCOMPARE(fixture.state().SelectedSlot, 9);
    fixture.click("Picture1", cell);
    QCOMPARE(fixture.beeps(), 0);
    QCOMPARE(fixture.element<PictureBox>("Picture1", cell)->backColour(),
             fixture.element<PictureBox>("Picture2", solutionSlot(cell))->backColour());
}

// A paste of a whole page into the number box is cut to what a box keeps, and an operation's write leaves nothing
// of it to undo.
void FormPlayTest::pastedTextIsCappedAndAWriteForgetsIt()
{
    FormFixture fixture;
    auto *box = fixture.element<QLineEdit>("Text1");
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('7')));
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
    QVERIFY2(box->text().size() < 1000, qPrintable(QString::number(box->text().size())));
    QVERIFY(box->text().startsWith(QLatin1String("777")));
    QVERIFY(box->isUndoAvailable());

    fixture.click(QStringLiteral("Command3"));
    QVERIFY(!box->text().startsWith(QLatin1String("777")));
    QVERIFY(!box->isUndoAvailable());
}

QTEST_MAIN(FormPlayTest)
#include "FormPlayTest.moc"
