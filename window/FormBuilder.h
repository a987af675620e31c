// Making the window's elements from the layout table.
#pragma once

#include "FormElements.h"

class QWidget;

namespace selvarin {

class GlyphPictures;
class Hush;

// Creates every element of the layout table as a child of `form`, with its place, look and starting
// picture, and chains the focus order. The boxes share the pixmaps of `pictures`; it may go before them. The text
// boxes keep their focus's selection from screen readers with `hush`, which must outlive them.
FormElements buildForm(QWidget &form, const GlyphPictures &pictures, Hush &hush);

} // namespace selvarin
