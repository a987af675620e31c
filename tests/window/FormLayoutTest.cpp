// The window as it opens: every element in its place with its colours, fonts and texts.
#include "FormFixture.h"
#include "ImageComparison.h"

#include "CaptionLabel.h"
#include "ElementFont.h"
#include "PictureBox.h"
#include "LightFace.h"

#include "assets/Pictures.h"
#include "logic/Tile.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

using namespace selvarin;
using namespace Qt::StringLiterals;

namespace {

constexpr int TwipsPerPixel = 15;

QRect fromTwips(QRect twips)
{
    return {twips.left() / TwipsPerPixel, twips.top() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

// How an element looks when the window opens.
struct Look {
    QColor back = QColor();
    QColor fore = QColor();
    double points = 0;
    bool isBold = false;
    bool isItalic = false;
};

QRect inWindow(QWidget *widget, QWidget *window) { return {widget->mapTo(window, QPoint(0, 0)), widget->size()}; }

bool isOfKind(QWidget *widget, ElementKind kind)
{
    switch (kind) {
    case ElementKind::PictureBox:
        return qobject_cast<PictureBox *>(widget);
    case ElementKind::TextBox:
        return qobject_cast<QLineEdit *>(widget);
    case ElementKind::PushButton:
        return qobject_cast<QPushButton *>(widget);
    case ElementKind::Label:
        return qobject_cast<CaptionLabel *>(widget);
    }
    return false;
}

QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<CaptionLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    return {};
}

// The colour the element fills itself with, and its text colour.
QColor backOf(QWidget *widget)
{
    if (auto *box = qobject_cast<PictureBox *>(widget))
        return box->shownBackColour();
    return widget->palette().color(QPalette::Window);
}

} // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

    // One window for the tests that only look; a test that changes anything opens its own.
    std::unique_ptr<FormFixture> opened;

private slots:
    void initTestCase();
    void cleanupTestCase() { opened.reset(); }
    void everyElementAsTabled_data();
    void everyElementAsTabled();
    void everyElementAsWrittenOut_data();
    void everyElementAsWrittenOut();
    void window();
    void resizingMovesNothing();
    void defaultBackColourIsNoKeyColour();
    void labelsLieBeneathEverythingElse();
    void defaultColoursStayLight_data();
    void defaultColoursStayLight();
    void setUpButtonShowsItsColourUnderEachStyle_data();
    void setUpButtonShowsItsColourUnderEachStyle();
    void labelBreaksBetweenAnyJapaneseCharacters_data();
    void labelBreaksBetweenAnyJapaneseCharacters();
    void longCaptionsShowWhole_data();
    void longCaptionsShowWhole();
    void noButtonTakesEnter();
};

void FormLayoutTest::everyElementAsTabled_data()
{
    QTest::addColumn<int>("row");
    const auto &layout = formLayout();
    for (int row = 0; row < int(layout.size()); ++row)
        QTest::newRow(qPrintable(layout[row].objectName())) << row;
}

// The window is built from the table, and nothing of a row is lost on the way.
void FormLayoutTest::everyElementAsTabled()
{
    QFETCH(int, row);
    const ElementLayout &element = formLayout()[row];
    FormFixture &fixture = *opened;
    QWidget *widget = fixture.element(element.objectName());
    QVERIFY(widget);
    QVERIFY(isOfKind(widget, element.kind));

    QWidget *parent = element.parent.isEmpty() ? &fixture.form() : fixture.element(element.parent);
    QCOMPARE(widget->parentWidget(), parent);
    const QPoint origin = element.parent.isEmpty() ? QPoint() : parent->contentsRect().topLeft();
    QCOMPARE(widget->geometry(), element.geometry.translated(origin));

    const QColor defaultBack = element.kind == ElementKind::PictureBox ? widget->palette().color(QPalette::Button)
                                                                       : fixture.form().palette().color(QPalette::Window);
    if (element.kind != ElementKind::PushButton) // a button's face colour is checked on the screen below
        QCOMPARE(backOf(widget), element.backColour ? QColor(*element.backColour) : defaultBack);
    if (element.foreColour)
        QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(*element.foreColour));

    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), !element.font.isToolkitDefault());
    if (!element.font.isToolkitDefault())
        QCOMPARE(widget->font(), elementFont(element.font));

    // StartUp writes the time box before the window first shows.
    if (element.objectName() != QLatin1String("Text3"))
        QCOMPARE(textOf(widget), element.caption);

    if (auto *box = qobject_cast<PictureBox *>(widget)) {
        const QImage expected = element.picture.isCover ? coverImage() : glyphImage(element.picture.glyph);
        QCOMPARE(box->picture().isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(box->picture().image.toImage().convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
    }
}

void FormLayoutTest::everyElementAsWrittenOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("isBold");
    QTest::addColumn<bool>("isItalic");
    QTest::addColumn<QString>("caption");
    // Places in window coordinates in twips, fifteen to a pixel, colours as RGB and captions spelt out: all
    // written apart from the layout table, so that a slip in either shows. An invalid colour is the default
    // look, 0 points the toolkit's own font with none set; a picture box has the empty caption.
    const auto row = [](const QString &name, QRect twips, const Look &look, const QString &caption = QString()) {
        QTest::newRow(qPrintable(name)) << name << fromTwips(twips) << look.back << look.fore << look.points
                                        << look.isBold << look.isItalic << caption;
    };
    const QString space(QChar(0x3000)); // ideographic

    row("Label1", {6240, 750, 1695, 495}, {.points = 15.75}, u"第"_s + space.repeated(4) + u"問"_s);
    row("Label2", {1800, 6240, 2295, 255}, {.points = 11.25}, u"使用する漢字"_s);
    row("Label3", {6240, 2160, 3495, 735},
        {.back = QColor(192, 192, 255), .fore = QColor(192, 0, 0), .points = 11.25, .isBold = true});
    row("Label4", {6240, 1680, 2295, 495}, {.points = 11.25}, u"お手つき回数"_s + space.repeated(4) + u"回"_s);
    row("Label5", {5640, 6240, 1455, 375}, {.points = 11.25}, space + u"選択した漢字"_s);
    row("Label6", {120, 8160, 9735, 975},
        {.back = QColor(192, 255, 192), .fore = QColor(128, 128, 255), .points = 14.25, .isBold = true},
        space + u"Selvarin"_s + space + u"（ＨＰ公開版"_s + space + u"全２問）"_s + QString(14, QLatin1Char(' '))
            + space.repeated(12) + u"ルール"_s + space.repeated(2)
            + u"９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた"
              u"３Ｘ３の各ブロックに重複しないように１文字ずつ入ります。"_s);
    row("Label7", {6240, 3240, 855, 495}, {.points = 15.75}, u"時間"_s);
    row("Label8", {1200, 7680, 6855, 375}, {.back = QColor(192, 192, 0), .fore = QColor(0, 192, 0), .points = 18},
        u"Quenmaroギャラリー"_s + space + u"パズルコーナー"_s);
    row("Label9", {6240, 120, 3495, 375},
        {.back = QColor(192, 192, 0), .fore = QColor(255, 0, 0), .points = 14.25, .isItalic = true}, u"Selvarin"_s);
    row("Label10", {360, 7320, 9615, 375}, {.fore = QColor(0, 192, 0), .points = 11.25},
        u"Quenmaroギャラリーでは、毎月新しい漢字パズルを公開しています。"_s);
    row("Label11", {2880, 9120, 7095, 375}, {.fore = QColor(0, 128, 0), .points = 11.25},
        u"https://example.org/selvarin/"_s + QString(4, QLatin1Char(' ')) + u"メール selvarin@example.org"_s);
    row("Label12", {120, 9120, 2655, 375}, {.fore = QColor(255, 128, 0), .points = 11.25}, u"ご意見ご感想はこちらまで"_s);
    row("Label13", {0, 9480, 9855, 495}, {.fore = QColor(128, 128, 0), .points = 11.25},
        u"このゲームは無料です。MITライセンスで自由に改変・配布できます。"_s + space + u"２０２６年１２月作成"_s);

    row("Text1", {6600, 720, 735, 420}, {.points = 14.25}, u"1"_s);
    row("Text2", {7560, 1560, 375, 375}, {.points = 11.25}, u""_s);
    // StartUp writes the time box before the window first shows.
    row("Text3", {7080, 3120, 2295, 495}, {.points = 18, .isBold = true}, u"-1:-1:-1"_s);
    row("Command1", {8400, 600, 1335, 735}, {.back = QColor(128, 128, 0), .points = 11.25}, u"問題セット"_s);
    row("Command2", {8400, 1440, 1335, 615}, {.points = 11.25}, u"解答を見る"_s);
    row("Command3", {7800, 600, 375, 375}, {}, u"▲"_s);
    row("Command4", {7800, 960, 375, 375}, {}, u"▼"_s);

    // Board cells step 600 twips, and 120 more between blocks; each answer cell lies inside its board
    // cell's 2-pixel frame.
    const auto boardPlace = [](int index) { return 360 + 600 * index + 120 * (index / 3); };
    for (int cell = 0; cell < 81; ++cell) {
        const int left = boardPlace(cell % 9);
        const int top = boardPlace(cell / 9);
        row(QStringLiteral("Picture1_%1").arg(cell), {left, top, 615, 615}, {});
        row(QStringLiteral("Picture3_%1").arg(cell), {left + 30, top + 30, 615, 615}, {});
    }
    const QColor slotColours[] = {{255, 0, 0}, {0, 0, 255}, {255, 255, 0},   {0, 128, 0},  {0, 255, 255},
                                  {128, 0, 0}, {0, 255, 0}, {255, 128, 255}, {255, 128, 0}};
    for (int slot = 0; slot < 9; ++slot)
        row(QStringLiteral("Picture2_%1").arg(slot), {360 + 600 * slot, 6600, 615, 615}, {.back = slotColours[slot]});
    row("Picture2_9", {6240, 6600, 615, 615}, {.back = QColor(192, 192, 255)});
    row("Picture5_0", {2160, 240, 135, 5895}, {});
    row("Picture5_1", {240, 240, 135, 5895}, {});
    row("Picture5_2", {4080, 240, 135, 5895}, {});
    row("Picture5_3", {6000, 240, 135, 5895}, {});
    row("Picture6_0", {360, 240, 5655, 135}, {});
    row("Picture6_1", {360, 2160, 5655, 135}, {});
    row("Picture6_2", {360, 4080, 5655, 135}, {});
    row("Picture6_3", {360, 6000, 5655, 135}, {});
    row("Picture4", {7320, 3840, 2055, 2895}, {});
    row("Picture9", {7200, 6840, 135, 135}, {});
    for (int store = 0; store < 9; ++store) {
        row(QStringLiteral("Picture7_%1").arg(store), {7320 + 120 * store, 6840, 135, 135}, {});
        row(QStringLiteral("Picture8_%1").arg(store), {8400 + 120 * store, 6840, 135, 135}, {});
    }
}

void FormLayoutTest::everyElementAsWrittenOut()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(double, points);
    QFETCH(bool, isBold);
    QFETCH(bool, isItalic);
    QFETCH(QString, caption);
    FormFixture &fixture = *opened;
    QWidget *widget = fixture.element(name);
    QVERIFY(widget);
    QCOMPARE(inWindow(widget, &fixture.form()), place);

    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // A style sheet paints a button's face, not its palette, so the colour is looked for on the screen.
        if (back.isValid())
            QCOMPARE(button->grab().toImage().pixelColor(8, button->height() / 2), back);
    } else {
        const QColor defaultBack = qobject_cast<PictureBox *>(widget) ? widget->palette().color(QPalette::Button)
                                                                      : fixture.form().palette().color(QPalette::Window);
        QCOMPARE(backOf(widget), back.isValid() ? back : defaultBack);
    }
    if (fore.isValid())
        QCOMPARE(widget->palette().color(QPalette::WindowText), fore);

    QCOMPARE(widget->testAttribute(Qt::WA_SetFont), points != 0);
    if (points != 0) {
        const QFont font = widget->font();
        QCOMPARE(font.families().value(0), QStringLiteral(u"ＭＳ Ｐゴシック"));
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), isBold);
        QCOMPARE(font.italic(), isItalic);
        QVERIFY(!font.underline() && !font.strikeOut());
        // Debian has no face of the first name; the IPA one stands in, and without it the window would
        // show whatever sans-serif face the machine has.
        QVERIFY2(QFontDatabase::hasFamily(QStringLiteral("IPAPGothic")),
                 "the IPAPGothic face is not installed: the window's fonts need the Debian package "
                 "fonts-ipafont-gothic (scripts/packages.txt lists it)");
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("IPAPGothic"));
    }

    QCOMPARE(textOf(widget), caption);
}

void FormLayoutTest::window()
{
    FormFixture fixture;
    Form1 &form = fixture.form();
    QCOMPARE(form.windowTitle(), QStringLiteral(u"Quenmaroギャラリー\u3000Selvarin"));
    QCOMPARE(form.size(), QSize(681, 669));
    QCOMPARE(form.pos(), QPoint(83, 93));
    QVERIFY(!form.isMinimized() && !form.isMaximized());
    QVERIFY(form.minimumSize() != form.maximumSize());
    QVERIFY(!form.testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(!fixture.timer1().isActive());
    QCOMPARE(QApplication::focusWidget(), fixture.element("Picture1", 0));
}

void FormLayoutTest::resizingMovesNothing()
{
    FormFixture fixture;
    QHash<QWidget *, QRect> before;
    for (QWidget *child : fixture.form().findChildren<QWidget *>())
        before.insert(child, child->geometry());
    for (QSize size : {QSize(1000, 900), QSize(200, 150), QSize(681, 669)}) {
        fixture.form().resize(size);
        QCoreApplication::processEvents();
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
            QCOMPARE(entry.key()->geometry(), entry.value());
    }
}

void FormLayoutTest::defaultBackColourIsNoKeyColour()
{
    FormFixture &fixture = *opened;
    const QColor shown = fixture.element<PictureBox>("Picture1", 40)->shownBackColour();
    QCOMPARE(fixture.element<PictureBox>("Picture3", 40)->shownBackColour(), shown);
    QVERIFY(!fixture.element<PictureBox>("Picture1", 40)->backColour());
    const auto key = KeyColour::rgb(shown.red(), shown.green(), shown.blue());
    for (KeyColour slot : Colours::Slot)
        QVERIFY(key != slot);
    QVERIFY(key != Colours::EmptyKey);
    QVERIFY(key != Colours::SelectedBoxAtStart);
}

// Wherever a label and another element overlap, a player sees (and clicks) the other element.
void FormLayoutTest::labelsLieBeneathEverythingElse()
{
    FormFixture &fixture = *opened;
    Form1 &form = fixture.form();
    int overlaps = 0;
    for (CaptionLabel *label : form.findChildren<CaptionLabel *>()) {
        for (QWidget *other : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<CaptionLabel *>(other) || !other->geometry().intersects(label->geometry()))
                continue;
            const QPoint point = other->geometry().intersected(label->geometry()).center();
            QWidget *top = form.childAt(point);
            QVERIFY2(top == other || other->isAncestorOf(top),
                     qPrintable(label->objectName() + " over " + other->objectName()));
            ++overlaps;
        }
    }
    QVERIFY(overlaps >= 2); // Text1 over Label1, Text2 over Label4
}

// A run under a dark desktop (SELVARIN_DARK_DESKTOP set) first makes sure that the toolkit's colours, before the
// window puts on its light face, really are dark: without the platform theme they are Qt's light ones, and the
// run would prove nothing.
void FormLayoutTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("SELVARIN_DARK_DESKTOP")) {
        const QPalette desktop = QApplication::palette();
        QVERIFY2(isDark(desktop), qPrintable(u"the desktop's colours are not dark (window %1, text %2): is the "
                                             "platform theme installed?"_s.arg(desktop.color(QPalette::Window).name(),
                                                                               desktop.color(QPalette::WindowText).name())));
    }
    opened = std::make_unique<FormFixture>();
}

void FormLayoutTest::defaultColoursStayLight_data()
{
    // Where the element shows its own face, beside its text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("face");
    QTest::newRow("Label1") << "Label1" << QPoint(112, 32);
    QTest::newRow("Label7") << "Label7" << QPoint(56, 32);
    QTest::newRow("Label11") << "Label11" << QPoint(472, 24);
    QTest::newRow("Label13") << "Label13" << QPoint(656, 32);
    QTest::newRow("Text1") << "Text1" << QPoint(44, 14);
    QTest::newRow("Command2") << "Command2" << QPoint(8, 20);
    QTest::newRow("Command3") << "Command3" << QPoint(5, 5);
}

// The window keeps the toolkit's light face, also under a dark desktop style (this test runs under one
// too): the texts with fixed colours were chosen for it, and the default ones stay dark on light.
void FormLayoutTest::defaultColoursStayLight()
{
    QFETCH(QString, name);
    QFETCH(QPoint, face);
    FormFixture &fixture = *opened;
    const QColor standardFace(239, 239, 239);
    // The background beside the cover picture.
    QCOMPARE(fixture.form().grab().toImage().pixelColor(670, 300), standardFace);
    QWidget *element = fixture.element(name);
    const QImage shown = element->grab().toImage();
    if (qobject_cast<CaptionLabel *>(element))
        QCOMPARE(shown.pixelColor(face), standardFace);
    else
        QVERIFY2(shown.pixelColor(face).lightness() > 200, qPrintable(shown.pixelColor(face).name()));
    // Black, or the fixed greens of Label11 and Label13.
    QVERIFY(darkestLightness(shown) <= 64);
}

void FormLayoutTest::setUpButtonShowsItsColourUnderEachStyle_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

void FormLayoutTest::setUpButtonShowsItsColourUnderEachStyle()
{
    QFETCH(QString, style);
    FormFixture fixture;
    const QString previous = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(previous); });
    QApplication::setStyle(QStyleFactory::create(style));
    auto *button = fixture.element<QPushButton>("Command1");
    const QImage face = button->grab().toImage();
    // Beside the caption, below the border.
    QCOMPARE(face.pixelColor(8, button->height() / 2), QColor(128, 128, 0));
    QCOMPARE(face.pixelColor(button->width() - 8, 8), QColor(128, 128, 0));
    // The plain buttons keep the style's own face.
    const QImage plain = fixture.element<QPushButton>("Command2")->grab().toImage();
    QVERIFY(plain.pixelColor(8, 20) != QColor(128, 128, 0));
}

void FormLayoutTest::labelBreaksBetweenAnyJapaneseCharacters_data()
{
    // Each text is laid out in a label just wide enough for `fitting`, so what follows starts line two.
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("secondLine");
    QTest::addColumn<QString>("fitting");
    const auto row = [](const char *name, const char16_t *first, const char16_t *second, const char16_t *fitting) {
        QTest::newRow(name) << QString::fromUtf16(first) << QString::fromUtf16(second) << QString::fromUtf16(fitting);
    };
    row("before a full stop", u"ように１文字ずつ入ります", u"。", u"ように１文字ずつ入ります");
    row("before a middle dot", u"縦９列", u"・横", u"縦９列");
    row("after a small kana", u"ブロッ", u"クに", u"ブロッ");
    row("between ideographs", u"漢字", u"が縦", u"漢字");
    row("Latin words at a blank", u"Quenmaro ", u"Selvarin", u"Quenmaro Selv");
}

void FormLayoutTest::labelBreaksBetweenAnyJapaneseCharacters()
{
    QFETCH(QString, firstLine);
    QFETCH(QString, secondLine);
    QFETCH(QString, fitting);
    CaptionLabel label;
    label.setFont(elementFont({14.25, true}));
    label.setText(firstLine + secondLine);
    const int width = qCeil(QFontMetricsF(label.font()).horizontalAdvance(fitting)) + 1;
    label.resize(width, 200);
    QCOMPARE(label.shownLines(), QStringList({firstLine, secondLine}));
}

void FormLayoutTest::longCaptionsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("minimumLines");
    QTest::newRow("rules") << "Label6" << QString() << 3;
    QTest::newRow("miss limit") << "Label3" << QStringLiteral(u"お手つきは１０回までです。") << 1;
    QTest::newRow("completion") << "Label3" << QStringLiteral(u"正解です。時間は 0: 3:25でした。") << 1;
    QTest::newRow("ten misses") << "Label3" << QStringLiteral(u"お手つきを１０回したのでやり直しです。") << 2;
}

// Lines break at the edge and start at the top; nothing of these texts is cut off.
void FormLayoutTest::longCaptionsShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, minimumLines);
    FormFixture fixture;
    auto *label = fixture.element<CaptionLabel>(name);
    if (!caption.isNull())
        label->setText(caption);
    const QStringList lines = label->shownLines();
    QCOMPARE(lines.join(QString()), label->text());
    QVERIFY(lines.size() >= minimumLines);
    // Opaque and borderless, and the first line is drawn at the top edge.
    const QImage shown = label->grab().toImage();
    const int lineHeight = qCeil(QFontMetricsF(label->font()).height());
    QVERIFY(!firstOtherThan(shown.copy(0, 0, 1, shown.height()), backOf(label)));
    QVERIFY(firstOtherThan(shown.copy(0, 0, shown.width(), lineHeight), backOf(label)));
}

void FormLayoutTest::noButtonTakesEnter()
{
    FormFixture fixture;
    const GameState before = fixture.state();
    for (const char *name : {"Command1", "Command2", "Command3", "Command4"}) {
        auto *button = fixture.element<QPushButton>(name);
        QVERIFY(!button->isDefault() && !button->autoDefault());
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        QTest::keyClick(button, Qt::Key_Escape);
    }
    QCOMPARE(fixture.state(), before);
}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
