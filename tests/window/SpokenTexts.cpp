// A game played through while every name the window gives is taken down.
#include "SpokenTexts.h"

#include "FormFixture.h"

#include "tests/logic/ProblemCells.h"

#include <QAccessible>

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

} // namespace

QStringList spokenTexts(FormFixture &fixture)
{
    QStringList texts;
    const std::function<void()> steps[] = {
        [&] { fixture.click("Command2"); },
        [&] { fixture.setUp(1); },
        [&] { fixture.place(solutionSlot(firstEmptyCell()), firstEmptyCell()); },
        [&] { fixture.click("Picture1", 0); },
        [&] { fixture.click("Command2"); },
        [&] { fixture.click("Command2"); },
        [&] {
            for (int second = 0; second < 3661; ++second)
                fixture.tick();
            fillBoard(fixture, 1);
        },
        [&] { fixture.setUp(2); },
        [&] { fixture.click("Command2"); },
        [&] { fixture.click("Command2"); },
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
