// What a screen reader finds in the window: a window with its caption, for every element a role and a name that
// follows what the element shows, in the language of the player's desktop, and the game's news, each told once.
#include "FormFixture.h"
#include "tests/logic/ProblemCells.h"

#include "PictureBox.h"
#include "SpokenLanguage.h"
#include "SpokenTexts.h"
#include "Announcer.h"
#include "Hush.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace selvarin;

Q_DECLARE_METATYPE(QAccessible::Role)
Q_DECLARE_METATYPE(QLocale)

namespace {

// Row 1 column 3: problem 1 leaves it empty, and its solution is 説, palette slot 7.
constexpr int PlayedCell = 2;

QAccessibleInterface *interfaceOf(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }

QString nameOf(QWidget *widget) { return interfaceOf(widget)->text(QAccessible::Name); }

// "3の5" for cell 22, in the Japanese the window speaks by default.
QString placeOf(int cell) { return QStringLiteral(u"%1の%2").arg(cell / 9 + 1).arg(cell % 9 + 1); }

// What a screen reader is told while recording is on: "<object name> <what changed> <what it reads now>".
QStringList announcements;
// The notifications that told each piece of news while recording was on, by object name.
QStringList notificationsShown;
bool isRecording = false;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (!isRecording)
        return;
    // Which of the announcer's notifications tells a piece of news is its own affair; its news is the name of the
    // text in it.
    QString source = event->object()->objectName();
    QString shownText = event->accessibleInterface()->text(QAccessible::Name);
    if (auto *notification = qobject_cast<Notification *>(event->object())) {
        if (event->type() == QAccessible::ObjectShow)
            notificationsShown << source;
        source = QStringLiteral("Announcer");
        shownText = notification->news();
    } else if (qobject_cast<NotificationText *>(event->object())) {
        source = QStringLiteral("Announcer");
    }
    switch (event->type()) {
    case QAccessible::NameChanged:
        announcements << source + QStringLiteral(" name ") + event->accessibleInterface()->text(QAccessible::Name);
        break;
    case QAccessible::ObjectShow:
        announcements << source + QStringLiteral(" shows ") + shownText;
        break;
    case QAccessible::TextUpdated:
        announcements << source + QStringLiteral(" text ")
                + static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
        break;
    case QAccessible::TextInserted:
        announcements << source + QStringLiteral(" text ")
                + static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        announcements << source + QStringLiteral(" emptied");
        break;
    case QAccessible::ValueChanged:
        announcements << source + QStringLiteral(" shown afresh");
        break;
    case QAccessible::TextCaretMoved:
    case QAccessible::Focus:
        // A text box's cursor follows its new text, and a clicked box takes the focus, as the toolkit does
        // everywhere; a screen reader heeds a cursor only in the focused box.
        break;
    default:
        announcements << source + QStringLiteral(" event %1").arg(int(event->type()), 0, 16);
    }
}

QStringList recorded(const std::function<void()> &operation)
{
    announcements.clear();
    notificationsShown.clear();
    isRecording = true;
    operation();
    isRecording = false;
    return announcements;
}

} // namespace

class FormAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void spokenLanguageFollowsTheDesktop_data();
    void spokenLanguageFollowsTheDesktop();
    void windowIsAWindowNamedByItsCaption();
    void everyElementHasARoleAndAName();
    void elementsSayWhatTheyAre_data();
    void elementsSayWhatTheyAre();
    void everythingIsSaidInTheSpokenLanguage_data();
    void everythingIsSaidInTheSpokenLanguage();
    void namesFollowWhatTheBoxesShow();
    void boardCellsTellTheAnswerOnlyWhileShown();
    void decorationIsLeftOutOfWhatShows();
    void notificationsCarryTheirNewsInAStatusBarLabel();
    void textBoxesAreReadByTheirOwnText();
    void textBoxTakesTheFocusQuietly();
    void pressActionIsTheClick_data();
    void pressActionIsTheClick();
    void onlyBoxesThatReactToClicksOfferPress();
    void retriesOfAButtonPress_data();
    void retriesOfAButtonPress();
    void operationsAnnounceWhatTheyChanged_data();
    void operationsAnnounceWhatTheyChanged();
    void everyEventIsToldOnce_data();
    void everyEventIsToldOnce();
    void newsFollowingNewsKeepsItsOwnName();
    void oldNewsLendsItsNotification();
    void busyRendersTellTheirNewsLastAndFewNames_data();
    void busyRendersTellTheirNewsLastAndFewNames();
    void hushesOverlapAndNest();
};

// As on a desktop with a screen reader: the toolkit describes each widget from its first change on, and
// keeps that description. The window must be described the game's way all the same. The toolkit sends events
// only through a live accessibility bridge, which needs an accessibility bus: ctest runs this test in a desktop
// session of its own (tests/session/run_in_session.py).
void FormAccessibilityTest::initTestCase()
{
    QAccessible::installUpdateHandler(recordAnnouncement);
    QAccessible::setActive(true);
    // The bridge starts with the first widget and goes live once it has reached the accessibility bus.
    QWidget first;
    first.show();
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no live accessibility bridge: run this test through "
                                                       "tests/session/run_in_session.py", 20000);
}

void FormAccessibilityTest::spokenLanguageFollowsTheDesktop_data()
{
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja";
    QTest::newRow("no language (C or POSIX)") << QLocale::c() << "ja";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    // The game has no German: the player hears English rather than Japanese.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "en";
}

void FormAccessibilityTest::spokenLanguageFollowsTheDesktop()
{
    QFETCH(QLocale, desktop);
    QFETCH(QString, spoken);
    QCOMPARE(useSpokenLanguage(desktop), spoken);
}

void FormAccessibilityTest::windowIsAWindowNamedByItsCaption()
{
    FormFixture fixture;
    QAccessibleInterface *window = interfaceOf(&fixture.form());
    QCOMPARE(window->role(), QAccessible::Window);
    // The caption in kana, which the default voice reads: its kanji would be "Chinese letter".
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral(u"クエンマロ　ギャラリー　セルバリン"));
    QCOMPARE(fixture.form().windowTitle(), formCaption());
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
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    const QLocale japanese(QLocale::Japanese);
    const QLocale english(QLocale::English);
    const auto row = [](const QLocale &language, const char *what, const char *objectName, QAccessible::Role role,
                        const char16_t *name) {
        QTest::addRow("%s, %s", qPrintable(language.bcp47Name()), what)
            << language << QString::fromLatin1(objectName) << role << QString::fromUtf16(name);
    };
    // A tile is said by its reading beside its kanji: a voice that cannot read the kanji tells the tiles apart.
    row(japanese, "board cell before any set-up", "Picture1_41", QAccessible::ListItem, u"みせってい　5の6");
    row(japanese, "answer cell before any set-up", "Picture3_80", QAccessible::ListItem, u"みせってい　9の9");
    row(japanese, "first palette slot", "Picture2_0", QAccessible::ListItem, u"まなぶ　1ばん");
    row(japanese, "last palette slot", "Picture2_8", QAccessible::ListItem, u"や　9ばん");
    row(japanese, "selected-tile box before a selection", "Picture2_9", QAccessible::ListItem, u"まだ　えらんでいない");
    // The decorative boxes, passed on Tab, say little: a store its problem and slot.
    row(japanese, "glyph store of problem 1", "Picture7_3", QAccessible::Graphic, u"ひかえ1の4");
    row(japanese, "glyph store of problem 2", "Picture8_6", QAccessible::Graphic, u"ひかえ2の7");
    row(japanese, "blank-glyph source", "Picture9", QAccessible::Graphic, u"くうはく");
    row(japanese, "vertical block bar", "Picture5_1", QAccessible::Graphic, u"ふとせん");
    row(japanese, "horizontal block bar", "Picture6_3", QAccessible::Graphic, u"ふとせん");
    row(japanese, "cover picture", "Picture4", QAccessible::Graphic, u"ひょうしの　え");
    row(japanese, "number box", "Text1", QAccessible::EditableText, u"もんだい　ばんごう");
    row(japanese, "miss box", "Text2", QAccessible::EditableText, u"おてつきの　かず");
    // It shows "-1:-1:-1" until the first set-up.
    row(japanese, "time box before any set-up", "Text3", QAccessible::EditableText, u"けいか　じかん（かいし　まえ）");
    row(japanese, "set-up button", "Command1", QAccessible::Button, u"もんだい　セット");
    row(japanese, "show-answer button", "Command2", QAccessible::Button, u"かいとうを　みる");
    row(japanese, "up button", "Command3", QAccessible::Button, u"もんだい　ばんごうを　ふやす");
    row(japanese, "down button", "Command4", QAccessible::Button, u"もんだい　ばんごうを　へらす");
    row(japanese, "empty message line", "Label3", QAccessible::StaticText, u"メッセージ");
    row(japanese, "label over the palette", "Label2", QAccessible::StaticText, u"しようする　かんじ");
    row(japanese, "label around the miss box", "Label4", QAccessible::StaticText, u"おてつき　かいすう");
    // A notification's news is the text in it; a name of its own would be said before every piece of news.
    row(japanese, "news bar", "NewsBar", QAccessible::StatusBar, u"");

    row(english, "board cell before any set-up", "Picture1_41", QAccessible::ListItem, u"not set up 5 6");
    row(english, "answer cell before any set-up", "Picture3_80", QAccessible::ListItem, u"not set up 9 9");
    row(english, "first palette slot", "Picture2_0", QAccessible::ListItem, u"learn, tile 1");
    row(english, "last palette slot", "Picture2_8", QAccessible::ListItem, u"question, tile 9");
    row(english, "selected-tile box before a selection", "Picture2_9", QAccessible::ListItem, u"nothing selected");
    row(english, "glyph store of problem 2", "Picture8_8", QAccessible::Graphic, u"Store 2-9");
    row(english, "blank-glyph source", "Picture9", QAccessible::Graphic, u"Blank");
    row(english, "vertical block bar", "Picture5_0", QAccessible::Graphic, u"Line");
    row(english, "cover picture", "Picture4", QAccessible::Graphic, u"Cover picture");
    row(english, "number box", "Text1", QAccessible::EditableText, u"Problem number");
    row(english, "miss box", "Text2", QAccessible::EditableText, u"Misses so far");
    row(english, "time box before any set-up", "Text3", QAccessible::EditableText, u"Elapsed time (not started)");
    row(english, "set-up button", "Command1", QAccessible::Button, u"Set up the problem");
    row(english, "show-answer button", "Command2", QAccessible::Button, u"Show or hide the answer");
    row(english, "up button", "Command3", QAccessible::Button, u"Problem number up");
    row(english, "down button", "Command4", QAccessible::Button, u"Problem number down");
    row(english, "empty message line", "Label3", QAccessible::StaticText, u"Message");
    row(english, "label over the palette", "Label2", QAccessible::StaticText, u"Tiles to use");
    row(english, "news bar", "NewsBar", QAccessible::StatusBar, u"");
}

void FormAccessibilityTest::elementsSayWhatTheyAre()
{
    QFETCH(QLocale, language);
    QFETCH(QString, objectName);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    FormFixture fixture(language);
    QAccessibleInterface *shown = interfaceOf(fixture.form().findChild<QWidget *>(objectName));
    QVERIFY(shown);
    QCOMPARE(shown->role(), role);
    QCOMPARE(shown->text(QAccessible::Name), name);
}

void FormAccessibilityTest::everythingIsSaidInTheSpokenLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QRegularExpression>("allowed");
    QTest::addColumn<QRegularExpression>("foreign");
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    // In Japanese, no Latin letter at all, which the default voice spells out in English: the names of the game,
    // of the gallery and of the licence and the addresses are written in kana.
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << QRegularExpression(QStringLiteral("(?!)")) << latin;
    // In English, a kanji only in the description of the cover, which shows it: a tile is said by its name alone.
    QTest::newRow("English") << QLocale(QLocale::English) << QRegularExpression(QStringLiteral("kanji 學")) << japanese;
}

// A text left out of a translation is said in its source language: no name or news of a whole game may be.
void FormAccessibilityTest::everythingIsSaidInTheSpokenLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QRegularExpression, allowed);
    QFETCH(QRegularExpression, foreign);
    FormFixture fixture(language);
    const QStringList texts = spokenTexts(fixture);
    // About 390 distinct texts: fewer would mean that part of the game was not gathered.
    QVERIFY2(texts.size() > 350, qPrintable(QString::number(texts.size())));
    for (const QString &text : texts)
        QVERIFY2(!QString(text).remove(allowed).contains(foreign), qPrintable(text));
}

void FormAccessibilityTest::namesFollowWhatTheBoxesShow()
{
    FormFixture fixture;
    auto *cell = fixture.element("Picture1", PlayedCell);
    auto *answer = fixture.element("Picture3", PlayedCell);
    auto *selected = fixture.element("Picture2", 9);

    fixture.setUp(1);
    QCOMPARE(nameOf(cell), QStringLiteral(u"あき　1の3"));
    QCOMPARE(nameOf(fixture.element("Picture1", 0)), QStringLiteral(u"これ　1の1"));
    QCOMPARE(nameOf(answer), nameOf(cell));
    QVERIFY(interfaceOf(answer)->state().invisible);
    QCOMPARE(interfaceOf(fixture.element("Picture4"))->text(QAccessible::Description),
             QStringLiteral(u"ふでで　かいた　「まなぶ」の　じと、あかい　らっかん、ゆうひ、まつと　やまなみ"));
    QCOMPARE(nameOf(fixture.element("Label3")), QStringLiteral(u"メッセージ　おてつきは　10かいまでです。"));
    QCOMPARE(nameOf(fixture.element("Text3")), QStringLiteral(u"けいか　じかん（じ、ふん、びょう）"));

    fixture.click("Picture2", solutionSlot(PlayedCell));
    QCOMPARE(nameOf(selected), QStringLiteral(u"よろこぶを　えらんだ"));
    fixture.click("Picture1", PlayedCell);
    QCOMPARE(nameOf(cell), QStringLiteral(u"よろこぶ　1の3"));

    // The shown answer lies over the board: the board cells say it, and the answer cells what their board cells say.
    fixture.click("Command2");
    QVERIFY(!interfaceOf(answer)->state().invisible);
    QCOMPARE(nameOf(cell), QStringLiteral(u"よろこぶ　1の3"));
    QCOMPARE(nameOf(fixture.element("Picture1", 3)), QStringLiteral(u"こたえ　また　1の4"));
    QCOMPARE(nameOf(fixture.element("Picture3", 3)), QStringLiteral(u"こたえ　また　1の4"));
    QCOMPARE(nameOf(answer), nameOf(cell));

    // Problem 2 brings its own kanji to the palette; the selection keeps the old one.
    fixture.setUp(2);
    QCOMPARE(nameOf(fixture.element("Picture2", 0)), QStringLiteral(u"あたためる　1ばん"));
    QCOMPARE(nameOf(selected), QStringLiteral(u"よろこぶを　えらんだ"));
    QCOMPARE(nameOf(fixture.element("Picture8", 0)), QStringLiteral(u"ひかえ2の1"));
}

// While the answer is shown each empty board cell says its answer's tile (which the palette slot of that tile shows),
// and a filled one its own, which is its answer's. The answer cell inside says what its board cell says, so that its
// Tab stop speaks, and no accessibility tool reads the solution off a hidden one.
void FormAccessibilityTest::boardCellsTellTheAnswerOnlyWhileShown()
{
    FormFixture fixture;
    fixture.setUp(1);
    const auto checkBoard = [&](bool isShown) {
        for (int cell = 0; cell < CellCount; ++cell) {
            QWidget *board = fixture.element("Picture1", cell);
            QAccessibleInterface *answer = interfaceOf(fixture.element("Picture3", cell));
            const QString slotName = nameOf(fixture.element("Picture2", solutionSlot(cell)));
            const QString solution = slotName.section(QChar(0x3000), 0, 0);
            const QString own = problem(1).GivenTable[cell] != 0 ? solution : QStringLiteral(u"あき");
            const bool isEmpty = problem(1).GivenTable[cell] == 0;
            QCOMPARE(nameOf(board), isShown && isEmpty ? QStringLiteral(u"こたえ　%1　%2").arg(solution, placeOf(cell))
                                                       : own + QChar(0x3000) + placeOf(cell));
            QCOMPARE(interfaceOf(board)->childCount(), 1);
            QCOMPARE(interfaceOf(board)->child(0)->object(), answer->object());
            QCOMPARE(answer->text(QAccessible::Name), nameOf(board));
            QCOMPARE(answer->state().invisible, !isShown);
        }
    };
    checkBoard(false);
    fixture.click("Command2");
    checkBoard(true);
    fixture.wait(ClickRepeats::BoundMilliseconds);
    fixture.click("Command2");
    checkBoard(false);
}

// Flat review reads what shows: the glyph stores, the blank-glyph source, the block lines and the shown answer cells
// say they do not, so that the palette's line and the board's rows read as their boxes alone, each once. They keep
// the focus and their names.
void FormAccessibilityTest::decorationIsLeftOutOfWhatShows()
{
    FormFixture fixture;
    fixture.setUp(1);
    fixture.click("Command2");
    for (const ElementLayout &element : formLayout()) {
        QWidget *widget = fixture.element(element.name, element.member);
        if (!widget->isVisible())
            continue;
        const bool isDecoration =
            QStringList{"Picture3", "Picture5", "Picture6", "Picture7", "Picture8", "Picture9"}.contains(element.name);
        QAccessibleInterface *shown = interfaceOf(widget);
        QCOMPARE(shown->state().offscreen, isDecoration);
        QVERIFY(!shown->state().invisible);
    }
}

// Orca 43 speaks a notification's name and then the labels in it, and puts those labels alone on the braille display
// and in its list of notifications, leaving out one that the notification's name holds; inside a status bar, it says
// no role word and reads labels that do not show. So the news is a static text inside a notification that has no
// name, in a hidden status bar.
void FormAccessibilityTest::notificationsCarryTheirNewsInAStatusBarLabel()
{
    FormFixture fixture{QLocale(QLocale::English)};
    recorded([&] { fixture.setUp(1); });
    QCOMPARE(notificationsShown.size(), 1);
    QWidget *notification = fixture.form().findChild<QWidget *>(notificationsShown.first());
    QAccessibleInterface *told = interfaceOf(notification);
    QCOMPARE(told->role(), QAccessible::Notification);
    QCOMPARE(told->text(QAccessible::Name), QString());
    QCOMPARE(told->parent()->role(), QAccessible::StatusBar);
    QCOMPARE(told->parent()->parent()->object(), &fixture.form());
    QVERIFY(!notification->isVisible());
    QCOMPARE(told->childCount(), 1);
    QAccessibleInterface *text = told->child(0);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Up to ten misses are allowed."));
    QCOMPARE(text->relations().size(), 0);
}

// The boxes are named by their role; what they hold, also what the player typed, is their value.
void FormAccessibilityTest::textBoxesAreReadByTheirOwnText()
{
    FormFixture fixture;
    fixture.setUp(1);
    fixture.type(QStringLiteral("Text2"), QStringLiteral("7"));
    QAccessibleInterface *missBox = interfaceOf(fixture.element("Text2"));
    QCOMPARE(missBox->text(QAccessible::Name), QStringLiteral(u"おてつきの　かず"));
    QCOMPARE(missBox->text(QAccessible::Value), QStringLiteral("7"));
    // One run of attributes holds the whole text: Orca speaks a line by the runs, and left out a run's end.
    QAccessibleTextInterface *text = missBox->textInterface();
    int start = -1;
    int end = -1;
    text->attributes(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 1));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("7"));
    QVERIFY(fixture.tick());
    QCOMPARE(interfaceOf(fixture.element("Text3"))->text(QAccessible::Value), QStringLiteral(" 0: 0: 1"));
}

// Tab selects a text box's whole text; a screen reader told of that selection read the text before the box and again
// with it. Only the focus is told, and the box reads its text with it.
void FormAccessibilityTest::textBoxTakesTheFocusQuietly()
{
    FormFixture fixture;
    fixture.setUp(1);
    fixture.element("Text2")->setFocus();
    const QStringList heard = recorded([&] { QTest::keyClick(fixture.element("Text2"), Qt::Key_Tab); });
    QCOMPARE(QApplication::focusWidget(), fixture.element("Text3"));
    QVERIFY(fixture.element<QLineEdit>("Text3")->hasSelectedText());
    QCOMPARE(heard.filter(QStringLiteral("Text3")), QStringList{});
    // Leaving it, the box drops its selection quietly too.
    const QStringList left = recorded([&] { QTest::keyClick(fixture.element("Text3"), Qt::Key_Tab); });
    QVERIFY(!fixture.element<QLineEdit>("Text3")->hasSelectedText());
    QCOMPARE(left.filter(QStringLiteral("Text3")), QStringList{});
}

void FormAccessibilityTest::pressActionIsTheClick_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("isAnswerShown");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<int>("misses");
    const int empty = firstEmptyCell();
    const QString cell = QStringLiteral("Picture1_%1").arg(empty);
    QTest::newRow("empty cell, right tile") << cell << false << QStringLiteral(u"よろこぶ　1の3") << 0;
    QTest::newRow("filled cell") << QStringLiteral("Picture1_0") << false << QStringLiteral(u"これ　1の1") << 1;
    QTest::newRow("palette slot") << QStringLiteral("Picture2_0") << false
                                  << QStringLiteral(u"まなぶ　1ばん") << 0;
    // Covered by the shown answer, the cell is out of reach, as it is for the mouse.
    QTest::newRow("cell under the answer") << cell << true << QStringLiteral(u"こたえ　よろこぶ　1の3") << 0;
}

// The press action runs what a click runs, render and beep included, and nothing more.
void FormAccessibilityTest::pressActionIsTheClick()
{
    QFETCH(QString, pressed);
    QFETCH(bool, isAnswerShown);
    QFETCH(QString, nameAfter);
    QFETCH(int, misses);
    FormFixture fixture;
    fixture.setUp(1);
    fixture.click("Picture2", solutionSlot(PlayedCell));
    if (isAnswerShown)
        fixture.click("Command2");
    const GameState before = fixture.state();

    QAccessibleActionInterface *actions = interfaceOf(fixture.element(pressed))->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(nameOf(fixture.element(pressed)), nameAfter);
    QCOMPARE(fixture.state().MissCount, misses);
    QCOMPARE(fixture.beeps(), misses);
    QCOMPARE(fixture.element<QLineEdit>("Text2")->text(), QString::number(misses));
    if (isAnswerShown)
        QCOMPARE(fixture.state(), before);
}

// The board cells and the palette, selected-tile box included, can be pressed; the boxes that run
// nothing on a click offer no press, and the keyboard focus stays the only other action.
void FormAccessibilityTest::onlyBoxesThatReactToClicksOfferPress()
{
    FormFixture fixture;
    const QStringList pressAndFocus{QAccessibleActionInterface::pressAction(),
                                    QAccessibleActionInterface::setFocusAction()};
    const QStringList focusOnly{QAccessibleActionInterface::setFocusAction()};
    for (const ElementLayout &element : formLayout()) {
        if (element.kind != ElementKind::PictureBox)
            continue;
        const bool reacts = element.name == QLatin1String("Picture1") || element.name == QLatin1String("Picture2");
        QAccessibleActionInterface *actions =
            interfaceOf(fixture.element(element.name, element.member))->actionInterface();
        QCOMPARE(actions->actionNames(), reacts ? pressAndFocus : focusOnly);
    }
}

void FormAccessibilityTest::retriesOfAButtonPress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("isAnswerShown");
    QTest::addColumn<QString>("number");
    // A set-up leaves the answer hidden and the number at 1.
    QTest::newRow("show-answer clicked twice") << "Command2" << "click" << true << "1";
    QTest::newRow("show-answer pressed twice") << "Command2" << "press" << true << "1";
    QTest::newRow("show-answer pressed twice with the space bar") << "Command2" << "space" << false << "1";
    // ▲ steps on each press: a quick second step is as likely the player's wish.
    QTest::newRow("up clicked twice") << "Command3" << "click" << false << "3";
    QTest::newRow("up pressed twice") << "Command3" << "press" << false << "3";
}

// While a screen reader reads the window, Orca's retries of a press on the show-answer button would show the answer
// and hide it again: the second press within the bound runs nothing, unless a key made it (the space bar presses the
// focused button, once a key).
void FormAccessibilityTest::retriesOfAButtonPress()
{
    QFETCH(QString, button);
    QFETCH(QString, how);
    QFETCH(bool, isAnswerShown);
    QFETCH(QString, number);
    FormFixture fixture;
    fixture.setUp(1);
    QVERIFY(QAccessible::isActive());
    for (int press = 0; press < 2; ++press) {
        fixture.pressButton(fixture.element(button), how);
        fixture.wait(500);
    }
    QCOMPARE(fixture.state().isAnswerShown, isAnswerShown);
    QCOMPARE(fixture.element<QLineEdit>("Text1")->text(), number);
}

void FormAccessibilityTest::operationsAnnounceWhatTheyChanged_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("heard");
    // The game's news come from the announcer. What operations write into the miss box and the time box is not
    // told, so the miss box does not repeat the news and a focused time box does not read out every tick; what
    // the player types there still is, and so is the number that ▲ and ▼ write into the number box.
    const auto news = [](const char16_t *text) {
        return QStringList{QStringLiteral("Announcer name ") + QString::fromUtf16(text),
                           QStringLiteral("Announcer shows ") + QString::fromUtf16(text)};
    };
    const QLocale japanese(QLocale::Japanese);
    const QLocale english(QLocale::English);
    // A placement renames the cell and is told, the cell with its new tile, whether the click gave it the keyboard
    // focus or a screen reader's press left the focus where it was: Orca 43 says no name change of a Qt element.
    // A renamed cell with the focus is shown afresh, before the news, which Orca's braille display then keeps.
    QTest::newRow("selection") << japanese << "select"
                               << QStringList{QStringLiteral(u"Picture2_9 name まなぶを　えらんだ")}
                                      + news(u"まなぶを　えらんだ。");
    QTest::newRow("the tile selected again") << japanese << "selectAgain" << news(u"よろこぶを　えらんだ。");
    QTest::newRow("placement") << japanese << "place"
                               << QStringList{QStringLiteral(u"Picture1_2 name よろこぶ　1の3"),
                                              QStringLiteral(u"Picture1_2 shown afresh")}
                                      + news(u"よろこぶ　1の3。");
    QTest::newRow("placement by press action")
        << japanese << "pressPlace"
        << QStringList{QStringLiteral(u"Picture1_2 name よろこぶ　1の3")} + news(u"よろこぶ　1の3。");
    QTest::newRow("miss") << japanese << "miss" << news(u"おてつき1かい。");
    QTest::newRow("clock tick") << japanese << "tick" << QStringList{};
    QTest::newRow("player types in the time box") << japanese << "type" << QStringList{QStringLiteral("Text3 text 7")};
    QTest::newRow("number stepped up") << japanese << "up"
                                       << QStringList{QStringLiteral("Text1 text 2")} + news(u"だい2もん。");
    QTest::newRow("tenth miss")
        << japanese << "tenthMiss"
        << QStringList{QStringLiteral(u"Label3 name メッセージ　おてつきを　10かい　したので　やりなおしです。")}
               + news(u"おてつき10かい。おてつきを　10かい　したので　やりなおしです。");
    QTest::newRow("completion") << japanese << "complete"
                                << QStringList{QStringLiteral(u"Picture1_79 name また　9の8"),
                                               QStringLiteral(u"Picture1_79 shown afresh"),
                                               QStringLiteral(u"Label3 name メッセージ　せいかいです。じかんは　1びょう　でした。")}
                                       + news(u"また　9の8。せいかいです。じかんは　1びょう　でした。");
    // A click on the full board is a miss that writes the completion report again: both are told, as one.
    QTest::newRow("click on the completed board")
        << japanese << "clickCompleted" << news(u"おてつき1かい。せいかいです。じかんは　1びょう　でした。");

    QTest::newRow("English miss") << english << "miss" << news(u"Miss 1.");
    QTest::newRow("English selection") << english << "select"
                                       << QStringList{QStringLiteral(u"Picture2_9 name learn selected")}
                                              + news(u"learn selected.");
    QTest::newRow("English placement by press action")
        << english << "pressPlace"
        << QStringList{QStringLiteral(u"Picture1_2 name delight 1 3")}
               + news(u"delight 1 3.");
    QTest::newRow("English number stepped up") << english << "up"
                                               << QStringList{QStringLiteral("Text1 text 2")} + news(u"Problem 2.");
    QTest::newRow("English tenth miss")
        << english << "tenthMiss"
        << QStringList{QStringLiteral(u"Label3 name Message: Ten misses: the game is over. "
                                      u"Set up a problem to start again.")}
               + news(u"Miss 10. Ten misses: the game is over. Set up a problem to start again.");
    QTest::newRow("English completion")
        << english << "complete"
        << QStringList{QStringLiteral(u"Picture1_79 name also 9 8"),
                       QStringLiteral(u"Picture1_79 shown afresh"),
                       QStringLiteral(u"Label3 name Message: Solved. Your time was 1 second.")}
               + news(u"also 9 8. Solved. Your time was 1 second.");
}

void FormAccessibilityTest::operationsAnnounceWhatTheyChanged()
{
    QFETCH(QLocale, language);
    QFETCH(QString, operation);
    QFETCH(QStringList, heard);
    FormFixture fixture(language);
    fixture.setUp(1);
    QVERIFY(fixture.tick());
    fixture.click("Picture2", solutionSlot(PlayedCell));
    if (operation == QLatin1String("tenthMiss"))
        for (int miss = 1; miss < 10; ++miss)
            fixture.click("Picture1", 0);
    std::function<void()> run;
    if (operation == QLatin1String("select"))
        run = [&] { fixture.click("Picture2", 0); };
    else if (operation == QLatin1String("selectAgain")) {
        fixture.element("Command1")->setFocus();
        fixture.wait(ClickRepeats::BoundMilliseconds);
        run = [&] {
            interfaceOf(fixture.element("Picture2", solutionSlot(PlayedCell)))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
    } else if (operation == QLatin1String("place"))
        run = [&] { fixture.click("Picture1", PlayedCell); };
    else if (operation == QLatin1String("pressPlace"))
        run = [&] {
            interfaceOf(fixture.element("Picture1", PlayedCell))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        };
    else if (operation == QLatin1String("miss") || operation == QLatin1String("tenthMiss"))
        run = [&] { fixture.click("Picture1", 0); };
    else if (operation == QLatin1String("tick"))
        run = [&] { QVERIFY(fixture.tick()); };
    else if (operation == QLatin1String("up"))
        run = [&] { fixture.click("Command3"); };
    else if (operation == QLatin1String("type")) {
        fixture.element("Text3")->setFocus();
        run = [&] { QTest::keyClicks(fixture.element("Text3"), QStringLiteral("7")); };
    } else if (operation == QLatin1String("complete") || operation == QLatin1String("clickCompleted")) {
        // Row 9 column 8 is the last cell that problem 1 leaves empty.
        const int last = 79;
        for (int cell = 0; cell < last; ++cell)
            if (problem(1).GivenTable[cell] == 0)
                fixture.place(solutionSlot(cell), cell);
        fixture.click("Picture2", solutionSlot(last));
        if (operation == QLatin1String("clickCompleted")) {
            fixture.click("Picture1", last);
            fixture.wait(ClickRepeats::BoundMilliseconds);
        }
        run = [&] { fixture.click("Picture1", last); };
    }
    QCOMPARE(recorded(run), heard);
}

void FormAccessibilityTest::everyEventIsToldOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("news");
    const QString limit = QStringLiteral(u"おてつきは　10かいまでです。");
    const QStringList setUp{QStringLiteral("setUp")};
    const QStringList nineMisses = setUp + QStringList(9, QStringLiteral("miss"));
    QTest::newRow("first set-up") << QStringList{} << setUp << QStringList{limit};
    // The same message again, but the board and the count start afresh: the player must hear it.
    QTest::newRow("set-up over a set-up") << setUp << setUp << QStringList{limit};
    QTest::newRow("set-up after a miss") << setUp + QStringList{QStringLiteral("miss")} << setUp
                                         << QStringList{limit};
    QTest::newRow("a miss right after a set-up") << QStringList{} << setUp + QStringList{QStringLiteral("miss")}
                                                 << QStringList{limit, QStringLiteral(u"おてつき1かい。")};
    QTest::newRow("two misses") << setUp << QStringList{QStringLiteral("miss"), QStringLiteral("miss")}
                                << QStringList{QStringLiteral(u"おてつき1かい。"), QStringLiteral(u"おてつき2かい。")};
    // The ticks say nothing.
    QTest::newRow("play")
        << setUp
        << QStringList{QStringLiteral("selectSame"), QStringLiteral("place"), QStringLiteral("answer"),
                       QStringLiteral("answer"), QStringLiteral("tick"), QStringLiteral("tick")}
        << QStringList{QStringLiteral(u"よろこぶを　えらんだ。"), QStringLiteral(u"よろこぶ　1の3。"),
                       QStringLiteral(u"こたえを　だした。"), QStringLiteral(u"こたえを　けした。")};
    QTest::newRow("a selection and a miss in turn")
        << setUp << QStringList{QStringLiteral("selectOther"), QStringLiteral("place"), QStringLiteral("selectSame")}
        << QStringList{QStringLiteral(u"やを　えらんだ。"), QStringLiteral(u"おてつき1かい。"),
                       QStringLiteral(u"よろこぶを　えらんだ。")};
    QTest::newRow("number stepped up and down") << QStringList{}
                                                << QStringList{QStringLiteral("up"), QStringLiteral("up"),
                                                               QStringLiteral("down")}
                                                << QStringList{QStringLiteral(u"だい2もん。"), QStringLiteral(u"だい3もん。"),
                                                               QStringLiteral(u"だい2もん。")};
    QTest::newRow("tenth miss, and a click after it")
        << nineMisses << QStringList{QStringLiteral("miss"), QStringLiteral("miss")}
        << QStringList{QStringLiteral(u"おてつき10かい。おてつきを　10かい　したので　やりなおしです。")};
    QTest::newRow("set-up after the game is over")
        << nineMisses + QStringList{QStringLiteral("miss")} << setUp << QStringList{limit};
}

// Whatever the events, each piece of news reaches the screen reader as one announcement. The player's events come
// a few seconds apart, none a screen reader's retry of the one before.
void FormAccessibilityTest::everyEventIsToldOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, events);
    QFETCH(QStringList, news);
    FormFixture fixture;
    const auto perform = [&](const QString &event) {
        fixture.wait(ClickRepeats::BoundMilliseconds);
        return fixture.perform(event);
    };
    for (const QString &event : before)
        QVERIFY(perform(event));
    const QStringList heard = recorded([&] {
        for (const QString &event : events)
            QVERIFY(perform(event));
    });
    const QString shown = QStringLiteral("Announcer shows ");
    QStringList told;
    for (const QString &announcement : heard)
        if (announcement.startsWith(shown))
            told << announcement.mid(shown.size());
    QCOMPARE(told, news);
}

// A screen reader reads a notification's name when it comes to its event, which may be after the next news
// has gone out: so the next news goes out on another notification, and each keeps its own name however much news
// follows, until a screen reader has long had the time to read it.
void FormAccessibilityTest::newsFollowingNewsKeepsItsOwnName()
{
    FormFixture fixture;
    recorded([&] {
        fixture.setUp(1);
        for (int step = 0; step < 40; ++step)
            fixture.click("Command3");
    });
    const QStringList shownBy = notificationsShown;
    QCOMPARE(shownBy.size(), 41);
    QCOMPARE(QSet<QString>(shownBy.begin(), shownBy.end()).size(), 41);
    const auto newsOf = [&](int news) { return fixture.form().findChild<Notification *>(shownBy[news])->news(); };
    QCOMPARE(newsOf(0), QStringLiteral(u"おてつきは　10かいまでです。"));
    for (int news = 1; news < 41; ++news)
        QCOMPARE(newsOf(news), QStringLiteral(u"だい%1もん。").arg(news + 1));
}

// Once a notification's news is old enough that a screen reader has read it, the next news takes it, the oldest
// first: the notifications do not grow with a long game.
void FormAccessibilityTest::oldNewsLendsItsNotification()
{
    QWidget window;
    Announcer announcer(&window);
    const Announcer::Clock::time_point start;
    const QStringList heard = recorded([&] {
        announcer.announce(QStringLiteral("first"), start);
        announcer.announce(QStringLiteral("second"), start + std::chrono::seconds(1));
        announcer.announce(QStringLiteral("third"), start + Announcer::KeptFor - std::chrono::milliseconds(1));
        announcer.announce(QStringLiteral("fourth"), start + Announcer::KeptFor);
        announcer.announce(QStringLiteral("fifth"), start + Announcer::KeptFor);
    });
    QCOMPARE(heard.filter(" shows "), (QStringList{"Announcer shows first", "Announcer shows second",
                                                   "Announcer shows third", "Announcer shows fourth",
                                                   "Announcer shows fifth"}));
    QCOMPARE(notificationsShown, (QStringList{"Announcer_0", "Announcer_1", "Announcer_2", "Announcer_0",
                                              "Announcer_3"}));
    QCOMPARE(window.findChild<Notification *>("Announcer_0")->news(), QStringLiteral("fourth"));
    QCOMPARE(window.findChild<Notification *>("Announcer_1")->news(), QStringLiteral("second"));
}

void FormAccessibilityTest::busyRendersTellTheirNewsLastAndFewNames_data()
{
    QTest::addColumn<int>("placements");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("boardNames");
    QTest::addColumn<int>("otherNames");
    QTest::addColumn<QString>("news");
    const QString limit = QStringLiteral(u"おてつきは　10かいまでです。");
    // Beside the board cells: the message line, the time box (now started) and the announcer's text.
    QTest::newRow("first set-up") << -1 << "setUp" << CellCount << 3 << limit;
    // The answer hides: the empty cells, which said the answer, and the placed ones, which empty, say their own
    // again; the message line and the time box keep their names, and only the announcer's text is renamed beside
    // the cells.
    QTest::newRow("set-up over the shown answer, after placements") << 20 << "setUp" << 57 << 1 << limit;
    // Only the cells left empty say the answer: the others hold its tile already.
    QTest::newRow("answer shown") << 20 << "answer" << 37 << 1 << QStringLiteral(u"こたえを　だした。");
}

// Orca 43 drops a notification that reaches its queue behind more than a hundred events: a set-up or the answer
// shown, the busiest renders, tell nothing of the answer cells coming and going, rename each board cell at most
// once, and their news comes after everything else.
void FormAccessibilityTest::busyRendersTellTheirNewsLastAndFewNames()
{
    QFETCH(int, placements);
    QFETCH(QString, operation);
    QFETCH(int, boardNames);
    QFETCH(int, otherNames);
    QFETCH(QString, news);
    FormFixture fixture;
    if (placements >= 0) {
        fixture.setUp(1);
        for (int cell = 0, placed = 0; placed < placements; ++cell)
            if (problem(1).GivenTable[cell] == 0) {
                fixture.place(solutionSlot(cell), cell);
                ++placed;
            }
        if (operation == QLatin1String("setUp")) {
            fixture.click("Command2");
            QVERIFY(!interfaceOf(fixture.element("Picture3", 0))->state().invisible);
        }
    }
    const QStringList heard = recorded([&] {
        if (operation == QLatin1String("setUp"))
            fixture.setUp(1);
        else
            fixture.click("Command2");
    });
    QVERIFY(!heard.isEmpty());
    QCOMPARE(heard.last(), QStringLiteral("Announcer shows ") + news);
    QCOMPARE(heard.filter(QRegularExpression(QStringLiteral("^Picture3_"))), QStringList{});
    QCOMPARE(heard.filter(QRegularExpression(QStringLiteral("^Picture1_[0-9]+ name "))).size(), boardNames);
    QCOMPARE(heard.filter(QStringLiteral(" name ")).size(), boardNames + otherNames);
    QVERIFY2(heard.size() < 100, qPrintable(QString::number(heard.size())));
    // Quiet on the bus, and an answer cell says no more than its board cell: nothing of a hidden answer.
    for (int cell = 0; cell < CellCount; ++cell)
        QCOMPARE(nameOf(fixture.element("Picture3", cell)), nameOf(fixture.element("Picture1", cell)));
}

// Hushes of one object or of several may nest and overlap: each keeps its object quiet while it lives, nothing
// else is kept quiet, and once the last has ended everything is told again.
void FormAccessibilityTest::hushesOverlapAndNest()
{
    QWidget window;
    auto *first = new QWidget(&window);
    first->setObjectName(QStringLiteral("first"));
    auto *second = new QWidget(&window);
    second->setObjectName(QStringLiteral("second"));
    auto *third = new QWidget(&window);
    third->setObjectName(QStringLiteral("third"));
    int round = 0;
    const auto renameAll = [&] {
        ++round;
        for (QWidget *widget : {first, second, third})
            widget->setAccessibleName(QStringLiteral("%1 %2").arg(widget->objectName()).arg(round));
    };
    Hush hush;
    QStringList heard = recorded([&] {
        std::optional<Hush::Spell> outer;
        outer.emplace(hush, *first);
        {
            const Hush::Spell again(hush, *first);
            const Hush::Spell other(hush, *second);
            renameAll();
        }
        renameAll();
        outer.reset();
        renameAll();
    });
    QCOMPARE(heard, (QStringList{QStringLiteral("third name third 1"), QStringLiteral("second name second 2"),
                                 QStringLiteral("third name third 2"), QStringLiteral("first name first 3"),
                                 QStringLiteral("second name second 3"), QStringLiteral("third name third 3")}));
}

QTEST_MAIN(FormAccessibilityTest)
#include "FormAccessibilityTest.moc"
