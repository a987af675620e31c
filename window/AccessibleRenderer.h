// Telling screen readers the game's state, touching only the names that changed since they were last told.
#pragma once

#include "FormElements.h"
#include "SpokenForm.h"

#include "logic/GameState.h"

#include <optional>

namespace selvarin {

class Announcer;

// Keeps what it last told (the names of SpokenForm and the state they came from) and, on each render, renames only
// the elements whose name differs, and then tells the news through the announcer, behind the renames. The news is
// told also where it is the new name of the element with the keyboard focus (the cell that Orca's click placed a
// tile in): Qt 6.4 sends a name change with the element where Orca 43 expects the new name, and Orca says nothing.
class AccessibleRenderer {
public:
    // Both must outlive the renderer.
    AccessibleRenderer(const FormElements &elements, Announcer &announcer);

    // Call after the window shows `state`.
    void render(const GameState &state);

private:
    // `before` is what was told before, or null to name everything.
    void rename(const SpokenForm &form, const SpokenForm *before);

    const FormElements &elements;
    Announcer &announcer;
    // Unset until the first render, which names everything and tells nothing.
    std::optional<SpokenForm> said;
    std::optional<GameState> told;
};

} // namespace selvarin
