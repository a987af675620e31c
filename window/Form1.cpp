// The window's events, each bound to its one operation, and the effects it carries out for the game.
#include "Form1.h"

#include "AccessibleNames.h"
#include "Announcer.h"
#include "Beeper.h"
#include "BoardKeys.h"
#include "FormBuilder.h"
#include "FormLayout.h"
#include "PictureBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace selvarin {

namespace {

// The boxes that the arrow keys walk: the board cells, then the palette with the selected-tile box.
QList<QWidget *> arrowBoxes(const FormElements &elements)
{
    QList<QWidget *> boxes(elements.Picture1.begin(), elements.Picture1.end());
    boxes.append(QList<QWidget *>(elements.Picture2.begin(), elements.Picture2.end()));
    return boxes;
}

// The clock comes to life ticking this fast; StartUp stops it before its first tick.
constexpr int CreatedTimerPeriodMilliseconds = 100;
// How far a timeout may miss its tick before the timer is set again; see aimTimer1AtNextTick.
constexpr int TimerSlackMilliseconds = 5;
} // namespace

Form1::Form1(Beeper &beeper, const TimeSource &time, QWidget *parent)
    : GameWindow(parent), beeper(beeper), time(time), elements(buildForm(*this, pictures, hush)), clockTicks(time),
      game(*this), announcer(new Announcer(this)), renderer(elements, pictures, hush),
      speaker(elements, *announcer),
      arrows(arrowBoxes(elements))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(formCaption());
    setAccessibleName(AccessibleNames::window());
    resize(FormGeometry::ClientWidth, FormGeometry::ClientHeight);
    move(FormGeometry::ScreenLeft, FormGeometry::ScreenTop);
    createTimer();
    connectEvents();
    watchInput();
    game.StartUp();
    render();
    elements.Picture1[0]->setFocus();
}

// The elements go before the hush they use: a text box that takes the focus from a neighbour being deleted hushes
// itself.
Form1::~Form1() { qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly)); }

void Form1::createTimer()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire up to a twentieth of its period late, and its first timeouts come late
    // while it aligns with others; a precise one fires on its tick.
    Timer1->setTimerType(Qt::PreciseTimer);
    startClock(CreatedTimerPeriodMilliseconds);
}

void Form1::connectEvents()
{
    connect(Timer1, &QTimer::timeout, this, &Form1::onTimer1Timeout);
    connect(elements.Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);
    connect(elements.Command2, &QPushButton::clicked, this, &Form1::onCommand2Clicked);
    connect(elements.Command3, &QPushButton::clicked, this, &Form1::onCommand3Clicked);
    connect(elements.Command4, &QPushButton::clicked, this, &Form1::onCommand4Clicked);
    for (PictureBox *cell : elements.Picture1)
        connect(cell, &PictureBox::clicked, this, &Form1::onPicture1Clicked);
    for (PictureBox *member : elements.Picture2)
        connect(member, &PictureBox::clicked, this, &Form1::onPicture2Clicked);
}

// However late this timeout comes, every period that has passed is a tick: after a stall the missed
// seconds are counted at once and the time box shows the true time, in one render.
void Form1::onTimer1Timeout()
{
    for (qint64 due = clockTicks.takeDueTicks(); due > 0; --due)
        game.ClockTick();
    aimTimer1AtNextTick();
    render();
}

// A precise periodic timer keeps to its own schedule without drifting, so while its timeouts land on the
// ticks it is left alone. After a stall it counts its next period from the late timeout, off the ticks:
// it is then set to fire at the next tick, and back to the full period once that one has come.
void Form1::aimTimer1AtNextTick()
{
    const int wait = clockTicks.millisecondsToNextTick();
    if (std::abs(wait - Timer1->interval()) > TimerSlackMilliseconds)
        Timer1->start(wait);
}

void Form1::onCommand1Clicked()
{
    click(ClickTarget::SetUpButton);
}

void Form1::onCommand2Clicked()
{
    click(ClickTarget::ShowAnswerButton);
}

void Form1::onCommand3Clicked()
{
    click(ClickTarget::StepUpButton);
}

void Form1::onCommand4Clicked()
{
    click(ClickTarget::StepDownButton);
}

void Form1::onPicture1Clicked(int cell)
{
    click(ClickTarget::BoardCell, cell);
}

void Form1::onPicture2Clicked(int member)
{
    click(ClickTarget::PaletteMember, member);
}

// Timed on the window's clock, so that the game tells a screen reader's retry from a new click; whether a screen
// reader reads the window is read at the click, as the toolkit knows it then.
void Form1::click(ClickTarget target, int member)
{
    game.Click({target, member, time.nowMilliseconds(), QAccessible::isActive()}, numberText());
    render();
}

// Keys reach the focused element and mouse presses the element under the pointer, not the window: every element is
// watched. Keys that a screen reader takes for its own commands (its click among them) never reach them.
void Form1::watchInput()
{
    for (QWidget *element : findChildren<QWidget *>())
        element->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        game.NoteOtherInput();
        return handleKey(qobject_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event));
    }
    // A press on a board cell, the palette or a button starts a click that the game is told of, as its own; a press
    // anywhere else is another input, whether it makes a click or not.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto *box = qobject_cast<const PictureBox *>(watched);
        const bool isClickable = (box && box->reactsToClicks()) || qobject_cast<const QPushButton *>(watched);
        if (!isClickable)
            game.NoteOtherInput();
    }
    return GameWindow::eventFilter(watched, event);
}

// The arrows and the question keys only read the board and move the focus: they run no operation, and nothing is
// rendered after them.
bool Form1::handleKey(QWidget *focused, const QKeyEvent &event)
{
    switch (arrows.handleKey(focused, event.key())) {
    case ArrowNavigation::Outcome::Moved:
        return true;
    case ArrowNavigation::Outcome::AtEdge:
        announcer->announce(AccessibleNames::edge());
        return true;
    case ArrowNavigation::Outcome::NotMine:
        break;
    }
    const auto cell = std::find(elements.Picture1.begin(), elements.Picture1.end(), focused);
    if (cell == elements.Picture1.end())
        return false;
    const std::optional<BoardKeyAnswer> answer = answerBoardKey(
        game.state(), static_cast<int>(cell - elements.Picture1.begin()), event.key(), event.modifiers());
    if (!answer)
        return false;
    if (answer->focusCell >= 0)
        elements.Picture1[answer->focusCell]->setFocus(Qt::OtherFocusReason);
    announcer->announce(answer->news);
    return true;
}

void Form1::startClock(int periodMilliseconds)
{
    clockTicks.start(periodMilliseconds);
    Timer1->start(periodMilliseconds);
}

void Form1::stopClock() { Timer1->stop(); }

void Form1::beep() { beeper.beep(); }

// The number box is the player's: the operations read whatever it shows now.
std::string Form1::numberText() const { return elements.Text1->text().toStdString(); }

// The picture first, then what screen readers are told of it.
void Form1::render()
{
    const GameState *before = shown ? &*shown : nullptr;
    renderer.render(before, game.state());
    speaker.render(before, game.state());
    shown = game.state();
}

} // namespace selvarin
