// The window's elements as data: what each one is, where it stands and how it looks when the window opens.
#pragma once

#include "logic/Tile.h"

#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace selvarin {

enum class ElementKind { PictureBox, TextBox, PushButton, Label };

// A font of the window's Japanese Gothic face; a point size of 0 means the toolkit's default font.
struct FontStyle {
    double pointSize = 0;
    bool isBold = false;
    bool isItalic = false;

    bool isToolkitDefault() const { return pointSize == 0; }
};

// What a picture box shows at start: a glyph's image, the cover, or nothing (a blank glyph).
struct StartPicture {
    Glyph glyph = Glyph::blank();
    bool isCover = false;
};

// One element of the window.
//
// Naming: `name` is the element's fixed name ("Picture1", "Text3", "Label6"). A member of a
// control array has `member` 0 or above and the object name "<name>_<member>" ("Picture1_40"); any other
// element has `member` -1 and its name as object name. Tests find every element by that object name.
struct ElementLayout {
    QString name;
    int member = -1;
    ElementKind kind = ElementKind::PictureBox;
    // In pixels, from the top-left of the window's client area; for an element with a `parent`, from the
    // top-left of the parent's inside (inside its frame).
    QRect geometry;
    // Object name of the picture box this one lies in, or empty for an element of the window itself.
    QString parent;
    // Unset means the toolkit's default colour.
    std::optional<QRgb> backColour;
    std::optional<QRgb> foreColour;
    FontStyle font;
    Qt::Alignment alignment = Qt::AlignLeft;
    // A label's or a button's caption, a text box's text at start.
    QString caption;
    StartPicture picture;

    QString objectName() const;
};

// "<name>_<member>" for a control-array member, `name` for any other element.
QString elementObjectName(const QString &name, int member = -1);

// Every element of the window, in the order they are created.
const std::vector<ElementLayout> &formLayout();

// Object names of the elements that take the keyboard focus, in the order the Tab key walks them.
QStringList focusOrder();

namespace FormGeometry {
inline constexpr int ClientWidth = 681;
inline constexpr int ClientHeight = 669;
// Where the window's frame opens on the screen.
inline constexpr int ScreenLeft = 83;
inline constexpr int ScreenTop = 93;
} // namespace FormGeometry

// The window's caption; the blank between the two words is an ideographic space.
QString formCaption();

} // namespace selvarin
