// Rendering the game's state by comparison with what was last drawn.
#include "FormRenderer.h"

#include "CaptionLabel.h"
#include "GlyphPictures.h"
#include "Hush.h"
#include "PictureBox.h"

#include <QLineEdit>

#include <optional>

namespace selvarin {

namespace {

// An unset key colour leaves the box its own default look, never an RGB value.
std::optional<QColor> colourOf(KeyColour key)
{
    if (key.isUnset())
        return std::nullopt;
    return QColor(key.red(), key.green(), key.blue());
}

template <typename Widget>
void renderText(Widget &widget, const BoxText &box, const BoxText *last, Hush *quietly = nullptr)
{
    if (last && last->writes == box.writes)
        return;
    const QString text = QString::fromStdString(box.text);
    // A placement writes the miss box and the time box again with what they show; left alone, they keep the
    // player's cursor and undo history, which a rewrite would reset.
    if (widget.text() == text)
        return;
    std::optional<Hush::Spell> quiet;
    if (quietly)
        quiet.emplace(*quietly, widget);
    widget.setText(text);
}

void paintTile(PictureBox &box, const Tile &tile, const GlyphPictures &pictures)
{
    box.setBackColour(colourOf(tile.key));
    box.setPicture(pictures.picture(tile.glyph));
}

} // namespace

FormRenderer::FormRenderer(const FormElements &elements, const GlyphPictures &pictures, Hush &hush)
    : elements(elements), pictures(pictures), hush(hush)
{
}

void FormRenderer::render(const GameState &state)
{
    renderTiles(state);
    renderAnswers(state);
    renderBlockBars(state);
    renderTexts(state);
    drawn = state;
}

void FormRenderer::renderTiles(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    for (int cell = 0; cell < CellCount; ++cell)
        renderTile(*elements.Picture1[cell], state.board[cell], last ? &last->board[cell] : nullptr);
    for (int member = 0; member < PaletteMemberCount; ++member)
        renderTile(*elements.Picture2[member], state.palette[member], last ? &last->palette[member] : nullptr);
}

void FormRenderer::renderTile(PictureBox &box, const Tile &tile, const Tile *last)
{
    if (last && *last == tile)
        return;
    paintTile(box, tile, pictures);
}

// The answer cells show and hide without a word to screen readers: to them the board cells stand there alone,
// named after the answer while it is shown (see AccessibleInterfaces.h), and the 81 cells' events would bury the
// news of the answer shown or hidden, and of a set-up that hides it, behind them.
void FormRenderer::renderAnswers(const GameState &state)
{
    const bool isShownNew = !drawn || drawn->isAnswerShown != state.isAnswerShown;
    for (int cell = 0; cell < CellCount; ++cell) {
        PictureBox &answer = *elements.Picture3[cell];
        const Tile &tile = state.answer[cell];
        if (!drawn || drawn->answer[cell] != tile)
            paintTile(answer, tile, pictures);
        if (isShownNew) {
            const Hush::Spell quiet(hush, answer);
            answer.setVisible(state.isAnswerShown);
        }
    }
}

void FormRenderer::renderBlockBars(const GameState &state)
{
    if (drawn && drawn->blockBarColour == state.blockBarColour)
        return;
    for (PictureBox *bar : elements.Picture5)
        bar->setBackColour(colourOf(state.blockBarColour));
    for (PictureBox *bar : elements.Picture6)
        bar->setBackColour(colourOf(state.blockBarColour));
}

// The announcer speaks for the miss box and the time box: what operations write there is kept from screen readers,
// so that a focused time box is not read out on every tick, nor a focused miss box beside the news of the miss.
// What the player types there is still told, and they are read on demand.
void FormRenderer::renderTexts(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    renderText(*elements.Text1, state.numberBox, last ? &last->numberBox : nullptr);
    renderText(*elements.Text2, state.missBox, last ? &last->missBox : nullptr, &hush);
    renderText(*elements.Text3, state.timeBox, last ? &last->timeBox : nullptr, &hush);
    renderText(*elements.Label3, state.messageLine, last ? &last->messageLine : nullptr);
}

} // namespace selvarin
