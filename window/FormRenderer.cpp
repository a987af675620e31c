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

void FormRenderer::render(const GameState *before, const GameState &now)
{
    renderTiles(before, now);
    renderAnswers(before, now);
    renderBlockBars(before, now);
    renderTexts(before, now);
}

void FormRenderer::renderTiles(const GameState *before, const GameState &now)
{
    for (int cell = 0; cell < CellCount; ++cell)
        renderTile(*elements.Picture1[cell], now.board[cell], before ? &before->board[cell] : nullptr);
    for (int member = 0; member < PaletteMemberCount; ++member)
        renderTile(*elements.Picture2[member], now.palette[member], before ? &before->palette[member] : nullptr);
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
void FormRenderer::renderAnswers(const GameState *before, const GameState &now)
{
    const bool isShownNew = !before || before->isAnswerShown != now.isAnswerShown;
    for (int cell = 0; cell < CellCount; ++cell) {
        PictureBox &answer = *elements.Picture3[cell];
        const Tile &tile = now.answer[cell];
        if (!before || before->answer[cell] != tile)
            paintTile(answer, tile, pictures);
        if (isShownNew) {
            const Hush::Spell quiet(hush, answer);
            answer.setVisible(now.isAnswerShown);
        }
    }
}

void FormRenderer::renderBlockBars(const GameState *before, const GameState &now)
{
    if (before && before->blockBarColour == now.blockBarColour)
        return;
    for (PictureBox *bar : elements.Picture5)
        bar->setBackColour(colourOf(now.blockBarColour));
    for (PictureBox *bar : elements.Picture6)
        bar->setBackColour(colourOf(now.blockBarColour));
}

// The announcer speaks for the miss box and the time box: what operations write there is kept from screen readers,
// so that a focused time box is not read out on every tick, nor a focused miss box beside the news of the miss.
// What the player types there is still told, and they are read on demand.
void FormRenderer::renderTexts(const GameState *before, const GameState &now)
{
    renderText(*elements.Text1, now.numberBox, before ? &before->numberBox : nullptr);
    renderText(*elements.Text2, now.missBox, before ? &before->missBox : nullptr, &hush);
    renderText(*elements.Text3, now.timeBox, before ? &before->timeBox : nullptr, &hush);
    renderText(*elements.Label3, now.messageLine, before ? &before->messageLine : nullptr);
}

} // namespace selvarin
