// The window's events, each bound to its one operation, and the effects it carries out for the game.
#include "Form1.h"

#include "AccessibleNames.h"
#include "Announcer.h"
#include "Beeper.h"
#include "FormBuilder.h"
#include "FormLayout.h"
#include "PictureBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

namespace selvarin {

namespace {
// The clock comes to life ticking this fast; StartUp stops it before its first tick.
constexpr int CreatedTimerPeriodMilliseconds = 100;
// How far a timeout may miss its tick before the timer is set again; see aimTimer1AtNextTick.
constexpr int TimerSlackMilliseconds = 5;
} // namespace

Form1::Form1(Beeper &beeper, const TimeSource &time, QWidget *parent)
    : GameWindow(parent), beeper(beeper), elements(buildForm(*this, pictures)), clockTicks(time), game(*this),
      announcer(new Announcer(this)), renderer(elements, pictures, *announcer)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(formCaption());
    setAccessibleName(AccessibleNames::window());
    resize(FormGeometry::ClientWidth, FormGeometry::ClientHeight);
    move(FormGeometry::ScreenLeft, FormGeometry::ScreenTop);
    createTimer();
    connectEvents();
    game.StartUp();
    render();
    elements.Picture1[0]->setFocus();
}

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
    game.SetUpProblem(numberText());
    render();
}

void Form1::onCommand2Clicked()
{
    game.ToggleAnswer();
    render();
}

void Form1::onCommand3Clicked()
{
    game.StepNumberUp(numberText());
    render();
}

void Form1::onCommand4Clicked()
{
    game.StepNumberDown(numberText());
    render();
}

void Form1::onPicture1Clicked(int cell)
{
    game.PlaceTile(cell);
    render();
}

void Form1::onPicture2Clicked(int member)
{
    game.SelectTile(member);
    render();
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

void Form1::render() { renderer.render(game.state()); }

} // namespace selvarin
