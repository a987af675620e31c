// Which clicks repeat the last one: a screen reader that clicks again, because its first click seemed to it to have
// missed, means one placement or one selection, not two.
#pragma once

#include <cstdint>
#include <optional>

namespace selvarin {

// Remembers the last click that took effect, on a tile holder or a button, and when. A later click on the same holder repeats it
// while no other click, key or operation came between and the bound has not passed since the first. Orca's
// flat-review click, when its pointer check fails, reaches a cell up to three times within 1.7 s (two synthesized
// clicks 0.8 s apart and then the cell's press action); the desktop's double-click interval covers none of them.
class ClickRepeats {
public:
    static constexpr std::int64_t BoundMilliseconds = 2000;

    // What a click lands on: a tile holder (with its member number), or one of the buttons whose press a second
    // time means nothing new (member 0): the set-up button and the show-answer button. Orca's retries would show
    // the answer and hide it again, the news of the hiding lost behind the first's; ▲ and ▼ are left out, since a
    // quick second step is a player's wish as often as not.
    enum class Holder { BoardCell, PaletteMember, SetUpButton, ShowAnswerButton };

    // Whether a click on `member` of `holder` at `nowMilliseconds` repeats the click that last took effect. Times
    // are read on one steady clock; only their differences count.
    bool isRepeat(Holder holder, int member, std::int64_t nowMilliseconds) const;
    // A click on `member` of `holder` took effect at `nowMilliseconds`: clicks on it within the bound repeat it.
    void tookEffect(Holder holder, int member, std::int64_t nowMilliseconds);
    // Anything else the player did: no later click repeats an earlier one.
    void forget();

private:
    struct Click {
        Holder holder;
        int member;
        std::int64_t atMilliseconds;
    };
    std::optional<Click> last;
};

} // namespace selvarin
