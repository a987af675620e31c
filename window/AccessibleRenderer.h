// Telling screen readers the game's state, touching only the names that changed since they were last told.
#pragma once

#include "FormElements.h"
#include "SpokenForm.h"

#include "logic/GameState.h"

namespace selvarin {

class Announcer;

// On each render, given the state last shown, renames only the elements whose name differs (SpokenForm), and then
// tells the news between the two states through the announcer, behind the renames. The news is
// told also where it is the new name of the element with the keyboard focus (the cell that Orca's click placed a
// tile in): Qt 6.4 sends a name change with the element where Orca 43 expects the new name, and Orca says nothing.
class AccessibleRenderer {
public:
    // Both must outlive the renderer.
    AccessibleRenderer(const FormElements &elements, Announcer &announcer);

    // Call after the window shows `now`; `before` is the state shown last, or null at the first render, which
    // names everything and tells nothing.
    void render(const GameState *before, const GameState &now);

private:
    // Renames each element whose name differs from its name in `form`.
    void rename(const SpokenForm &form);

    const FormElements &elements;
    Announcer &announcer;
};

} // namespace selvarin
