// The spoken names and the news, built from the game's state.
#include "SpokenForm.h"

#include "AccessibleNames.h"

#include "logic/GameState.h"

namespace selvarin {

SpokenForm SpokenForm::of(const GameState &state)
{
    SpokenForm form;
    // A filled cell holds its answer's tile already, so only the empty cells change their names with the answer:
    // the fewer renames, the sooner a screen reader comes to the news of the answer shown or hidden.
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool isAnswerOver = state.isAnswerShown && state.board[cell].key == Colours::EmptyKey;
        form.boardCells[cell] = isAnswerOver ? AccessibleNames::shownAnswer(cell, state.answer[cell])
                                             : AccessibleNames::boardCell(cell, state.board[cell]);
    }
    for (int member = 0; member < PaletteMemberCount; ++member)
        form.palette[member] = AccessibleNames::paletteMember(member, state.palette[member]);
    form.timeBox = AccessibleNames::timeBox(state.ElapsedSeconds);
    form.messageLine = AccessibleNames::messageLine(state);
    return form;
}

QStringList newsBetween(const GameState &shown, const GameState &now)
{
    QStringList news;
    if (now.placements != shown.placements)
        news << AccessibleNames::boardCell(now.lastPlacedCell, now.board[now.lastPlacedCell]);
    if (now.selections != shown.selections)
        news << AccessibleNames::paletteMember(SelectedBoxMember, now.palette[SelectedBoxMember]);
    if (now.answerToggles != shown.answerToggles)
        news << AccessibleNames::answerShown(now.isAnswerShown);
    if (now.MissCount > shown.MissCount)
        news << AccessibleNames::miss(now.MissCount);
    if (now.messageLine.writes != shown.messageLine.writes)
        news << AccessibleNames::message(now);
    if (now.numberBox.writes != shown.numberBox.writes)
        news << AccessibleNames::numberStepped(QString::fromStdString(now.numberBox.text));
    news.removeAll(QString());
    return news;
}

} // namespace selvarin
