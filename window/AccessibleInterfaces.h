// How the window and its own kinds of widget present themselves to screen readers.
#pragma once

namespace selvarin {

// Makes the toolkit describe the game window as a window, every picture box as a picture (the board cells and
// palette members with a press action, which clicks them; the decorative boxes out of flat review; none with the
// answer cell inside it), every caption label as static text, and the announcer's notifications as notifications
// with their text as a label in them. openForm calls it before the form is made: with a screen reader present, the
// toolkit keeps the first description it makes of each widget, and the window's widgets are described while it is
// built. Calling it again does nothing.
void installAccessibleInterfaces();

} // namespace selvarin
