// The game's operations: one for each event the window handles, each run to its end.
#pragma once

#include "ClickRepeats.h"
#include "Effects.h"
#include "GameState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace selvarin {

class Game {
public:
    static constexpr int ClockPeriodMilliseconds = 1000;

    // `effects` must outlive the game.
    explicit Game(Effects &effects);

    const GameState &state() const { return current; }

    // Once, when the window exists and before any other event.
    void StartUp();
    // Once a second while the clock runs.
    void ClockTick();
    // `numberText` is what the number box shows at the moment the set-up button is pressed.
    void SetUpProblem(std::string_view numberText);
    // `cell` is row × 9 + column, 0 to 80; any other value is ignored.
    void PlaceTile(int cell);
    // `member` is 0 to 8 for a palette slot, 9 for the selected-tile box; any other value is ignored.
    void SelectTile(int member);
    void ToggleAnswer();
    // `numberText` is what the number box shows at the moment the button is pressed.
    void StepNumberUp(std::string_view numberText);
    void StepNumberDown(std::string_view numberText);

    // The player's click (or a screen reader's press action) on board cell `cell` at `nowMilliseconds`, read on a
    // steady clock: PlaceTile(cell), unless it repeats the click that just placed a tile there (see ClickRepeats),
    // in which case it runs nothing. A click on a cell that held its tile before is a miss each time.
    void ClickBoardCell(int cell, std::int64_t nowMilliseconds);
    // The same for palette member `member`: SelectTile(member), unless it repeats the selection just made.
    void ClickPaletteMember(int member, std::int64_t nowMilliseconds);
    // The same for the set-up button (SetUpProblem) and the show-answer button (ToggleAnswer).
    void ClickSetUp(std::string_view numberText, std::int64_t nowMilliseconds);
    void ClickShowAnswer(std::int64_t nowMilliseconds);
    // A key, or a click that runs no operation: the clicks after it repeat none before it. Every operation but
    // the clock's tick counts as such itself.
    void NoteOtherInput();

private:
    void startClock();
    void stopClock();
    void miss();
    void reportCompletionIfDone();
    void layOutProblem(int problemNumber);
    void showMessage(Message message, std::string text);
    // Runs `operation` for a click on `member` of `holder` at `nowMilliseconds` unless it repeats the last click;
    // returns whether it ran.
    template <typename Operation>
    bool runUnlessRepeat(ClickRepeats::Holder holder, int member, std::int64_t nowMilliseconds, Operation operation);

    Effects &effects;
    GameState current;
    ClickRepeats repeats;
};

} // namespace selvarin
