// What a screen reader finds in the window: a window with its caption, and for every element a role and a
// Japanese name that follows what the element shows.
#include "FormFixture.h"
#include "tests/logic/ProblemCells.h"

#include <QAccessible>
#include <QTest>

using namespace selvarin;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Row 1, column 3: problem 1 leaves it empty, and its solution is 説, palette slot 7.
constexpr int PlayedCell = 2;

QAccessibleInterface *interfaceOf(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

QString nameOf(QWidget *widget) { return interfaceOf(widget)->text(QAccessible::Name); }

} // namespace

class FormAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void windowIsAWindowNamedByItsCaption();
    void everyElementHasARoleAndAName();
    void elementsSayWhatTheyAre_data();
    void elementsSayWhatTheyAre();
    void namesFollowWhatTheBoxesShow();
    void textBoxesAreReadByTheirOwnText();
};

void FormAccessibilityTest::windowIsAWindowNamedByItsCaption()
{
    FormFixture fixture;
    QAccessibleInterface *window = interfaceOf(&fixture.form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), formCaption());
}

// Nothing is left as an anonymous "client" area or without a name, however decorative.
void FormAccessibilityTest::everyElementHasARoleAndAName()
{
    FormFixture fixture;
    for (const ElementLayout &element : formLayout()) {
        QAccessibleInterface *shown = interfaceOf(fixture.element(element.name, element.member));
        QVERIFY2(shown->role() != QAccessible::Client, qPrintable(element.objectName()));
        QVERIFY2(!shown->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(element.objectName()));
    }
}

void FormAccessibilityTest::elementsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const auto row = [](const char *what, const char *objectName, QAccessible::Role role, const char16_t *name) {
        QTest::newRow(what) << QString::fromLatin1(objectName) << role << QString::fromUtf16(name);
    };
    row("board cell before any set-up", "Picture1_41", QAccessible::Graphic, u"5行6列　未設定");
    row("answer cell before any set-up", "Picture3_80", QAccessible::Graphic, u"9行9列の答え　未設定");
    row("first palette slot", "Picture2_0", QAccessible::Graphic, u"使用する漢字1　學");
    row("last palette slot", "Picture2_8", QAccessible::Graphic, u"使用する漢字9　乎");
    row("selected-tile box before a selection", "Picture2_9", QAccessible::Graphic, u"選択した漢字　なし");
    row("glyph store of problem 1", "Picture7_3", QAccessible::Graphic, u"問題1の漢字の控え　習");
    row("glyph store of problem 2", "Picture8_2", QAccessible::Graphic, u"問題2の漢字の控え　而");
    row("blank-glyph source", "Picture9", QAccessible::Graphic, u"空白の控え");
    row("vertical block bar", "Picture5_1", QAccessible::Graphic, u"縦の太線");
    row("horizontal block bar", "Picture6_3", QAccessible::Graphic, u"横の太線");
    row("cover picture", "Picture4", QAccessible::Graphic, u"表紙の絵：筆で書いた「學」の字と赤い落款、夕日、松と山並み");
    row("number box", "Text1", QAccessible::EditableText, u"問題番号");
    row("miss box", "Text2", QAccessible::EditableText, u"お手つき回数");
    row("time box", "Text3", QAccessible::EditableText, u"経過時間");
    row("set-up button", "Command1", QAccessible::Button, u"問題セット");
    row("show-answer button", "Command2", QAccessible::Button, u"解答を見る");
    row("up button", "Command3", QAccessible::Button, u"問題番号を増やす");
    row("down button", "Command4", QAccessible::Button, u"問題番号を減らす");
    row("empty message line", "Label3", QAccessible::StaticText, u"メッセージ");
    row("label read by its caption", "Label2", QAccessible::StaticText, u"使用する漢字");
}

void FormAccessibilityTest::elementsSayWhatTheyAre()
{
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    FormFixture fixture;
    QAccessibleInterface *shown = interfaceOf(fixture.element(objectName));
    QCOMPARE(shown->role(), role);
    QCOMPARE(shown->text(QAccessible::Name), name);
}

void FormAccessibilityTest::namesFollowWhatTheBoxesShow()
{
    FormFixture fixture;
    auto *cell = fixture.element("Picture1", PlayedCell);
    auto *answer = fixture.element("Picture3", PlayedCell);
    auto *selected = fixture.element("Picture2", 9);

    fixture.setUp(1);
    QCOMPARE(nameOf(cell), QStringLiteral(u"1行3列　空き"));
    QCOMPARE(nameOf(fixture.element("Picture1", 0)), QStringLiteral(u"1行1列　之"));
    QCOMPARE(nameOf(answer), QStringLiteral(u"1行3列の答え　説"));
    QVERIFY(interfaceOf(answer)->state().invisible);
    QCOMPARE(nameOf(fixture.element("Label3")), QStringLiteral(u"メッセージ　お手つきは１０回までです。"));

    fixture.click("Picture2", solutionSlot(PlayedCell));
    QCOMPARE(nameOf(selected), QStringLiteral(u"選択した漢字　説"));
    fixture.click("Picture1", PlayedCell);
    QCOMPARE(nameOf(cell), QStringLiteral(u"1行3列　説"));

    fixture.click("Command2");
    QVERIFY(!interfaceOf(answer)->state().invisible);

    // Problem 2 brings its own kanji to the palette; the selection keeps the old one.
    fixture.setUp(2);
    QCOMPARE(nameOf(fixture.element("Picture2", 0)), QStringLiteral(u"使用する漢字1　温"));
    QCOMPARE(nameOf(selected), QStringLiteral(u"選択した漢字　説"));
    QCOMPARE(nameOf(fixture.element("Picture8", 0)), QStringLiteral(u"問題2の漢字の控え　温"));
}

// The boxes are named by their role; what they hold, also what the player typed, is their value.
void FormAccessibilityTest::textBoxesAreReadByTheirOwnText()
{
    FormFixture fixture;
    fixture.setUp(1);
    fixture.type(QStringLiteral("Text2"), QStringLiteral("7"));
    QAccessibleInterface *missBox = interfaceOf(fixture.element("Text2"));
    QCOMPARE(missBox->text(QAccessible::Name), QStringLiteral(u"お手つき回数"));
    QCOMPARE(missBox->text(QAccessible::Value), QStringLiteral("7"));
    QVERIFY(fixture.tick());
    QCOMPARE(interfaceOf(fixture.element("Text3"))->text(QAccessible::Value), QStringLiteral(" 0: 0: 1"));
}

QTEST_MAIN(FormAccessibilityTest)
#include "FormAccessibilityTest.moc"
