// The whole state of a game: what every tile holder and text box shows, and the running counters.
#pragma once

#include "Counts.h"
#include "Tile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace selvarin {

// A text that operations write into a box the player may also type into. `writes` moves on every
// write, even one of the same text, so the window knows to replace whatever the player typed there.
struct BoxText {
    std::string text;
    std::uint32_t writes = 0;

    // Every operation writes through here, so `writes` moves on even when the text is the same.
    void write(std::string newText)
    {
        text = std::move(newText);
        ++writes;
    }

    constexpr bool operator==(const BoxText &) const = default;
};

// What the message line says, by its meaning rather than its words, for those who tell it in another form
// (a screen reader's news, spoken in the player's language while the line itself stays Japanese).
enum class Message { None, MissLimit, TooManyMisses, Solved };

struct GameState {
    std::array<Tile, CellCount> board{};
    std::array<Tile, CellCount> answer{};
    bool isAnswerShown = true;
    // Members 0 to 8 are the palette slots, member 9 the selected-tile box.
    std::array<Tile, PaletteMemberCount> palette = startingPalette();
    KeyColour blockBarColour = KeyColour::unset();

    std::int16_t SelectedSlot = 0;
    std::int16_t MissCount = 0;
    std::int16_t EmptyCount = 0;
    std::int16_t ElapsedSeconds = 0;
    std::string TimeText;

    // The problem last laid out, 1 or 2; 0 before the first set-up of either.
    int laidOutProblem = 0;
    bool isClockRunning = false;

    // The number box as operations last wrote it; the player's own typing lives in the window.
    BoxText numberBox{"1", 0};
    BoxText missBox;
    BoxText timeBox;
    BoxText messageLine;
    // What messageLine says; written with it.
    Message message = Message::None;

    // Moved by every accepted placement, every selection and every press of the show-answer button, so that the
    // window can tell each of them apart from what other operations change (a set-up also hides the answer), also
    // a selection of the tile already selected, which changes nothing else. The last placement filled
    // lastPlacedCell.
    std::uint32_t placements = 0;
    int lastPlacedCell = -1;
    std::uint32_t selections = 0;
    std::uint32_t answerToggles = 0;

    bool operator==(const GameState &) const = default;

    // How many board cells are empty now. EmptyCount, by contrast, is what the last completion test found.
    int emptyCellCount() const
    {
        return static_cast<int>(std::count_if(board.begin(), board.end(),
                                              [](const Tile &tile) { return tile.key == Colours::EmptyKey; }));
    }

    static constexpr std::array<Tile, PaletteMemberCount> startingPalette()
    {
        std::array<Tile, PaletteMemberCount> palette{};
        for (int slot = 0; slot < SlotCount; ++slot)
            palette[slot] = {Colours::Slot[slot], Glyph::of(1, slot)};
        palette[SelectedBoxMember] = {Colours::SelectedBoxAtStart, Glyph::blank()};
        return palette;
    }
};

} // namespace selvarin
