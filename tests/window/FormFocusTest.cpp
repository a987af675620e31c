// The keyboard focus: where it starts and the order in which Tab and Shift+Tab walk the window.
#include "FormFixture.h"

#include <QTest>

using namespace selvarin;

namespace {

// The Tab order written out by hand rather than read from the window's list, answer cells included.
QStringList designedOrder(bool withAnswerCells)
{
    // With answer cells, each board cell is followed by its own answer cell. The order then has
    // 207 entries, against 126 without them.
    QStringList order{"Picture1_0", "Command1", "Picture2_0", "Picture2_1", "Picture2_2", "Picture2_3"};
    if (withAnswerCells)
        order << "Picture3_0";
    order << "Command2" << "Command3" << "Command4" << "Text1" << "Text2" << "Text3" << "Picture4";
    for (int cell = 1; cell <= 80; ++cell) {
        order << QStringLiteral("Picture1_%1").arg(cell);
        if (withAnswerCells)
            order << QStringLiteral("Picture3_%1").arg(cell);
    }
    for (int member = 4; member <= 9; ++member)
        order << QStringLiteral("Picture2_%1").arg(member);
    for (const char *array : {"Picture5", "Picture6"})
        for (int bar = 0; bar < 4; ++bar)
            order << QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(bar);
    for (const char *array : {"Picture7", "Picture8"})
        for (int store = 0; store < 9; ++store)
            order << QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(store);
    order << "Picture9";
    return order;
}

// Empty when no widget has the focus.
QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QStringList walk(int steps, Qt::KeyboardModifiers modifiers)
{
    // The list starts with the current focus, so `steps` presses give `steps` + 1 names.
    QStringList visited{focusName()};
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        visited << focusName();
    }
    return visited;
}

} // namespace

class FormFocusTest : public QObject {
    Q_OBJECT

private slots:
    void focusStartsOnBoardCell0();
    void tabWalksTheDesignedOrder_data();
    void tabWalksTheDesignedOrder();
    void labelsNeverTakeTheFocus();
    void arrowsWalkTheBoardAndThePalette_data();
    void arrowsWalkTheBoardAndThePalette();
    void keysOnABoxRunNothing_data();
    void keysOnABoxRunNothing();
};

void FormFocusTest::focusStartsOnBoardCell0()
{
    FormFixture fixture;
    QCOMPARE(focusName(), QStringLiteral("Picture1_0"));
}

void FormFocusTest::tabWalksTheDesignedOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("isAnswerShown");
    QTest::newRow("at start, answer cells shown") << "start" << true;
    QTest::newRow("answer hidden by the button") << "toggle" << false;
    QTest::newRow("answer hidden by a set-up") << "setUp" << false;
    QTest::newRow("answer shown again after a set-up") << "setUpAndShow" << true;
}

void FormFocusTest::tabWalksTheDesignedOrder()
{
    QFETCH(QString, how);
    QFETCH(bool, isAnswerShown);
    FormFixture fixture;
    if (how == QLatin1String("toggle")) {
        fixture.click("Command2");
    } else if (how.startsWith(QLatin1String("setUp"))) {
        fixture.setUp(1);
        if (how == QLatin1String("setUpAndShow"))
            fixture.click("Command2");
    }
    // Checks the starting state first, so the order compared below is the right one for it.
    QCOMPARE(fixture.state().isAnswerShown, isAnswerShown);
    // The walk always starts from board cell 0, wherever the set-up or the toggle left the focus.
    fixture.element("Picture1", 0)->setFocus();

    const QStringList order = designedOrder(isAnswerShown);
    // Once round and back to the start.
    QCOMPARE(walk(int(order.size()), Qt::NoModifier), order + QStringList{order.first()});
    QStringList backward = order;
    std::reverse(backward.begin(), backward.end());
    // Going backward, the walk starts at cell 0, visits `Picture9` first and ends back on cell 0.
    QCOMPARE(walk(int(order.size()), Qt::ShiftModifier), QStringList{order.first()} + backward);
}

void FormFocusTest::labelsNeverTakeTheFocus()
{
    FormFixture fixture;
    for (int label = 1; label <= 13; ++label) {
        QWidget *widget = fixture.element(QStringLiteral("Label%1").arg(label));
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        // A click at (1, 1) rather than the centre: the centre of `Label1` lies under `Text1`, and
        // a click there would focus the text box.
        fixture.click(widget, QPoint(1, 1));
        QVERIFY(QApplication::focusWidget() != widget);
    }
}

void FormFocusTest::arrowsWalkTheBoardAndThePalette_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("to");
    // Cells are numbered row × 9 + column, so down from 4 gives 13 and then 22, and left-then-up
    // from 40 gives 39 and then 30.
    QTest::newRow("right along a row, over a block line") << "Picture1_0" << "RRR" << "Picture1_3";
    QTest::newRow("down a column") << "Picture1_4" << "DD" << "Picture1_22";
    QTest::newRow("left and up back") << "Picture1_40" << "LU" << "Picture1_30";
    QTest::newRow("no cell left of the first column") << "Picture1_9" << "L" << "Picture1_9";
    QTest::newRow("no cell above the first row") << "Picture1_5" << "U" << "Picture1_5";
    // Right of the last column stands no box within reach, not even the selected-tile box further down.
    QTest::newRow("no box right of the last column") << "Picture1_80" << "R" << "Picture1_80";
    QTest::newRow("down from the bottom row to the slot under it") << "Picture1_72" << "D" << "Picture2_0";
    QTest::newRow("down from the last column to the last slot") << "Picture1_80" << "D" << "Picture2_8";
    QTest::newRow("along the palette to the selected-tile box") << "Picture2_7" << "RR" << "Picture2_9";
    QTest::newRow("up from the selected-tile box to the board") << "Picture2_9" << "U" << "Picture1_80";
    // Up from slot 3 reaches cell 75 in the bottom row, and up again reaches 66.
    QTest::newRow("up from a slot to the cell over it") << "Picture2_3" << "UU" << "Picture1_66";
    QTest::newRow("nothing below the palette") << "Picture2_4" << "D" << "Picture2_4";
    // Anywhere else an arrow keeps its own meaning: in a text box it moves the cursor.
    QTest::newRow("a text box keeps its arrows") << "Text1" << "L" << "Text1";
}

void FormFocusTest::arrowsWalkTheBoardAndThePalette()
{
    QFETCH(QString, from);
    QFETCH(QString, keys);
    QFETCH(QString, to);
    FormFixture fixture;
    fixture.setUp(1);
    fixture.form().findChild<QWidget *>(from)->setFocus();
    // Arrows only move the focus: the game state must not change and nothing may beep.
    const GameState before = fixture.state();
    for (const QChar key : keys) {
        // Letters R, L and U map to their arrows; any other letter means Down.
        const int code = key == u'R' ? Qt::Key_Right : key == u'L' ? Qt::Key_Left : key == u'U' ? Qt::Key_Up : Qt::Key_Down;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
    }
    QCOMPARE(focusName(), to);
    QCOMPARE(fixture.state(), before);
    QCOMPARE(fixture.beeps(), 0);
}

void FormFocusTest::keysOnABoxRunNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    // Every kind of box is tried with Space, Return and Enter. Row names carry the key code in
    // hex.
    for (const char *box : {"Picture1_2", "Picture2_3", "Picture2_9", "Picture5_0", "Picture7_1", "Picture4"})
        for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)})
            QTest::addRow("%s, key %x", box, key) << QString::fromLatin1(box) << key;
}

// Placing and selecting stay clicks: a key on a focused box runs no operation.
void FormFocusTest::keysOnABoxRunNothing()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    FormFixture fixture;
    fixture.setUp(1);
    // Slot 7 is selected first, so a key that acted as a click on the board would have a tile to
    // place.
    fixture.click("Picture2", 7);
    QWidget *focused = fixture.form().findChild<QWidget *>(box);
    focused->setFocus();
    const GameState before = fixture.state();
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(fixture.state(), before);
    QCOMPARE(fixture.beeps(), 0);
    // The key must not move the focus either.
    QCOMPARE(focusName(), box);
}

QTEST_MAIN(FormFocusTest)
#include "FormFocusTest.moc"
