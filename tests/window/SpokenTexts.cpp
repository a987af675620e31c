// A game played through while every name the window gives is taken down.
#include "SpokenTexts.h"

#include "FormFixture.h"

#include "logic/ClickRepeats.h"
#include "tests/logic/ProblemCells.h"

#include <QAccessible>
#include <QTest>

#include <functional>

namespace selvarin {

namespace {

QString nameOf(QObject *object) { return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name); }

void takeDown(FormFixture &fixture, QStringList &texts)
{
    texts << nameOf(&fixture.form());
    for (QWidget *widget : fixture.form().findChildren<QWidget *>()) {
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(widget);
        texts << shown->text(QAccessible::Name);
        if (const QString description = shown->text(QAccessible::Description); !description.isEmpty())
            texts << description;
    }
    texts.removeAll(QString());
}

void fillBoard(FormFixture &fixture, int problemNumber)
{
    for (int cell = 0; cell < CellCount; ++cell)
        if (fixture.state().board[cell].key == Colours::EmptyKey)
            fixture.place(solutionSlot(cell, problemNumber), cell);
}

// Every question key on board cell `cell`, and the jumps from there, each answered as news.
void askAbout(FormFixture &fixture, int cell)
{
    for (const Qt::Key key : {Qt::Key_R, Qt::Key_C, Qt::Key_B, Qt::Key_N, Qt::Key_L, Qt::Key_E})
        QTest::keyClick(fixture.element("Picture1", cell), key);
    QTest::keyClick(fixture.element("Picture1", cell), Qt::Key_E, Qt::ShiftModifier);
}

} // namespace

QStringList spokenTexts(FormFixture &fixture)
{
    QStringList texts;
    const std::function<void()> steps[] = {
        [&] { fixture.click("Command2"); },
        [&] { askAbout(fixture, 40); },
        [&] { QTest::keyClick(fixture.element("Picture1", 0), Qt::Key_Up); },
        [&] { fixture.setUp(1); },
        // Row, column and block through the first cell miss some tiles; row 7 all of them.
        [&] { askAbout(fixture, 0); },
        [&] { askAbout(fixture, 60); },
        [&] { fixture.place(solutionSlot(firstEmptyCell()), firstEmptyCell()); },
        [&] { fixture.click("Picture1", 0); },
        [&] { fixture.click("Command2"); },
        [&] {
            // A second click as quick as the first would count as a screen reader's retry of it.
            fixture.wait(ClickRepeats::BoundMilliseconds);
            fixture.click("Command2");
        },
        [&] {
            for (int second = 0; second < 3661; ++second)
                fixture.tick();
            fillBoard(fixture, 1);
        },
        [&] { askAbout(fixture, 80); },
        [&] { fixture.setUp(2); },
        [&] { fixture.click("Command2"); },
        [&] {
            // A second click as quick as the first would count as a screen reader's retry of it.
            fixture.wait(ClickRepeats::BoundMilliseconds);
            fixture.click("Command2");
        },
        [&] {
            for (int miss = 0; miss < 10; ++miss)
                fixture.click("Picture1", 0);
        },
        [&] { fixture.click("Command3"); },
        [&] { fixture.click("Command4"); },
    };
    takeDown(fixture, texts);
    for (const auto &step : steps) {
        step();
        takeDown(fixture, texts);
    }
    texts.removeDuplicates();
    return texts;
}

QStringList selectedTileNames(FormFixture &fixture, int problemNumber)
{
    fixture.setUp(problemNumber);
    QStringList names;
    for (int slot = 0; slot < SlotCount; ++slot) {
        fixture.click("Picture2", slot);
        names << nameOf(fixture.element("Picture2", SelectedBoxMember));
    }
    return names;
}

} // namespace selvarin
