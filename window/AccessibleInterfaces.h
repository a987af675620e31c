// How the window and its own kinds of widget present themselves to screen readers.
#pragma once

namespace selvarin {

// Makes the toolkit describe the game window as a window, every picture box as a picture and every
// caption label as static text read from its caption. Needed once before a screen reader looks at the
// window; calling it again does nothing.
void installAccessibleInterfaces();

} // namespace selvarin
