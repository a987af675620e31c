// Which clicks repeat the last one: a screen reader that clicks again, because its first click seemed to it to have
// missed, means one placement, one miss or one selection, not two or three.
#pragma once

#include <cstdint>
#include <optional>

namespace selvarin {

// What a click lands on: a tile holder (with its member number) or a button (member 0).
enum class ClickTarget { BoardCell, PaletteMember, SetUpButton, ShowAnswerButton, StepUpButton, StepDownButton };

// A click, or a screen reader's press action, as the window saw it.
struct ClickEvent {
    ClickTarget target;
    // The board cell (row × 9 + column) or the palette member; 0 for a button.
    int member = 0;
    // When, on one steady clock: only differences count.
    std::int64_t atMilliseconds = 0;
    // Whether an assistive technology was reading the window: only then does a button's quick second press repeat
    // the first, since a sighted player's two quick presses on the show-answer button mean show and hide.
    bool isAssistiveTechnologyActive = false;
};

// Remembers the last click that may be repeated and when it, or its last repeat, came. A click on the same target
// repeats it while nothing else came between and less than the bound has passed since the last of them. Orca's
// flat-review click, when its pointer check fails, reaches a cell up to three times: two synthesized clicks 0.8 s
// apart, then the cell's press action 1.6 to 2.0 s after the first; the desktop's double-click interval covers
// none of them.
class ClickRepeats {
public:
    static constexpr std::int64_t BoundMilliseconds = 2000;

    // Whether `click` repeats the click remembered; if it does, the bound runs again from it.
    bool takeRepeat(const ClickEvent &click);
    // Later clicks on the same target within the bound repeat `click`.
    void remember(const ClickEvent &click);
    // Anything else the player did: no later click repeats an earlier one.
    void forget();

private:
    std::optional<ClickEvent> last;
};

} // namespace selvarin
