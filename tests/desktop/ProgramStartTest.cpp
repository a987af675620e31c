// What the game sets up around the toolkit: the light face under every style, Qt's texts in the player's language.
#include "ImageComparison.h"
#include "ProgramStart.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace selvarin;

class ProgramStartTest : public QObject {
    Q_OBJECT

    // What Qt paints with before the game sets anything: this test runs without a desktop theme or style.
    QPalette toolkitPalette;

private slots:
    void initTestCase() { toolkitPalette = QApplication::palette(); }
    void lightPaletteIsTheToolkitsOwn();
    void everyStyleShowsTheLightFace_data();
    void everyStyleShowsTheLightFace();
    void toolkitTextsInThePlayersLanguage_data();
    void toolkitTextsInThePlayersLanguage();
};

void ProgramStartTest::lightPaletteIsTheToolkitsOwn()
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

void ProgramStartTest::everyStyleShowsTheLightFace_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// A dark style (adwaita-dark, the high-contrast inverse one) paints its buttons and boxes dark whatever the
// palette says, so the light face also takes a style that paints them light.
void ProgramStartTest::everyStyleShowsTheLightFace()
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

void ProgramStartTest::toolkitTextsInThePlayersLanguage_data()
{
    // The test runs with LANG=ja_JP.UTF-8, as a Japanese desktop starts the game.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<bool>("isTranslated");
    QTest::newRow("the player's locale") << QLocale() << QStringLiteral(u"元に戻す(&U)") << true;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QStringLiteral(u"元に戻す(&U)") << true;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(u"&Rückgängig") << true;
    QTest::newRow("C") << QLocale::c() << QStringLiteral("&Undo") << false;
    QTest::newRow("a language Qt has no texts in") << QLocale(QLocale::Esperanto) << QStringLiteral("&Undo") << false;
}

// The number box's context menu is Qt's; its entries come in the player's language where Qt has them.
void ProgramStartTest::toolkitTextsInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, undo);
    QFETCH(bool, isTranslated);
    QCOMPARE(QLocale::system().name(), QStringLiteral("ja_JP"));
    const std::unique_ptr<QTranslator> translator(installToolkitTranslations(*qApp, locale));
    QCOMPARE(translator != nullptr, isTranslated);
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QCOMPARE(menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0), undo);
}

QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
