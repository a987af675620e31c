// Many random clicks, stray presses, typing and ticks over the whole window: no crash, and what the window
// shows always matches the game's state.
#include "FormFixture.h"

#include "CaptionLabel.h"
#include "PictureBox.h"

#include "assets/Pictures.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <random>

using namespace selvarin;

namespace {

// Events played in one run; with a check after every thousandth, the window is compared with the
// state 24 times.
constexpr int EventCount = 24000;
constexpr int EventsBetweenChecks = 1000;

// An unset key stands for no colour, so it matches a box that has none; any other key becomes an
// opaque colour from its three channels.
std::optional<QColor> colourOf(KeyColour key)
{
    return key.isUnset() ? std::nullopt : std::optional<QColor>(QColor(key.red(), key.green(), key.blue()));
}

// Checks the back colour, then whether a picture is present, then its pixels; returns the box's
// name with the first thing that differs, or an empty text when all three agree.
QString tileMismatch(PictureBox *box, const Tile &tile)
{
    if (box->backColour() != colourOf(tile.key))
        return box->objectName() + QStringLiteral(" back colour");
    const QImage glyph = glyphImage(tile.glyph);
    if (box->picture().isNull() != glyph.isNull())
        return box->objectName() + QStringLiteral(" picture present");
    // Both sides go to RGB32 so that only the pixels are compared, not the image formats.
    if (!glyph.isNull() && box->picture().image.toImage().convertToFormat(QImage::Format_RGB32)
                               != glyph.convertToFormat(QImage::Format_RGB32))
        return box->objectName() + QStringLiteral(" picture");
    return {};
}

// The first element that does not show what the state says, or an empty text.
QString mismatch(FormFixture &fixture)
{
    const GameState &state = fixture.state();
    for (int cell = 0; cell < CellCount; ++cell) {
        // The board cell is checked before the answer cell, and the first text that is not empty
        // is returned.
        for (QString found : {tileMismatch(fixture.element<PictureBox>("Picture1", cell), state.board[cell]),
                              tileMismatch(fixture.element<PictureBox>("Picture3", cell), state.answer[cell])})
            if (!found.isEmpty())
                return found;
        // isVisibleTo asks about the box relative to the form, so the answer does not depend on
        // whether the form itself is shown.
        if (fixture.element("Picture3", cell)->isVisibleTo(&fixture.form()) != state.isAnswerShown)
            return QStringLiteral("answer cell %1 visibility").arg(cell);
    }
    for (int member = 0; member < PaletteMemberCount; ++member)
        if (QString found = tileMismatch(fixture.element<PictureBox>("Picture2", member), state.palette[member]);
            !found.isEmpty())
            return found;
    // Both arrays have four bars each, and every bar must show the block bar's colour.
    for (int bar = 0; bar < 4; ++bar)
        for (const char *array : {"Picture5", "Picture6"})
            if (fixture.element<PictureBox>(array, bar)->backColour() != colourOf(state.blockBarColour))
                return QStringLiteral("bar %1_%2").arg(QLatin1String(array)).arg(bar);
    // Only the number box is typed into in this run.
    if (fixture.element<QLineEdit>("Text2")->text() != QString::fromStdString(state.missBox.text))
        return QStringLiteral("miss box");
    if (fixture.element<QLineEdit>("Text3")->text() != QString::fromStdString(state.timeBox.text))
        return QStringLiteral("time box");
    if (fixture.element<CaptionLabel>("Label3")->text() != QString::fromStdString(state.messageLine.text))
        return QStringLiteral("message line");
    // The clock is right only when the timer runs exactly while the state says the clock is
    // running.
    if (fixture.timer1().isActive() != state.isClockRunning)
        return QStringLiteral("clock");
    return {};
}

class RandomPlayer {
public:
    explicit RandomPlayer(FormFixture &fixture) : fixture(fixture), form(fixture.form()) {}

    void playOneEvent()
    {
        // Of the hundred values, 0–9 tick (10%), 10–44 click anywhere (35%), 45–87 click on an
        // element (43%), 88–96 press and release apart (9%) and 97–99 type a digit from 0 to 3
        // (3%).
        const int choice = pick(0, 99);
        if (choice < 10)
            fixture.tick();
        else if (choice < 45)
            QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, anywhere());
        else if (choice < 88)
            QTest::mouseClick(&form, Qt::LeftButton, Qt::NoModifier, onSomeElement());
        else if (choice < 97)
            pressAndReleaseApart();
        else
            fixture.type(QStringLiteral("Text1"), QString::number(pick(0, 3)));
    }

private:
    // Both ends are included: pick(0, 3) gives 0, 1, 2 or 3.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A point anywhere in the window, the last column and row included.
    QPoint anywhere() { return {pick(0, form.width() - 1), pick(0, form.height() - 1)}; }

    // A point inside an element chosen from the layout, so that small boxes and buttons get their share.
    QPoint onSomeElement()
    {
        const auto &layout = formLayout();
        const ElementLayout &element = layout[pick(0, int(layout.size()) - 1)];
        QWidget *widget = fixture.element(element.objectName());
        const QPoint inside(pick(0, widget->width() - 1), pick(0, widget->height() - 1));
        // mapTo turns the point inside the element into the window's coordinates, where QTest
        // sends the click.
        return widget->mapTo(&form, inside);
    }

    // The press lands on an element, and the release lands, with even odds, anywhere or on an
    // element that may be another one, so presses that end elsewhere get exercised.
    void pressAndReleaseApart()
    {
        QTest::mousePress(&form, Qt::LeftButton, Qt::NoModifier, onSomeElement());
        QTest::mouseRelease(&form, Qt::LeftButton, Qt::NoModifier, pick(0, 1) ? anywhere() : onSomeElement());
    }

    FormFixture &fixture;
    Form1 &form;
    // A fixed seed replays the same events on every run, so a failure after a given event repeats.
    std::mt19937 random{20261214};
};

} // namespace

class FormRandomEventTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheWindowShowingTheState();
};

void FormRandomEventTest::randomEventsKeepTheWindowShowingTheState()
{
    FormFixture fixture;
    RandomPlayer player(fixture);
    int gamesStarted = 0;
    int placementsAndMisses = 0;
    for (int event = 1; event <= EventCount; ++event) {
        // A copy, since `after` refers to the live state that the event just changed.
        const GameState before = fixture.state();
        player.playOneEvent();
        const GameState &after = fixture.state();
        // A game counts as started when a problem is laid out and the elapsed seconds fell from
        // non-zero to zero; the true comparison adds 1.
        gamesStarted += after.laidOutProblem != 0 && after.ElapsedSeconds == 0 && before.ElapsedSeconds != 0;
        // Any event that changed the board or the miss count adds 1.
        placementsAndMisses += after.board != before.board || after.MissCount != before.MissCount;
        if (event % EventsBetweenChecks == 0) {
            const QString found = mismatch(fixture);
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after event %1: %2").arg(event).arg(found)));
        }
    }
    // The run reached the game itself, not only the buttons around it.
    QVERIFY(gamesStarted > 10);
    // Over 100 events must have changed the board or the miss count.
    QVERIFY(placementsAndMisses > 100);
    qInfo("%d games started, %d placements or misses, %d beeps", gamesStarted, placementsAndMisses, fixture.beeps());
}

QTEST_MAIN(FormRandomEventTest)
#include "FormRandomEventTest.moc"
