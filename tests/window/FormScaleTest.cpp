// The window on a scaled screen: run once per QT_SCALE_FACTOR, it checks that everything grows with the
// screen and that the kanji are drawn from their masters, not enlarged from their 40 × 40 images.
#include "FormFixture.h"
#include "ImageComparison.h"
#include "tests/logic/ProblemCells.h"

#include "PictureBox.h"

#include "assets/Pictures.h"

#include <QPainter>
#include <QTest>
#include <qdrawutil.h>

#include <cmath>

using namespace selvarin;

namespace {

// What the test was started with; 1 where QT_SCALE_FACTOR is not set.
qreal screenScale()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

// The mean difference of grey level, 0 to 255, between `shown` and `expected` laid at `offset`.
double meanGreyDifference(const QImage &shown, const QImage &expected, QPoint offset)
{
    double sum = 0;
    int count = 0;
    for (int y = offset.y(); y < shown.height(); ++y) {
        for (int x = offset.x(); x < shown.width(); ++x) {
            sum += std::abs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x - offset.x(), y - offset.y())));
            ++count;
        }
    }
    return sum / count;
}

// `glyph` brought to the size it covers on the screen, with the toolkit's smooth scaling.
QImage smoothlyScaled(const QImage &glyph, qreal ratio)
{
    const int side = qRound(40 * ratio);
    return glyph.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The number of pixel rows of `shown` that hold any colour other than `background`.
int inkRows(const QImage &shown, QColor background)
{
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y)
        if (firstOtherThan(shown.copy(0, y, shown.width(), 1), background))
            ++rows;
    return rows;
}

} // namespace

class FormScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void framesAndTextsGrowWithTheScreen();
    void boxFramesAreTheToolkitsSunkenPanel();
    void kanjiAreDrawnFromTheirMasters_data();
    void kanjiAreDrawnFromTheirMasters();
    void mastersAreDecodedOnlyForAScaledScreen();
};

// High-DPI scaling is on by itself in Qt 6: the screen's scale reaches the window untouched.
void FormScaleTest::initTestCase()
{
    FormFixture fixture;
    QCOMPARE(fixture.form().devicePixelRatioF(), screenScale());
}

void FormScaleTest::framesAndTextsGrowWithTheScreen()
{
    const qreal ratio = screenScale();
    FormFixture fixture;
    fixture.setUp(1);
    const QImage window = fixture.form().grab().toImage();
    QCOMPARE(window.width(), qCeil(FormGeometry::ClientWidth * ratio));
    QCOMPARE(window.height(), qCeil(FormGeometry::ClientHeight * ratio));

    // An empty cell's grey starts right after its frame, which is as many screen pixels wider as the screen
    // is scaled.
    auto *cell = fixture.element<PictureBox>("Picture1", firstEmptyCell());
    const QImage box = cell->grab().toImage();
    const int frame = qRound(PictureBox::FrameWidth * ratio);
    const int middle = box.height() / 2;
    QCOMPARE(box.pixelColor(frame, middle), QColor(192, 192, 192));
    QVERIFY(box.pixelColor(frame - 1, middle) != QColor(192, 192, 192));

    // A label's letters stand as many times taller as the screen is scaled, compared with the same label
    // drawn unscaled.
    auto *label = fixture.element("Label8");
    const QColor back = label->palette().color(QPalette::Window);
    QImage unscaled(label->size(), QImage::Format_RGB32);
    label->render(&unscaled);
    const double growth = double(inkRows(label->grab().toImage(), back)) / inkRows(unscaled, back);
    QVERIFY2(std::abs(growth - ratio) < 0.15 * ratio, QByteArray::number(growth));
}

// The boxes draw their frames bar by bar: the toolkit's own panel drawn over them changes no pixel, on a
// board cell without a picture and on a palette member with one.
void FormScaleTest::boxFramesAreTheToolkitsSunkenPanel()
{
    FormFixture fixture;
    fixture.setUp(1);
    for (auto *box :
         {fixture.element<PictureBox>("Picture1", firstEmptyCell()), fixture.element<PictureBox>("Picture2", 0)}) {
        const QImage shown = box->grab().toImage();
        QImage expected = shown.copy();
        QPainter painter(&expected);
        qDrawWinPanel(&painter, box->rect(), box->palette(), true);
        painter.end();
        QVERIFY2(expected == shown, qPrintable(box->objectName()));
    }
}

void FormScaleTest::kanjiAreDrawnFromTheirMasters_data()
{
    // Where the kanji shows, which glyph of set 1 it is, and how far its top-left lies inside the box's
    // inside, in the window's own pixels.
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("offset");
    const int cell = firstEmptyCell();
    QTest::newRow("placed tile") << QStringLiteral("Picture1") << cell << solutionSlot(cell) << 0;
    QTest::newRow("palette slot") << QStringLiteral("Picture2") << 7 << 7 << 0;
    QTest::newRow("selected-tile box") << QStringLiteral("Picture2") << 9 << solutionSlot(cell) << 0;
    QTest::newRow("shown answer, inside its own frame") << QStringLiteral("Picture1") << cell << solutionSlot(cell)
                                                        << PictureBox::FrameWidth;
}

void FormScaleTest::kanjiAreDrawnFromTheirMasters()
{
    QFETCH(QString, boxName);
    QFETCH(int, member);
    QFETCH(int, slot);
    QFETCH(int, offset);
    const qreal ratio = screenScale();
    FormFixture fixture;
    fixture.setUp(1);
    const int cell = firstEmptyCell();
    fixture.place(solutionSlot(cell), cell);
    if (offset > 0)
        fixture.click("Command2");
    const QImage inside = fixture.grabInside(fixture.element<PictureBox>(boxName, member));
    const QImage image = glyphImage(Glyph::of(1, slot));
    const QImage master = glyphMaster(Glyph::of(1, slot));
    const QPoint shift(qRound(offset * ratio), qRound(offset * ratio));
    QVERIFY(inside.width() > shift.x());

    if (ratio == 1) {
        // Pixel for pixel the 40 × 40 image: an unscaled screen shows the committed picture untouched.
        const auto difference = firstDifference(inside, image, shift);
        QVERIFY2(!difference, where(difference));
    } else if (ratio == 2) {
        // Pixel for pixel the master, which an enlarged image is not: its edges would be steps of two.
        const auto difference = firstDifference(inside, master, shift);
        QVERIFY2(!difference, where(difference));
        const QImage enlarged = image.scaled(80, 80);
        QVERIFY(firstDifference(inside, enlarged, shift));
        QVERIFY(firstDifference(inside, smoothlyScaled(image, 2), shift));
    } else {
        // The master brought down to the screen's size, far closer to it than the image brought up.
        const double fromMaster = meanGreyDifference(inside, smoothlyScaled(master, ratio), shift);
        const double fromImage = meanGreyDifference(inside, smoothlyScaled(image, ratio), shift);
        const QByteArray distances =
            QStringLiteral("from the master %1, from the image %2").arg(fromMaster).arg(fromImage).toLatin1();
        QVERIFY2(fromMaster < 3 && fromImage > 3 * fromMaster, distances);
    }
}

// The masters cost memory and start-up time that an unscaled screen never repays, so they wait for a scaled
// one to draw them; a glyph's master is then decoded for all the boxes that show it.
void FormScaleTest::mastersAreDecodedOnlyForAScaledScreen()
{
    FormFixture fixture;
    fixture.setUp(1);
    const int cell = firstEmptyCell();
    fixture.place(solutionSlot(cell), cell);
    fixture.click("Command2");
    fixture.form().grab();
    int withMaster = 0;
    int decoded = 0;
    for (const PictureBox *box : fixture.form().findChildren<PictureBox *>()) {
        if (!box->picture().master)
            continue;
        ++withMaster;
        decoded += box->picture().master->isMade();
    }
    QVERIFY(withMaster > 0);
    QCOMPARE(decoded, screenScale() > 1 ? withMaster : 0);
}

QTEST_MAIN(FormScaleTest)
#include "FormScaleTest.moc"
