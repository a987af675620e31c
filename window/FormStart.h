// The one way into the game's window: what the application must be told before the form exists, then the form.
#pragma once

#include "TimeSource.h"

#include <memory>

namespace selvarin {

class Beeper;
class Form1;

// Makes the game's window, not yet shown, on a running QApplication. Before the form it gives the whole
// application the light face that the form's fixed colours were chosen for, tells the toolkit how the game's
// widgets present themselves to screen readers (the toolkit keeps the first description it makes of each
// widget, and the widgets are described while the form is built), and installs the language they are named in,
// QLocale()'s (the desktop's, unless a QLocale::setDefault says otherwise). `beeper` and `time` must outlive
// the window.
std::unique_ptr<Form1> openForm(Beeper &beeper, const TimeSource &time = TimeSource::steady());

} // namespace selvarin
