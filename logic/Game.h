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

    // The player's click, or a screen reader's press action: the operation of the element clicked, unless the click
    // repeats the last one (ClickRepeats), in which case it runs nothing. A repeat is a click on the same board cell
    // that was empty before the last click (whether that placed a tile or missed), on the same palette member, or,
    // while an assistive technology reads the window, on the same set-up or show-answer button; a click on a cell
    // that held a tile before is a miss each time, and ▲ and ▼ step on every press. `numberText` is what the number
    // box shows, read by the set-up and the steps.
    void Click(const ClickEvent &click, std::string_view numberText = {});
    // A key, or a click that runs no operation: the clicks after it repeat none before it.
    void NoteOtherInput();

private:
    void startClock();
    void stopClock();
    void miss();
    void reportCompletionIfDone();
    void layOutProblem(int problemNumber);
    void showMessage(Message message, std::string text);
    // Runs the operation of the element that `click` lands on.
    void runClicked(const ClickEvent &click, std::string_view numberText);
    // Whether a click like `click` may be repeated by a screen reader's retry; `wasEmptyCell` tells whether it
    // landed on an empty board cell.
    static bool mayRepeat(const ClickEvent &click, bool wasEmptyCell);

    Effects &effects;
    GameState current;
    ClickRepeats repeats;
};

} // namespace selvarin
