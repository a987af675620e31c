// How the window and its own kinds of widget present themselves to screen readers.
#pragma once

namespace selvarin {

class PictureBox;

// Makes the toolkit describe the game window as a window; the board cells, palette members and answer cells as list
// items (those that react to clicks with a press action, which clicks them; an answer cell named as its board cell
// and out of flat review), the decorative picture boxes as pictures out of flat review; every caption label as
// static text; and the announcer's news bar as a status bar of notifications, each with its text as a label in it.
// openForm calls it before the form is made: with a screen reader present, the toolkit keeps the first description
// it makes of each widget, and the window's widgets are described while it is built. Calling it again does nothing.
void installAccessibleInterfaces();

// Tells screen readers that `box`, which has the keyboard focus, was renamed: Orca 43 passes over a list item's name
// change and keeps the old name on its braille display, and shows the focused element afresh when its value changes.
void tellFocusedBoxRenamed(PictureBox &box);

} // namespace selvarin
