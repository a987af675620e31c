// Rendering the game's state by comparison with what was last drawn.
#include "FormRenderer.h"

#include "AccessibleNames.h"
#include "CaptionLabel.h"
#include "GlyphPictures.h"
#include "PictureBox.h"

#include <QLineEdit>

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
void renderText(Widget &widget, const BoxText &box, const BoxText *last)
{
    if (last && last->writes == box.writes)
        return;
    const QString text = QString::fromStdString(box.text);
    // A placement writes the miss box and the time box again with what they show; left alone they tell a
    // screen reader nothing, where a rewrite would have it read the same count and time out once more.
    if (widget.text() == text)
        return;
    widget.setText(text);
}

} // namespace

FormRenderer::FormRenderer(const FormElements &elements, const GlyphPictures &pictures)
    : elements(elements), pictures(pictures)
{
}

void FormRenderer::render(const GameState &state)
{
    renderTiles(state);
    renderAnswerVisibility(state);
    renderBlockBars(state);
    renderTexts(state);
    drawn = state;
}

void FormRenderer::renderTiles(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    for (int cell = 0; cell < CellCount; ++cell) {
        renderTile(*elements.Picture1[cell], state.board[cell], last ? &last->board[cell] : nullptr, boardCellName);
        renderTile(*elements.Picture3[cell], state.answer[cell], last ? &last->answer[cell] : nullptr,
                   answerCellName);
    }
    for (int member = 0; member < PaletteMemberCount; ++member)
        renderTile(*elements.Picture2[member], state.palette[member], last ? &last->palette[member] : nullptr,
                   paletteMemberName);
}

void FormRenderer::renderTile(PictureBox &box, const Tile &tile, const Tile *last, TileName name)
{
    if (last && *last == tile)
        return;
    box.setBackColour(colourOf(tile.key));
    box.setPicture(pictures.picture(tile.glyph));
    box.setAccessibleName(name(box.member(), tile));
}

void FormRenderer::renderAnswerVisibility(const GameState &state)
{
    if (drawn && drawn->isAnswerShown == state.isAnswerShown)
        return;
    for (PictureBox *answer : elements.Picture3)
        answer->setVisible(state.isAnswerShown);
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

void FormRenderer::renderTexts(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    renderText(*elements.Text1, state.numberBox, last ? &last->numberBox : nullptr);
    renderText(*elements.Text2, state.missBox, last ? &last->missBox : nullptr);
    renderText(*elements.Text3, state.timeBox, last ? &last->timeBox : nullptr);
    renderText(*elements.Label3, state.messageLine, last ? &last->messageLine : nullptr);
}

} // namespace selvarin
