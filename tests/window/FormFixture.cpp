// The window fixture: a shown window and the events tests send it.
#include "FormFixture.h"

#include "FormStart.h"
#include "PictureBox.h"

#include "tests/logic/ProblemCells.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace selvarin {

namespace {
// The default locale must be set before `openForm`, so the window is built speaking that language.
// `beeper` and `time` are declared before `window`, so both already exist when this runs in the
// member initialiser.
std::unique_ptr<Form1> openSpeaking(const QLocale &spokenLanguage, Beeper &beeper, const TimeSource &time)
{
    QLocale::setDefault(spokenLanguage);
    return openForm(beeper, time);
}
} // namespace

FormFixture::FormFixture(const QLocale &spokenLanguage) : window(openSpeaking(spokenLanguage, beeper, time))
{
    // The filter swallows `Timer1`'s real timeouts (see `eventFilter`). It must be installed
    // before the window shows and the timer can fire.
    timer1().installEventFilter(this);
    window->show();
    window->activateWindow();
    // Keyboard events reach the window only once it is active. A failure here only warns, and
    // later checks then fail on their own.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the game window did not become active");
}

FormFixture::~FormFixture() = default;

QTimer &FormFixture::timer1() { return *window->findChild<QTimer *>(QStringLiteral("Timer1")); }

QWidget *FormFixture::element(const QString &name, int member)
{
    // A member of −1 names an element that is not part of a control array. A name that matches
    // nothing gives null, with a warning.
    QWidget *found = window->findChild<QWidget *>(elementObjectName(name, member));
    if (!found)
        qWarning("no element %s", qPrintable(elementObjectName(name, member)));
    return found;
}

void FormFixture::click(QWidget *widget, QPoint point)
{
    // A null point stands for the centre. Passing (0, 0) therefore also clicks the centre, so a
    // corner click needs a point such as (1, 1).
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point.isNull() ? widget->rect().center() : point);
}

void FormFixture::pressButton(QWidget *button, const QString &how)
{
    if (how == QLatin1String("click")) {
        click(button);
    } else if (how == QLatin1String("space")) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        // The spy is set up before the action so that it cannot miss the `clicked` signal. `wait`
        // fails the test through `QVERIFY` if no click comes in time.
        QSignalSpy clicked(qobject_cast<QAbstractButton *>(button), &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(clicked.wait());
    }
}

void FormFixture::pressAndRelease(QWidget *pressed, QWidget *released)
{
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, pressed->rect().center());
    QTest::mouseRelease(released, Qt::LeftButton, Qt::NoModifier, released->rect().center());
}

bool FormFixture::tick(int milliseconds)
{
    // The clock moves even when the timer is stopped, so a tick that returns false still lets the
    // time pass.
    time.advance(milliseconds);
    QTimer &clock = timer1();
    if (!clock.isActive())
        return false;
    // The flag is raised only for the length of this synchronous `sendEvent`, so exactly this one
    // timeout passes the filter.
    isTickLetThrough = true;
    QTimerEvent event(clock.timerId());
    QCoreApplication::sendEvent(&clock, &event);
    isTickLetThrough = false;
    return true;
}

void FormFixture::type(const QString &boxName, const QString &text)
{
    auto *box = element<QLineEdit>(boxName);
    box->setFocus();
    // Select-all followed by Backspace empties the box through the keyboard before the new text is
    // typed key by key.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

void FormFixture::setUp(int number)
{
    type(QStringLiteral("Text1"), QString::number(number));
    click(QStringLiteral("Command1"));
}

void FormFixture::place(int slot, int cell)
{
    // The slot must be selected first; the cell click then places it.
    click(QStringLiteral("Picture2"), slot);
    click(QStringLiteral("Picture1"), cell);
}

bool FormFixture::perform(const QString &event)
{
    if (event == QLatin1String("tick"))
        return tick();
    // Both values are worked out for problem 1 (the default arguments) whatever the event. With
    // slot 8, for example, "selectOther" wraps round to slot 0.
    const int cell = firstEmptyCell();
    const int slot = solutionSlot(cell);
    const struct {
        const char *event;
        const char *element;
        int member;
    } clicks[] = {
        {"setUp", "Command1", -1},
        {"answer", "Command2", -1},
        {"up", "Command3", -1},
        {"down", "Command4", -1},
        {"place", "Picture1", cell},
        {"miss", "Picture1", 0},
        {"selectSame", "Picture2", slot},
        {"selectOther", "Picture2", (slot + 1) % SlotCount},
        {"bar", "Picture5", 0},
    };
    for (const auto &click : clicks) {
        if (event == QLatin1String(click.event)) {
            // `this->` is needed because the loop variable `click` hides the member function of
            // the same name.
            this->click(QString::fromLatin1(click.element), click.member);
            return true;
        }
    }
    qWarning("no event named %s", qPrintable(event));
    return false;
}

QImage FormFixture::grabInside(PictureBox *box)
{
    const QRect inside = box->contentsRect();
    // Grabbing the window rather than the box picks up whatever lies on top, for example an answer
    // cell over its board cell. The box's contents rectangle is mapped into window coordinates
    // first.
    return window->grab(QRect(box->mapTo(window.get(), inside.topLeft()), inside.size())).toImage();
}

bool FormFixture::eventFilter(QObject *watched, QEvent *event)
{
    // Only timer events are swallowed, and only when `tick` has not raised its flag. All other
    // events reach the timer as usual.
    if (event->type() == QEvent::Timer && !isTickLetThrough)
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace selvarin
