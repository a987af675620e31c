// What the player sees of the tiles, taken from a grab of the whole window.
#include "FormFixture.h"
#include "ImageComparison.h"
#include "tests/logic/ProblemCells.h"

#include "PictureBox.h"

#include "assets/Pictures.h"

#include <QTest>

using namespace selvarin;

class FormDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void emptyCellIsPlainGrey_data();
    void emptyCellIsPlainGrey();
    void placedTileShowsItsGlyphFromTheTopLeft_data();
    void placedTileShowsItsGlyphFromTheTopLeft();
    void shownAnswerCellSitsInsideItsOwnFrame();
    void glyphStoreShowsItsGlyphsTopLeftCorner_data();
    void glyphStoreShowsItsGlyphsTopLeftCorner();
    void selectedTileBoxIsPlainUntilTheFirstSelection();
    void paletteFollowsTheProblemWhileStoresKeepBothSets();
    void coverShowsThePicturesTopLeft();
};

// Two rows: the cell as the first set-up leaves it, and the same cell after a tile was placed
// there and problem 1 was set up again.
void FormDisplayTest::emptyCellIsPlainGrey_data()
{
    QTest::addColumn<bool>("wasPlaced");
    QTest::newRow("laid out empty") << false;
    QTest::newRow("emptied by a new set-up after a placement") << true;
}

// The inside of the board cell, grabbed from the whole window, must be all plain grey (192, 192,
// 192). The check fails at the first pixel of any other colour, and `where` reports where that
// pixel lies.
void FormDisplayTest::emptyCellIsPlainGrey()
{
    QFETCH(bool, wasPlaced);
    FormFixture fixture;
    // The cell comes from the problem's data rather than from the window, so it can be picked
    // before any set-up.
    const int cell = firstEmptyCell(1);
    fixture.setUp(1);
    if (wasPlaced) {
        fixture.place(solutionSlot(cell), cell);
        // A second set-up of the same problem has to take the placed tile away again.
        fixture.setUp(1);
    }
    const QImage inside = fixture.grabInside(fixture.element<PictureBox>("Picture1", cell));
    const auto other = firstOtherThan(inside, QColor(192, 192, 192));
    QVERIFY2(!other, where(other));
}

void FormDisplayTest::placedTileShowsItsGlyphFromTheTopLeft_data()
{
    QTest::addColumn<int>("problemNumber");
    QTest::addColumn<bool>("isGiven");
    QTest::newRow("problem 1, placed") << 1 << false;
    QTest::newRow("problem 1, given") << 1 << true;
    QTest::newRow("problem 2, placed") << 2 << false;
}

void FormDisplayTest::placedTileShowsItsGlyphFromTheTopLeft()
{
    QFETCH(int, problemNumber);
    QFETCH(bool, isGiven);
    FormFixture fixture;
    fixture.setUp(problemNumber);
    int cell = firstEmptyCell(problemNumber);
    if (isGiven)
        cell = 0;
    else
        fixture.place(solutionSlot(cell, problemNumber), cell);
    // The expected picture is the glyph of the cell's solution slot, taken from the problem's own
    // glyph set, so problem 2 is checked against its own glyphs.
    const QImage glyph = glyphImage(Glyph::of(problem(problemNumber).glyphSet, solutionSlot(cell, problemNumber)));
    // Cell 0 holds a given tile, so in the "given" row nothing is placed and the cell already
    // shows its glyph.
    const QImage inside = fixture.grabInside(fixture.element<PictureBox>("Picture1", cell));
    // The glyph image is larger than the box's inside, so only its top-left part can show. The
    // comparison then matches the grab against that part.
    QVERIFY(inside.width() < glyph.width() && inside.height() < glyph.height());
    const auto difference = firstDifference(inside, glyph);
    QVERIFY2(!difference, where(difference));
}

void FormDisplayTest::shownAnswerCellSitsInsideItsOwnFrame()
{
    FormFixture fixture;
    fixture.setUp(1);
    // `Command2` toggles the answer cells. This click runs after the set-up, which hides them, so
    // here it shows them.
    fixture.click("Command2");
    const int cell = firstEmptyCell(1);
    auto *answer = fixture.element<PictureBox>("Picture3", cell);
    // The answer cell's frame width, read from its contents rectangle. The answer cell lies inside
    // the board cell, so its frame takes up the board cell's first `frame` columns and rows.
    const int frame = answer->contentsRect().left();
    QVERIFY(frame >= 1 && frame <= 2);
    const QImage glyph = glyphImage(Glyph::of(1, solutionSlot(cell)));
    const QImage inside = fixture.grabInside(fixture.element<PictureBox>("Picture1", cell));
    // The glyph appears shifted by the answer cell's frame in both directions, so the comparison
    // starts at (frame, frame).
    const auto difference = firstDifference(inside, glyph, QPoint(frame, frame));
    QVERIFY2(!difference, where(difference));
    // The kanji stays whole: all of its ink lies within what the board cell shows.
    const int hiddenFrom = inside.width() - frame;
    QVERIFY(!firstOtherThan(glyph.copy(hiddenFrom, 0, glyph.width() - hiddenFrom, glyph.height()), Qt::white));
    QVERIFY(!firstOtherThan(glyph.copy(0, hiddenFrom, glyph.width(), glyph.height() - hiddenFrom), Qt::white));
}

void FormDisplayTest::glyphStoreShowsItsGlyphsTopLeftCorner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("set");
    // Nine members in each of two stores: `Picture7_n` shows set 1 and `Picture8_n` shows set 2.
    for (int member = 0; member < 9; ++member) {
        QTest::addRow("Picture7_%d", member) << QStringLiteral("Picture7_%1").arg(member) << 1;
        QTest::addRow("Picture8_%d", member) << QStringLiteral("Picture8_%1").arg(member) << 2;
    }
}

void FormDisplayTest::glyphStoreShowsItsGlyphsTopLeftCorner()
{
    QFETCH(QString, name);
    QFETCH(int, set);
    FormFixture fixture;
    auto *store = static_cast<PictureBox *>(fixture.element(name));
    const QImage inside = fixture.grabInside(store);
    // A store is 9 by 9 pixels (135 twips), so its inside is that size less a frame on each side.
    QCOMPARE(inside.size(), QSize(9 - 2 * PictureBox::FrameWidth, 9 - 2 * PictureBox::FrameWidth));
    // Each store draws the glyph of its own member number, from its own set.
    const auto difference = firstDifference(inside, glyphImage(Glyph::of(set, store->member())));
    QVERIFY2(!difference, where(difference));
}

void FormDisplayTest::selectedTileBoxIsPlainUntilTheFirstSelection()
{
    FormFixture fixture;
    auto *selected = fixture.element<PictureBox>("Picture2", 9);
    // Before any selection the selected-tile box (palette member 9) shows only its starting fill
    // (192, 192, 255).
    const auto isPlain = [&] { return !firstOtherThan(fixture.grabInside(selected), QColor(192, 192, 255)); };
    QVERIFY(isPlain());
    fixture.setUp(1);
    fixture.click("Picture1", firstEmptyCell(1)); // a miss changes nothing here either
    QVERIFY(isPlain());
    // Selecting palette slot 6 makes the box show that slot's glyph from set 1, the set of problem
    // 1.
    fixture.click("Picture2", 6);
    const auto difference = firstDifference(fixture.grabInside(selected), glyphImage(Glyph::of(1, 6)));
    QVERIFY2(!difference, where(difference));
}

void FormDisplayTest::paletteFollowsTheProblemWhileStoresKeepBothSets()
{
    FormFixture fixture;
    // True only if all nine palette slots 0 to 8 show the glyphs of `set`. The lambda stops at the
    // first slot that differs.
    const auto paletteShows = [&](int set) {
        for (int slot = 0; slot < 9; ++slot)
            if (firstDifference(fixture.grabInside(fixture.element<PictureBox>("Picture2", slot)),
                                glyphImage(Glyph::of(set, slot))))
                return false;
        return true;
    };
    // The strip at x 480 to 640 and y 456 to 465 covers `Picture9` and both rows of stores. It
    // must come out unchanged after set-ups of problem 2 and then problem 1, while the palette
    // switches sets.
    const QImage storesBefore = fixture.form().grab(QRect(480, 456, 160, 9)).toImage();
    QVERIFY(paletteShows(1));
    fixture.setUp(2);
    QVERIFY(paletteShows(2));
    fixture.setUp(1);
    QVERIFY(paletteShows(1));
    QCOMPARE(fixture.form().grab(QRect(480, 456, 160, 9)).toImage(), storesBefore);
}

void FormDisplayTest::coverShowsThePicturesTopLeft()
{
    FormFixture fixture;
    const QImage inside = fixture.grabInside(fixture.element<PictureBox>("Picture4"));
    // 2055 by 2895 twips is 137 by 193 pixels, less the frame on each side.
    QCOMPARE(inside.size(), QSize(137 - 2 * PictureBox::FrameWidth, 193 - 2 * PictureBox::FrameWidth));
    const auto difference = firstDifference(inside, coverImage());
    QVERIFY2(!difference, where(difference));
}

QTEST_MAIN(FormDisplayTest)
#include "FormDisplayTest.moc"
