// The keyboard focus: where it starts and the order in which Tab and Shift+Tab walk the window.
#include "FormFixture.h"

#include <QTest>

using namespace selvarin;

namespace {

// The Tab order written out by hand rather than read from the window's list, answer cells included.
QStringList designedOrder(bool withAnswerCells)
{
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

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QStringList walk(int steps, Qt::KeyboardModifiers modifiers)
{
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
    QCOMPARE(fixture.state().isAnswerShown, isAnswerShown);
    fixture.element("Picture1", 0)->setFocus();

    const QStringList order = designedOrder(isAnswerShown);
    // Once round and back to the start.
    QCOMPARE(walk(int(order.size()), Qt::NoModifier), order + QStringList{order.first()});
    QStringList backward = order;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(walk(int(order.size()), Qt::ShiftModifier), QStringList{order.first()} + backward);
}

void FormFocusTest::labelsNeverTakeTheFocus()
{
    FormFixture fixture;
    for (int label = 1; label <= 13; ++label) {
        QWidget *widget = fixture.element(QStringLiteral("Label%1").arg(label));
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
        fixture.click(widget, QPoint(1, 1));
        QVERIFY(QApplication::focusWidget() != widget);
    }
}

QTEST_MAIN(FormFocusTest)
#include "FormFocusTest.moc"
