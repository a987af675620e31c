// The keys that read the board: each key's news and jump, and that none of them runs an operation or repaints.
#include "Announcer.h"
#include "FormFixture.h"
#include "PaintRecorder.h"
#include "PictureBox.h"
#include "tests/logic/ProblemCells.h"

#include <QApplication>
#include <QPaintEvent>
#include <QHash>
#include <QSet>
#include <QTest>

using namespace selvarin;

Q_DECLARE_METATYPE(QLocale)

namespace {

// The news told since it was made: the notifications whose text changed, and those made since (the announcer makes
// one where none is free).
class NewsRecorder {
public:
    explicit NewsRecorder(FormFixture &fixture) : form(fixture.form())
    {
        for (const Notification *notification : form.findChildren<Notification *>())
            before.insert(notification, notification->news());
    }

    QStringList told() const
    {
        QStringList news;
        for (const Notification *notification : form.findChildren<Notification *>())
            if (!before.contains(notification) || before.value(notification) != notification->news())
                news << notification->news();
        return news;
    }

private:
    const QWidget &form;
    QHash<const Notification *, QString> before;
};

// The boards the keys are asked on.
enum class Board { NotSetUp, SetUp, TileSelected, Solved };

void prepare(FormFixture &fixture, Board board)
{
    if (board == Board::NotSetUp)
        return;
    fixture.setUp(1);
    if (board == Board::TileSelected)
        fixture.click("Picture2", 6);
    if (board == Board::Solved)
        for (int cell = 0; cell < CellCount; ++cell)
            if (fixture.state().board[cell].key == Colours::EmptyKey)
                fixture.place(solutionSlot(cell), cell);
}

QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace

Q_DECLARE_METATYPE(Board)

class BoardKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keysTellTheirNews_data();
    void keysTellTheirNews();
    void keysRunNothing_data();
    void keysRunNothing();
};

void BoardKeysTest::keysTellTheirNews_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("news");
    QTest::addColumn<QString>("focusAfter");
    const QLocale en(QLocale::English);
    const QLocale ja(QLocale::Japanese);
    const auto row = [](const char *name, const QLocale &language, Board board, const char *focused, int key,
                        const char16_t *news, const char *focusAfter = nullptr, int modifiers = Qt::NoModifier) {
        QTest::newRow(name) << language << board << QString::fromLatin1(focused) << key << modifiers
                            << QString::fromUtf16(news) << QString::fromLatin1(focusAfter ? focusAfter : focused);
    };
    // Problem 1's row 1 gives 5 2 3 9 (tile n in slot n − 1), its column 1 gives 5 2 6, its first block 5 2 9; its
    // row 7 gives nothing.
    row("row", en, Board::SetUp, "Picture1_8", Qt::Key_R, u"Row 1 needs learn practise not also delight");
    // Past five missing tiles, the ones held are fewer to say.
    row("column", en, Board::SetUp, "Picture1_72", Qt::Key_C, u"Column 1 needs all but and it not");
    row("block", en, Board::SetUp, "Picture1_20", Qt::Key_B, u"Block 1 needs all but and it question");
    row("empty row", en, Board::SetUp, "Picture1_60", Qt::Key_R, u"Row 7 empty");
    row("full row", en, Board::Solved, "Picture1_40", Qt::Key_R, u"Row 5 full");
    row("full block", en, Board::Solved, "Picture1_40", Qt::Key_B, u"Block 5 full");
    row("left, nothing selected", en, Board::SetUp, "Picture1_0", Qt::Key_N, u"nothing selected, 57 empty");
    // Problem 1 gives no tile 7.
    row("left of the selected tile", en, Board::TileSelected, "Picture1_0", Qt::Key_N, u"9 also left, 57 empty");
    // The last tile placed, the solution of row 9 column 8, stays selected.
    row("left on a solved board", en, Board::Solved, "Picture1_0", Qt::Key_N, u"0 also left, 0 empty");
    row("place", en, Board::SetUp, "Picture1_22", Qt::Key_L, u"Row 3 column 5");
    row("place before a set-up", en, Board::NotSetUp, "Picture1_22", Qt::Key_L, u"Row 3 column 5");
    row("row before a set-up", en, Board::NotSetUp, "Picture1_22", Qt::Key_R, u"No problem set up");
    row("jump before a set-up", en, Board::NotSetUp, "Picture1_22", Qt::Key_E, u"No problem set up");
    row("jump on", en, Board::SetUp, "Picture1_0", Qt::Key_E, u"", "Picture1_2");
    row("jump back, wrapping", en, Board::SetUp, "Picture1_0", Qt::Key_E, u"", "Picture1_79", Qt::ShiftModifier);
    row("jump on, wrapping", en, Board::SetUp, "Picture1_79", Qt::Key_E, u"", "Picture1_2");
    row("jump on a solved board", en, Board::Solved, "Picture1_40", Qt::Key_E, u"No other empty cell");
    row("arrow at the board's top", en, Board::SetUp, "Picture1_4", Qt::Key_Up, u"Edge");
    row("arrow at the board's left", en, Board::SetUp, "Picture1_36", Qt::Key_Left, u"Edge");
    row("arrow at the palette's left", en, Board::SetUp, "Picture2_0", Qt::Key_Left, u"Edge");
    row("arrow within the board", en, Board::SetUp, "Picture1_4", Qt::Key_Down, u"", "Picture1_13");
    // Letters off the board ask nothing; other letters and modifiers on it neither.
    row("row key on a palette slot", en, Board::SetUp, "Picture2_3", Qt::Key_R, u"");
    row("another letter", en, Board::SetUp, "Picture1_0", Qt::Key_X, u"");
    row("row key with Control", en, Board::SetUp, "Picture1_0", Qt::Key_R, u"", nullptr, Qt::ControlModifier);
    row("row key with Shift", en, Board::SetUp, "Picture1_0", Qt::Key_R, u"", nullptr, Qt::ShiftModifier);

    row("Japanese row", ja, Board::SetUp, "Picture1_0", Qt::Key_R, u"1ぎょうに　まなぶ　ならう　あらず　また　よろこぶ");
    row("Japanese column", ja, Board::SetUp, "Picture1_72", Qt::Key_C, u"1れつに　しこうして　これ　あらず　いがい");
    row("Japanese empty row", ja, Board::SetUp, "Picture1_60", Qt::Key_R, u"7ぎょうは　ぜんぶ　あき");
    row("Japanese left", ja, Board::TileSelected, "Picture1_0", Qt::Key_N, u"また　のこり9、あき57");
    row("Japanese place", ja, Board::SetUp, "Picture1_22", Qt::Key_L, u"3ぎょう5れつ");
    row("Japanese jump on a solved board", ja, Board::Solved, "Picture1_40", Qt::Key_E, u"ほかに　あきなし");
    row("Japanese edge", ja, Board::SetUp, "Picture1_4", Qt::Key_Up, u"はし");
}

void BoardKeysTest::keysTellTheirNews()
{
    QFETCH(QLocale, language);
    QFETCH(Board, board);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, news);
    QFETCH(QString, focusAfter);
    FormFixture fixture(language);
    prepare(fixture, board);
    QWidget *widget = fixture.form().findChild<QWidget *>(focused);
    widget->setFocus();
    QCOMPARE(focusName(), focused);
    const NewsRecorder recorder(fixture);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(recorder.told(), news.isEmpty() ? QStringList{} : QStringList{news});
    QCOMPARE(focusName(), focusAfter);
}

void BoardKeysTest::keysRunNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_C, Qt::Key_B, Qt::Key_N, Qt::Key_L, Qt::Key_E, Qt::Key_Up,
                              Qt::Key_Space, Qt::Key_Return})
        QTest::addRow("%s", qPrintable(QKeySequence(key).toString())) << int(key) << int(Qt::NoModifier);
    QTest::newRow("Shift+E") << int(Qt::Key_E) << int(Qt::ShiftModifier);
}

// On a board with a tile selected and some placed, a key leaves the game's state as it was and nothing on the
// screen is drawn again: the jump moves the focus, which a picture box does not show.
void BoardKeysTest::keysRunNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FormFixture fixture;
    fixture.setUp(1);
    fixture.place(solutionSlot(firstEmptyCell()), firstEmptyCell());
    QWidget *cell = fixture.element("Picture1", 3);
    cell->setFocus();
    const GameState before = fixture.state();
    const int beeps = fixture.beeps();
    PaintRecorder recorder;
    QTest::keyClick(cell, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(fixture.state() == before);
    QCOMPARE(fixture.beeps(), beeps);
    QCOMPARE(recorder.painted(), QStringList{});
}

QTEST_MAIN(BoardKeysTest)
#include "BoardKeysTest.moc"
