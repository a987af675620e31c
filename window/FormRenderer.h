// Showing the game's state in the window, touching only what changed since it was last shown.
#pragma once

#include "FormElements.h"

#include "logic/GameState.h"

#include <optional>

namespace selvarin {

class GlyphPictures;
class PictureBox;

// Keeps a copy of the state it last drew and, on each render, updates only the widgets whose part of the
// state differs. A text box is written only when an operation wrote it since (its write count moved), so
// what the player typed there stays until then, and an operation's write replaces it even with the same
// text.
class FormRenderer {
public:
    // Both must outlive the renderer.
    FormRenderer(const FormElements &elements, const GlyphPictures &pictures);

    void render(const GameState &state);

private:
    void renderTiles(const GameState &state);
    void renderTile(PictureBox &box, const Tile &tile, const Tile *last);
    void renderAnswerVisibility(const GameState &state);
    void renderBlockBars(const GameState &state);
    void renderTexts(const GameState &state);

    const FormElements &elements;
    const GlyphPictures &pictures;
    // Unset until the first render, which draws everything.
    std::optional<GameState> drawn;
};

} // namespace selvarin
