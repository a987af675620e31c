// Showing the game's state in the window, touching only what changed since it was last shown.
#pragma once

#include "FormElements.h"

#include "logic/GameState.h"

#include <QString>

#include <optional>

namespace selvarin {

class Announcer;
class GlyphPictures;
class PictureBox;

// Keeps a copy of the state it last drew and, on each render, updates only the widgets whose part of the
// state differs. A text box is written only when an operation wrote it since (its write count moved), so
// what the player typed there stays until then, and an operation's write replaces it even when it writes the
// same text as last time. Only a write of exactly the text the box now shows leaves the box alone.
//
// Screen readers hear of the game's events from the announcer (see AccessibleNames::news), not from the miss
// box and the time box: an operation's write into those is kept from them, so that a focused time box is not
// read out on every tick, nor a focused miss box beside the announcement of the miss. They still read the boxes
// on demand. Every name the renderer gives is said in the player's language (AccessibleNames).
class FormRenderer {
public:
    // All must outlive the renderer.
    FormRenderer(const FormElements &elements, const GlyphPictures &pictures, Announcer &announcer);

    void render(const GameState &state);

private:
    void renderTiles(const GameState &state);
    // `name` gives what a screen reader calls the box, from its member number and its tile.
    using TileName = QString (*)(int member, const Tile &tile);
    void renderTile(PictureBox &box, const Tile &tile, const Tile *last, TileName name);
    void renderAnswers(const GameState &state);
    void renderBlockBars(const GameState &state);
    void renderTexts(const GameState &state);

    const FormElements &elements;
    const GlyphPictures &pictures;
    Announcer &announcer;
    // Unset until the first render, which draws everything.
    std::optional<GameState> drawn;
};

} // namespace selvarin
