// The fonts of the window's elements: the game's Japanese Gothic face with the fallbacks Debian ships.
#pragma once

#include "FormLayout.h"

#include <QFont>

namespace selvarin {

// The font for an element with `style`; `style` must not be the toolkit default, which sets no font at all.
QFont elementFont(const FontStyle &style);

} // namespace selvarin
