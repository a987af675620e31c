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

QList<SpokenNews> newsBetween(const GameState &shown, const GameState &now)
{
    QList<SpokenNews> news;
    if (now.placements != shown.placements) {
        const int cell = now.lastPlacedCell;
        news.append({AccessibleNames::boardCell(cell, now.board[cell]), cell, false});
    }
    if (now.selections != shown.selections)
        news.append({AccessibleNames::paletteMember(SelectedBoxMember, now.palette[SelectedBoxMember]), -1, true});
    if (now.answerToggles != shown.answerToggles)
        news.append({AccessibleNames::answerShown(now.isAnswerShown)});
    if (now.MissCount > shown.MissCount)
        news.append({AccessibleNames::miss(now.MissCount)});
    if (now.messageLine.writes != shown.messageLine.writes)
        news.append({AccessibleNames::message(now)});
    if (now.numberBox.writes != shown.numberBox.writes)
        news.append({AccessibleNames::numberStepped(QString::fromStdString(now.numberBox.text))});
    news.removeIf([](const SpokenNews &piece) { return piece.text.isEmpty(); });
    return news;
}

} // namespace selvarin
