// A shown game window with a counting beeper, and the real mouse, keyboard and clock events tests send it.
#pragma once

#include "Beeper.h"
#include "Form1.h"
#include "FormLayout.h"
#include "ManualTimeSource.h"

#include <QLocale>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class QTimer;

namespace selvarin {

class PictureBox;

class RecordingBeeper : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// Opens a fresh window per test. The clock's real timeouts are held back and its time moves only when a
// test says, so that times are exact however long a test runs; tick() lets one timeout through, exactly
// as the timer would deliver it. The window speaks to screen readers in Japanese, as under a Japanese desktop or
// none, unless a test gives it another language; whatever the language of the desktop the tests run on.
class FormFixture : public QObject {
    Q_OBJECT

public:
    // `spokenLanguage` becomes the default locale, whose UI languages the window speaks in.
    explicit FormFixture(const QLocale &spokenLanguage = QLocale(QLocale::Japanese));
    ~FormFixture() override;

    Form1 &form() { return *window; }
    const GameState &state() const { return window->state(); }
    int beeps() const { return beeper.beeps; }
    QTimer &timer1();

    // The element with the given name (and member number, for a control-array member).
    QWidget *element(const QString &name, int member = -1);
    template <typename Widget>
    Widget *element(const QString &name, int member = -1)
    {
        return qobject_cast<Widget *>(element(name, member));
    }

    // A click of the left button through the window at `point` of the element (default: its centre). The
    // window decides who gets it, as for a player's click: whatever lies on top there.
    void click(QWidget *widget, QPoint point = QPoint());
    void click(const QString &name, int member = -1) { click(element(name, member)); }
    // Presses `button` as `how` says: "click" (the mouse), "space" (the space bar, with the focus on it) or "press"
    // (a screen reader's press action, waited for).
    void pressButton(QWidget *button, const QString &how);
    // Press over one element and release over another.
    void pressAndRelease(QWidget *pressed, QWidget *released);
    // Lets `milliseconds` pass (by default one period) and then one timeout of `Timer1` through, if it
    // runs; returns whether it did.
    bool tick(int milliseconds = Game::ClockPeriodMilliseconds);
    // Lets `milliseconds` pass on the window's clock, with no timeout: a click after it is no retry of one before.
    void wait(int milliseconds) { time.advance(milliseconds); }
    // Clears the text box and types `text` into it with the keyboard.
    void type(const QString &boxName, const QString &text);

    // Set-up of problem `number` through the number box and `Command1`.
    void setUp(int number);
    // Selects palette slot `slot` and clicks board cell `cell`.
    void place(int slot, int cell);

    // The event a table row names, sent as the player or the clock would, on problem 1 played at its first
    // empty cell: "tick"; "setUp", "answer", "up" and "down" (Command1 to Command4); "place" (a click on
    // that cell), "miss" (a click on cell 0, which holds a given tile); "selectSame" (the palette slot of
    // that cell's solution), "selectOther" (the slot after it); "bar" (a click on Picture5_0).
    // Returns whether the event went out: not for a tick while the clock stands, nor for an unknown name.
    bool perform(const QString &event);

    // The part of a grab of the whole window that shows the inside of `box`.
    QImage grabInside(PictureBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RecordingBeeper beeper;
    ManualTimeSource time;
    std::unique_ptr<Form1> window;
    bool isTickLetThrough = false;
};

} // namespace selvarin
