// The window's light face on any desktop: its fixed text colours were chosen for a light background.
#pragma once

class QPalette;

namespace selvarin {

// Whether `palette` is a dark one: light text on a darker window.
bool isDark(const QPalette &palette);

// Qt's own light palette, the one it paints with where no desktop supplies colours.
QPalette standardLightPalette();

// Gives the application Qt's standard light face whatever the desktop's style and colour scheme, so the
// window's fixed text colours keep the contrast they were chosen for. Call once the application exists.
void useLightFace();

} // namespace selvarin
