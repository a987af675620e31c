// Showing the game's state in the window, touching only what changed since it was last shown.
#pragma once

#include "FormElements.h"

#include "logic/GameState.h"

namespace selvarin {

class GlyphPictures;
class Hush;
class PictureBox;

// On each render, given the state last shown, updates only the widgets whose part of the state differs. A text
// box is written only when an operation wrote it since (its write count moved), so what the player typed there
// stays until then, and an operation's write replaces it even when it writes the same text as last time. Only a
// write of exactly the text the box now shows leaves the box alone.
//
// What screen readers are told of the state is AccessibleRenderer's: this renderer only keeps from them, with the
// hush, what the announcer's news speaks for (the writes into the miss box and the time box, the answer cells coming
// and going).
class FormRenderer {
public:
    // All must outlive the renderer.
    FormRenderer(const FormElements &elements, const GlyphPictures &pictures, Hush &hush);

    // Shows `now`; `before` is the state shown last, or null at the first render, which draws everything.
    void render(const GameState *before, const GameState &now);

private:
    void renderTiles(const GameState *before, const GameState &now);
    void renderTile(PictureBox &box, const Tile &tile, const Tile *last);
    void renderAnswers(const GameState *before, const GameState &now);
    void renderBlockBars(const GameState *before, const GameState &now);
    void renderTexts(const GameState *before, const GameState &now);

    const FormElements &elements;
    const GlyphPictures &pictures;
    Hush &hush;
};

} // namespace selvarin
