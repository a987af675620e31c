// The window's light face under every style: Qt's own light palette, and buttons and boxes painted light.
#include "ImageComparison.h"
#include "LightFace.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace selvarin;

class LightFaceTest : public QObject {
    Q_OBJECT

    // What Qt paints with before the game sets anything: this test runs without a desktop theme or style.
    QPalette toolkitPalette;

private slots:
    void initTestCase() { toolkitPalette = QApplication::palette(); }
    void lightPaletteIsTheToolkitsOwn();
    void everyStyleShowsTheLightFace_data();
    void everyStyleShowsTheLightFace();
};

void LightFaceTest::lightPaletteIsTheToolkitsOwn()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QPalette light = standardLightPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = QPalette::ColorGroup(group);
            const auto colourRole = QPalette::ColorRole(role);
            QVERIFY2(light.color(colourGroup, colourRole) == toolkitPalette.color(colourGroup, colourRole),
                     qPrintable(QStringLiteral("group %1 role %2: %3, Qt has %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(light.color(colourGroup, colourRole).name(QColor::HexArgb),
                                         toolkitPalette.color(colourGroup, colourRole).name(QColor::HexArgb))));
        }
    }
}

void LightFaceTest::everyStyleShowsTheLightFace_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// A dark style (adwaita-dark, the high-contrast inverse one) paints its buttons and boxes dark whatever the
// palette says, so the light face also takes a style that paints them light.
void LightFaceTest::everyStyleShowsTheLightFace()
{
    QFETCH(QString, style);
    QApplication::setStyle(QStyleFactory::create(style));
    useLightFace();
    QCOMPARE(QApplication::palette(), standardLightPalette());

    QWidget window;
    window.resize(200, 100);
    // Large enough for solid strokes in the text's own colour.
    window.setFont(QFont(window.font().family(), 14));
    auto *button = new QPushButton(QStringLiteral(u"解答を見る"), &window);
    button->setGeometry(10, 10, 89, 41);
    auto *box = new QLineEdit(QStringLiteral("1"), &window);
    box->setGeometry(110, 10, 49, 28);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.grab().toImage().pixelColor(190, 90), QColor(239, 239, 239));
    for (QWidget *widget : {static_cast<QWidget *>(button), static_cast<QWidget *>(box)}) {
        const QImage shown = widget->grab().toImage();
        const QColor face = shown.pixelColor(shown.width() - 6, shown.height() / 2);
        QVERIFY2(face.lightness() > 200, qPrintable(widget->metaObject()->className() + (" face " + face.name())));
        QVERIFY2(darkestLightness(shown) < 64, widget->metaObject()->className());
    }
}

QTEST_MAIN(LightFaceTest)
#include "LightFaceTest.moc"
