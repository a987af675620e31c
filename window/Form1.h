// The game's one window: it turns each event into one operation of the game and shows the outcome.
#pragma once

#include "AccessibleRenderer.h"
#include "ArrowNavigation.h"
#include "FormElements.h"
#include "FormRenderer.h"
#include "GameWindow.h"
#include "GlyphPictures.h"
#include "Hush.h"
#include "TickSchedule.h"
#include "TimeSource.h"

#include "logic/Effects.h"
#include "logic/Game.h"

#include <optional>

class QKeyEvent;
class QTimer;

namespace selvarin {

class Announcer;
class Beeper;

// Made with all its elements (under their fixed names, see FormLayout.h), it runs StartUp before it is
// first shown. Every handled event runs exactly one operation and then renders the game's state; no rule
// of the game is decided here. It carries out the game's effects: the clock is `Timer1`, the beep goes to
// the given beeper. The clock's ticks are counted on `time`: each timeout runs ClockTick once for every
// whole period that has passed since the clock was started and not yet been counted. Every click is timed on `time`
// too, so that the game knows a screen reader's retry of a click from a new one; every key and every click elsewhere
// is news to the game that the next click is new. The arrow keys move the focus over the board and the palette
// (ArrowNavigation), and letter keys on a board cell ask about the board (BoardKeys).
class Form1 : public GameWindow, private Effects {
    Q_OBJECT

public:
    // `beeper` and `time` must outlive the window.
    explicit Form1(Beeper &beeper, const TimeSource &time = TimeSource::steady(), QWidget *parent = nullptr);
    ~Form1() override;

    const GameState &state() const { return game.state(); }

private slots:
    // The clock's tick, once a second while it runs.
    void onTimer1Timeout();
    // 「問題セット」: set-up of the problem the number box names.
    void onCommand1Clicked();
    // 「解答を見る」: the answer shown or hidden.
    void onCommand2Clicked();
    // ▲: number up.
    void onCommand3Clicked();
    // ▼: number down.
    void onCommand4Clicked();
    // A board cell, `cell` = row × 9 + column: a tile placed there.
    void onPicture1Clicked(int cell);
    // A palette slot 0–8 or the selected-tile box 9: that tile selected.
    void onPicture2Clicked(int member);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startClock(int periodMilliseconds) override;
    void stopClock() override;
    void beep() override;

    void createTimer();
    void aimTimer1AtNextTick();
    void connectEvents();
    void watchInput();
    // Runs the game's click on `member` of `target` and shows the outcome.
    void click(ClickTarget target, int member = 0);
    // Whether `event`, pressed on `focused`, was an arrow or a question key, now answered.
    bool handleKey(QWidget *focused, const QKeyEvent &event);
    std::string numberText() const;
    void render();

    Beeper &beeper;
    const TimeSource &time;
    GlyphPictures pictures;
    // Keeps from screen readers what the widgets do that is no news, or that the announcer tells.
    Hush hush;
    FormElements elements;
    // The game's clock.
    QTimer *Timer1 = nullptr;
    TickSchedule clockTicks;
    Game game;
    // Tells screen readers the game's news; made after the elements, which it does not belong to.
    Announcer *announcer;
    // The state last shown, which both renderers compare the next with; unset until the first render.
    std::optional<GameState> shown;
    FormRenderer renderer;
    AccessibleRenderer speaker;
    ArrowNavigation arrows;
};

} // namespace selvarin
