// Rendering the game's state by comparison with what was last drawn.
#include "FormRenderer.h"

#include "AccessibleNames.h"
#include "Announcer.h"
#include "CaptionLabel.h"
#include "GlyphPictures.h"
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

// Whether a box's writes are told to screen readers. The announcer speaks for the miss box and the time box:
// a focused time box would otherwise be read out on every tick, and a focused miss box beside the news of
// the miss. What the player types there is still told, and they are read on demand.
enum class Writes { Told, KeptQuiet };

template <typename Widget>
void renderText(Widget &widget, const BoxText &box, const BoxText *last, Writes writes = Writes::Told)
{
    if (last && last->writes == box.writes)
        return;
    const QString text = QString::fromStdString(box.text);
    // A placement writes the miss box and the time box again with what they show; left alone, they keep the
    // player's cursor and undo history, which a rewrite would reset.
    if (widget.text() == text)
        return;
    std::optional<Announcer::Hush> hush;
    if (writes == Writes::KeptQuiet)
        hush.emplace(widget);
    widget.setText(text);
}

// The toolkit tells screen readers of a name change even when the name stays the same, which a screen reader
// may read out as news: a name is set only when it differs.
void rename(QWidget &widget, const QString &name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void paintTile(PictureBox &box, const Tile &tile, const GlyphPictures &pictures)
{
    box.setBackColour(colourOf(tile.key));
    box.setPicture(pictures.picture(tile.glyph));
}

} // namespace

FormRenderer::FormRenderer(const FormElements &elements, const GlyphPictures &pictures, Announcer &announcer)
    : elements(elements), pictures(pictures), announcer(announcer)
{
}

void FormRenderer::render(const GameState &state)
{
    renderTiles(state);
    renderAnswers(state);
    renderBlockBars(state);
    renderTexts(state);
    // The news goes out last, behind the name changes that a set-up brings. Orca 43 drops a notification
    // that reaches its queue behind more than a hundred events, and one that has more than fifty behind it
    // when its turn comes; last, it only has to stay within the first bound.
    if (drawn)
        announcer.announce(AccessibleNames::news(*drawn, state));
    drawn = state;
}

void FormRenderer::renderTiles(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    for (int cell = 0; cell < CellCount; ++cell)
        renderTile(*elements.Picture1[cell], state.board[cell], last ? &last->board[cell] : nullptr,
                   AccessibleNames::boardCell);
    for (int member = 0; member < PaletteMemberCount; ++member)
        renderTile(*elements.Picture2[member], state.palette[member], last ? &last->palette[member] : nullptr,
                   AccessibleNames::paletteMember);
}

void FormRenderer::renderTile(PictureBox &box, const Tile &tile, const Tile *last, TileName name)
{
    if (last && *last == tile)
        return;
    paintTile(box, tile, pictures);
    rename(box, name(box.member(), tile));
}

// An answer cell's name tells its tile only while it is shown: it is named after it shows and renamed before
// it hides, so that at no moment does a hidden answer cell give the solution away.
//
// The renames of cells that hide are kept from screen readers: a set-up over the shown answer hides all 81,
// and their name changes, with the board cells that the set-up empties, would reach Orca 43 before the news
// in a flood of more than a hundred events, which makes it drop the news. A hidden cell is not read, and
// the bus still tells that it hides; a screen reader that keeps names keeps the answer that was just shown.
void FormRenderer::renderAnswers(const GameState &state)
{
    const bool isShownNew = !drawn || drawn->isAnswerShown != state.isAnswerShown;
    for (int cell = 0; cell < CellCount; ++cell) {
        PictureBox &answer = *elements.Picture3[cell];
        const Tile &tile = state.answer[cell];
        const bool isTileNew = !drawn || drawn->answer[cell] != tile;
        if (isTileNew)
            paintTile(answer, tile, pictures);
        if (isShownNew && state.isAnswerShown)
            answer.setVisible(true);
        if (isTileNew || isShownNew) {
            std::optional<Announcer::Hush> hush;
            if (isShownNew && !state.isAnswerShown)
                hush.emplace(answer);
            rename(answer, AccessibleNames::answerCell(cell, tile, state.isAnswerShown));
        }
        if (isShownNew && !state.isAnswerShown)
            answer.setVisible(false);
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

void FormRenderer::renderTexts(const GameState &state)
{
    const GameState *last = drawn ? &*drawn : nullptr;
    renderText(*elements.Text1, state.numberBox, last ? &last->numberBox : nullptr);
    renderText(*elements.Text2, state.missBox, last ? &last->missBox : nullptr, Writes::KeptQuiet);
    renderText(*elements.Text3, state.timeBox, last ? &last->timeBox : nullptr, Writes::KeptQuiet);
    if (!last || last->ElapsedSeconds != state.ElapsedSeconds)
        rename(*elements.Text3, AccessibleNames::timeBox(state.ElapsedSeconds));
    // The message line is named with its message in the player's language; its caption stays Japanese.
    if (!last || last->messageLine.writes != state.messageLine.writes)
        rename(*elements.Label3, AccessibleNames::messageLine(state));
    renderText(*elements.Label3, state.messageLine, last ? &last->messageLine : nullptr);
}

} // namespace selvarin
