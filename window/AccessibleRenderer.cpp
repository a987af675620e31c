// Naming the window's elements after the game's state, and telling its news.
#include "AccessibleRenderer.h"

#include "AccessibleInterfaces.h"
#include "AccessibleNames.h"
#include "Announcer.h"
#include "CaptionLabel.h"
#include "PictureBox.h"

#include <QLineEdit>
#include <QStringList>

namespace selvarin {

namespace {

// The toolkit tells screen readers of a name change even when the name stays the same, which a screen reader may
// read out as news: a name is set only when it differs.
void renameTo(QWidget &widget, const QString &name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

// A focused box's braille line follows its name (the cell that Orca's click placed a tile in).
void renameBox(PictureBox &box, const QString &name)
{
    if (box.accessibleName() == name)
        return;
    box.setAccessibleName(name);
    if (box.hasFocus())
        tellFocusedBoxRenamed(box);
}

} // namespace

AccessibleRenderer::AccessibleRenderer(const FormElements &elements, Announcer &announcer)
    : elements(elements), announcer(announcer)
{
}

void AccessibleRenderer::render(const GameState *before, const GameState &now)
{
    rename(SpokenForm::of(now));
    if (!before)
        return;
    // The news goes out last, behind the name changes that a set-up or the answer brings. Orca 43 drops a
    // notification that reaches its queue behind more than a hundred events, and one that has more than fifty
    // behind it when its turn comes; last, it only has to stay within the first bound.
    announcer.announce(AccessibleNames::joined(newsBetween(*before, now)));
}

// Each element is compared with the name it has, which it got from the last render: the names of the state shown
// before need not be made again.
void AccessibleRenderer::rename(const SpokenForm &form)
{
    for (int cell = 0; cell < CellCount; ++cell)
        renameBox(*elements.Picture1[cell], form.boardCells[cell]);
    for (int member = 0; member < PaletteMemberCount; ++member)
        renameBox(*elements.Picture2[member], form.palette[member]);
    renameTo(*elements.Text3, form.timeBox);
    // The message line is named with its message in the player's language; its caption stays Japanese.
    renameTo(*elements.Label3, form.messageLine);
}

} // namespace selvarin
