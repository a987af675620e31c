// Timing the window: building and painting it, one clock tick and one placement, each with its repaint;
// and counting which widgets a tick repaints.
#include "Beeper.h"
#include "Form1.h"
#include "FormLayout.h"
#include "FormStart.h"
#include "ManualTimeSource.h"

#include "tests/logic/ProblemCells.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace selvarin;

namespace {

class SilentBeeper : public Beeper {
public:
    void beep() override {}
};

// Counts paint events per widget while it is installed on the application.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    // Per widget: how many paint events, and how many pixels they covered.
    QMap<QString, int> painted;
    QMap<QString, qint64> paintedPixels;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const QString name = watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                             : watched->objectName();
        ++painted[name];
        for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
            paintedPixels[name] += qint64(rect.width()) * rect.height();
        return false;
    }
};

// A shown window with problem 1 set up; every test of the window uses the same window.
class OpenGame {
public:
    OpenGame() : form(openForm(beeper, time))
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the game window was never shown");
        setUp();
    }

    void setUp()
    {
        click(element("Command1"));
        flushRepaint();
    }

    // One tick of the clock, delivered as the timer delivers it a period after the last.
    void tick()
    {
        time.advance(Game::ClockPeriodMilliseconds);
        QTimer *timer = form->findChild<QTimer *>(QStringLiteral("Timer1"));
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    }

    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

    QWidget *element(const QString &name, int member = -1)
    {
        return form->findChild<QWidget *>(elementObjectName(name, member));
    }

    int nextEmptyCell() const
    {
        for (int cell = 0; cell < CellCount; ++cell)
            if (form->state().board[cell].key == Colours::EmptyKey)
                return cell;
        return -1;
    }

    static void flushRepaint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    SilentBeeper beeper;
    ManualTimeSource time;
    std::unique_ptr<Form1> form;
};

void buildAndPaintWindow(benchmark::State &state)
{
    SilentBeeper beeper;
    for (auto _ : state) {
        auto form = openForm(beeper);
        form->show();
        form->repaint();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(buildAndPaintWindow)->Unit(benchmark::kMillisecond);

void clockTickWithRepaint(benchmark::State &state)
{
    OpenGame game;
    int ticks = 0;
    int widgetsPainted = 0;
    for (auto _ : state) {
        // The clock stays put at the largest count, but starts over long before that.
        if (++ticks % 30000 == 0) {
            state.PauseTiming();
            game.setUp();
            state.ResumeTiming();
        }
        PaintCounter counter;
        game.tick();
        OpenGame::flushRepaint();
        widgetsPainted = int(counter.painted.size());
    }
    state.counters["widgetsPainted"] = widgetsPainted;
}
BENCHMARK(clockTickWithRepaint)->Unit(benchmark::kMicrosecond);

void placementWithRepaint(benchmark::State &state)
{
    OpenGame game;
    for (auto _ : state) {
        state.PauseTiming();
        int cell = game.nextEmptyCell();
        if (cell < 0) {
            game.setUp();
            cell = game.nextEmptyCell();
        }
        game.click(game.element(QStringLiteral("Picture2"), solutionSlot(cell)));
        OpenGame::flushRepaint();
        state.ResumeTiming();
        game.click(game.element(QStringLiteral("Picture1"), cell));
        OpenGame::flushRepaint();
    }
}
BENCHMARK(placementWithRepaint)->Unit(benchmark::kMicrosecond);

// Which widgets one tick repaints, by name, and how often; printed once before the timings.
void reportTickRepaint()
{
    OpenGame game;
    PaintCounter counter;
    game.tick();
    OpenGame::flushRepaint();
    std::fprintf(stderr, "One clock tick repainted %d widget(s):", int(counter.painted.size()));
    for (auto entry = counter.painted.cbegin(); entry != counter.painted.cend(); ++entry)
        std::fprintf(stderr, " %s (%d event(s), %lld px)", qPrintable(entry.key()), entry.value(),
                     counter.paintedPixels.value(entry.key()));
    std::fprintf(stderr, "\n");
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    reportTickRepaint();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
