// The window's layout tables and the loops that turn them into one row per element.
#include "FormLayout.h"

#include "ElementNames.h"
#include "FormElements.h"

#include "logic/GameState.h"

#include <array>

namespace selvarin {

namespace {

// Each box is one pixel wider than the 40 px step between cells, so a box's right and bottom edges
// land on the next cell's first column and row. The cell at 24 covers 24 to 64, and the next cell
// starts at 64.
constexpr int BoxSize = 41;
// A store is one pixel wider than the 8 px store step, so neighbouring stores share a column just
// as board cells do.
constexpr int StoreSize = 9;

// Left (for a column) or top (for a row) of the board cells: a step of 40 within a block, so neighbouring
// cells overlap by a pixel, and 48 between blocks, which leaves room for a bar.
constexpr std::array<int, BoardSide> CellPlace = {24, 64, 104, 152, 192, 232, 280, 320, 360};

// The palette row starts below the bottom bar, which covers 400 to 408.
constexpr int PaletteTop = 440;
// The palette slots stand a cell's step apart from the board's left edge; the selected-tile box stands
// apart, under its caption.
constexpr int PaletteLeft = 24;
// A slot that is not the selected box stands at 24 + 40 × member. Member 3 lands at 144.
constexpr int PaletteStep = 40;
// Used only for the member equal to SelectedBoxMember, in place of the step formula.
constexpr int SelectedBoxLeft = 416;

constexpr int StoreTop = 456;
constexpr int StoreStep = 8;
// This is one store step left of set 1's first store at 488, so the blank store and set 1 form one
// even run. Set 2 starts 72 px, or nine steps, after set 1.
constexpr int BlankStoreLeft = 480;
// The first store of glyph set 1 and of set 2.
constexpr std::array<int, 2> GlyphStoreLeft = {488, 560};

// Member 1 of the vertical bars is the leftmost one: members keep their fixed numbers wherever they stand.
constexpr std::array<int, BarCount> VerticalBarLeft = {144, 16, 272, 400};
// The bars fill the 8 px gaps between blocks. Cell row 2 ends at 144 and row 3 starts at 152, so
// the bar at 144 with thickness 9 covers 144 to 152.
constexpr std::array<int, BarCount> HorizontalBarTop = {16, 144, 272, 400};
// The vertical bars run down from the top bar, the horizontal ones across from the left bar.
constexpr int BarThickness = 9;
// Starting at the top bar's top edge, so vertical and horizontal bars meet at the corner.
constexpr int VerticalBarTop = 16;
// 16 + 393 ends the vertical bars at 408, the last pixel of the bottom bar at 400.
constexpr int VerticalBarLength = 393;
// Starting just right of the left bar, which covers 16 to 24.
constexpr int HorizontalBarLeft = 24;
// 24 + 377 ends the horizontal bars at 400, where the rightmost vertical bar begins.
constexpr int HorizontalBarLength = 377;

constexpr QRect CoverPlace = {488, 256, 137, 193};

// The point size shared by most labels and controls in the tables.
constexpr double SmallPoints = 11.25;

// One table entry for a label or control, turned into an ElementLayout by fromRow. The caption is
// a UTF-16 literal, so Japanese text needs no conversion at compile time.
struct Row {
    const char *name;
    ElementKind kind;
    QRect geometry;
    std::optional<QRgb> backColour;
    std::optional<QRgb> foreColour;
    FontStyle font;
    Qt::Alignment alignment;
    const char16_t *caption;
};

// The labels come first: everything made later lies above them.
const Row LabelRows[] = {
    {ElementName::Label1, ElementKind::Label, {416, 50, 113, 33}, {}, {}, {15.75}, Qt::AlignLeft, u"第\u3000\u3000\u3000\u3000問"},
    {ElementName::Label2, ElementKind::Label, {120, 416, 153, 17}, {}, {}, {SmallPoints}, Qt::AlignHCenter, u"使用する漢字"},
    {ElementName::Label3, ElementKind::Label, {416, 144, 233, 49}, qRgb(192, 192, 255), qRgb(192, 0, 0),
     {SmallPoints, true}, Qt::AlignHCenter, u""},
    {ElementName::Label4, ElementKind::Label, {416, 112, 153, 33}, {}, {}, {SmallPoints}, Qt::AlignLeft,
     u"お手つき回数\u3000\u3000\u3000\u3000回"},
    {ElementName::Label5, ElementKind::Label, {376, 416, 97, 25}, {}, {}, {SmallPoints}, Qt::AlignLeft, u"\u3000選択した漢字"},
    // Fourteen ASCII blanks and then twelve ideographic spaces push the rules onto the second line.
    {ElementName::Label6, ElementKind::Label, {8, 544, 649, 65}, qRgb(192, 255, 192), qRgb(128, 128, 255),
     {14.25, true}, Qt::AlignLeft,
     u"\u3000Selvarin\u3000（ＨＰ公開版\u3000全２問）              "
     u"\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
     u"ルール\u3000\u3000９Ｘ９のワクに９個の漢字が縦９列・横９列のおよび太線で囲まれた３Ｘ３の各ブロックに"
     u"重複しないように１文字ずつ入ります。"},
    {ElementName::Label7, ElementKind::Label, {416, 216, 57, 33}, {}, {}, {15.75}, Qt::AlignHCenter, u"時間"},
    {ElementName::Label8, ElementKind::Label, {80, 512, 457, 25}, qRgb(192, 192, 0), qRgb(0, 192, 0), {18},
     Qt::AlignHCenter, u"Quenmaroギャラリー\u3000パズルコーナー"},
    {ElementName::Label9, ElementKind::Label, {416, 8, 233, 25}, qRgb(192, 192, 0), qRgb(255, 0, 0), {14.25, false, true},
     Qt::AlignHCenter, u"Selvarin"},
    {ElementName::Label10, ElementKind::Label, {24, 488, 641, 25}, {}, qRgb(0, 192, 0), {SmallPoints}, Qt::AlignLeft,
     u"Quenmaroギャラリーでは、毎月新しい漢字パズルを公開しています。"},
    {ElementName::Label11, ElementKind::Label, {192, 608, 473, 25}, {}, qRgb(0, 128, 0), {SmallPoints}, Qt::AlignLeft,
     u"https://example.org/selvarin/    メール selvarin@example.org"},
    {ElementName::Label12, ElementKind::Label, {8, 608, 177, 25}, {}, qRgb(255, 128, 0), {SmallPoints}, Qt::AlignHCenter,
     u"ご意見ご感想はこちらまで"},
    {ElementName::Label13, ElementKind::Label, {0, 632, 657, 33}, {}, qRgb(128, 128, 0), {SmallPoints}, Qt::AlignLeft,
     u"このゲームは無料です。MITライセンスで自由に改変・配布できます。\u3000２０２６年１２月作成"},
};

// These are pushed last in buildLayout, so the text boxes and buttons lie above every picture box
// and label.
const Row ControlRows[] = {
    {ElementName::Text1, ElementKind::TextBox, {440, 48, 49, 28}, {}, {}, {14.25}, Qt::AlignHCenter, u"1"},
    {ElementName::Text2, ElementKind::TextBox, {504, 104, 25, 25}, {}, {}, {SmallPoints}, Qt::AlignHCenter, u""},
    {ElementName::Text3, ElementKind::TextBox, {472, 208, 153, 33}, {}, {}, {18, true}, Qt::AlignHCenter, u""},
    {ElementName::Command1, ElementKind::PushButton, {560, 40, 89, 49}, qRgb(128, 128, 0), {}, {SmallPoints},
     Qt::AlignHCenter, u"問題セット"},
    {ElementName::Command2, ElementKind::PushButton, {560, 96, 89, 41}, {}, {}, {SmallPoints}, Qt::AlignHCenter,
     u"解答を見る"},
    {ElementName::Command3, ElementKind::PushButton, {520, 40, 25, 25}, {}, {}, {}, Qt::AlignHCenter, u"▲"},
    {ElementName::Command4, ElementKind::PushButton, {520, 64, 25, 25}, {}, {}, {}, Qt::AlignHCenter, u"▼"},
};

// Copies the row field by field. The result keeps member -1, an empty parent and the default
// StartPicture, so its object name is the bare name.
ElementLayout fromRow(const Row &row)
{
    ElementLayout element;
    element.name = QString::fromLatin1(row.name);
    element.kind = row.kind;
    element.geometry = row.geometry;
    element.backColour = row.backColour;
    element.foreColour = row.foreColour;
    element.font = row.font;
    element.alignment = row.alignment;
    element.caption = QString::fromUtf16(row.caption);
    return element;
}

// Only name, member and geometry are set. Kind stays PictureBox, and colours, font and caption
// keep their defaults unless the caller overrides them.
ElementLayout pictureBox(const char *name, int member, QRect geometry)
{
    ElementLayout element;
    element.name = QString::fromLatin1(name);
    element.member = member;
    element.geometry = geometry;
    return element;
}

QRgb toRgb(KeyColour key) { return qRgb(key.red(), key.green(), key.blue()); }

// Each answer cell is made right after its board cell, inside it.
void appendBoard(std::vector<ElementLayout> &layout)
{
    // Cells are numbered row by row. Cell 40 gives row 4 and column 4, so it is placed at (192,
    // 192).
    for (int cell = 0; cell < CellCount; ++cell) {
        const int row = cell / BoardSide;
        const int column = cell % BoardSide;
        layout.push_back(pictureBox(ElementName::Picture1, cell, {CellPlace[column], CellPlace[row], BoxSize, BoxSize}));
        // At (0, 0) from its parent's inside, the same size as the board cell. The geometry is
        // measured inside the parent, not in the window.
        ElementLayout answer = pictureBox(ElementName::Picture3, cell, {0, 0, BoxSize, BoxSize});
        // The parent is named by object name, so it must match the board cell's name exactly, for
        // example "Picture1_40".
        answer.parent = elementObjectName(QString::fromLatin1(ElementName::Picture1), cell);
        layout.push_back(answer);
    }
}

void appendBars(std::vector<ElementLayout> &layout)
{
    for (int member = 0; member < BarCount; ++member)
        layout.push_back(pictureBox(ElementName::Picture5, member,
                                    {VerticalBarLeft[member], VerticalBarTop, BarThickness, VerticalBarLength}));
    for (int member = 0; member < BarCount; ++member)
        layout.push_back(pictureBox(ElementName::Picture6, member,
                                    {HorizontalBarLeft, HorizontalBarTop[member], HorizontalBarLength, BarThickness}));
}

void appendPalette(std::vector<ElementLayout> &layout)
{
    // Indexed by member below, so the starting palette must hold at least PaletteMemberCount
    // entries.
    const auto palette = GameState::startingPalette();
    for (int member = 0; member < PaletteMemberCount; ++member) {
        // Member 2, if not the selected box, gets left 24 + 80 = 104.
        const int left = member == SelectedBoxMember ? SelectedBoxLeft : PaletteLeft + PaletteStep * member;
        ElementLayout box = pictureBox(ElementName::Picture2, member, {left, PaletteTop, BoxSize, BoxSize});
        box.backColour = toRgb(palette[member].key);
        box.picture.glyph = palette[member].glyph;
        layout.push_back(box);
    }
}

// Nineteen 9 × 9 boxes in one row, each 8 px right of the last: the blank-glyph source, then the two sets.
void appendGlyphStores(std::vector<ElementLayout> &layout)
{
    // Member -1 makes the object name plain "Picture9", with no suffix.
    layout.push_back(pictureBox(ElementName::Picture9, -1, {BlankStoreLeft, StoreTop, StoreSize, StoreSize}));
    for (int set = 1; set <= 2; ++set) {
        const char *name = set == 1 ? ElementName::Picture7 : ElementName::Picture8;
        for (int member = 0; member < SlotCount; ++member) {
            const int left = GlyphStoreLeft[set - 1] + StoreStep * member;
            ElementLayout store = pictureBox(name, member, {left, StoreTop, StoreSize, StoreSize});
            // Each store holds the glyph whose set and index match its place, so set 2 member 0
            // holds Glyph::of(2, 0).
            store.picture.glyph = Glyph::of(set, member);
            layout.push_back(store);
        }
    }
}

// The push order is the creation order, and each later element lies above the earlier ones. So
// labels come first, then the board with its answers, bars, palette, stores, the cover, and
// finally the controls.
std::vector<ElementLayout> buildLayout()
{
    std::vector<ElementLayout> layout;
    for (const Row &row : LabelRows)
        layout.push_back(fromRow(row));
    appendBoard(layout);
    appendBars(layout);
    appendPalette(layout);
    appendGlyphStores(layout);
    // Member -1 gives the single object name "Picture4". It lies above every picture box made
    // before it, but below the controls.
    ElementLayout cover = pictureBox(ElementName::Picture4, -1, CoverPlace);
    cover.picture.isCover = true;
    layout.push_back(cover);
    for (const Row &row : ControlRows)
        layout.push_back(fromRow(row));
    return layout;
}

} // namespace

QString elementObjectName(const QString &name, int member)
{
    // ("Picture1", 40) gives "Picture1_40", while any negative member returns the name unchanged.
    return member < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(member);
}

QString ElementLayout::objectName() const { return elementObjectName(name, member); }

const std::vector<ElementLayout> &formLayout()
{
    // Built on the first call only. Every later call returns the same vector, which lives until
    // the program ends.
    static const std::vector<ElementLayout> layout = buildLayout();
    return layout;
}

// The order is written out by hand and does not follow formLayout. Board cell 0, its answer,
// palette slots 0 to 3 and the controls come first, then the remaining cells, later slots, bars
// and stores.
QStringList focusOrder()
{
    using namespace ElementName;
    const auto name = [](const char *element, int member = -1) {
        return elementObjectName(QString::fromLatin1(element), member);
    };
    QStringList order{name(Picture1, 0), name(Command1)};
    for (int slot = 0; slot <= 3; ++slot)
        order << name(Picture2, slot);
    order << name(Picture3, 0);
    order << name(Command2) << name(Command3) << name(Command4);
    order << name(Text1) << name(Text2) << name(Text3) << name(Picture4);
    // Cells 1 to 80 in turn, each followed at once by its answer cell.
    for (int cell = 1; cell < CellCount; ++cell)
        order << name(Picture1, cell) << name(Picture3, cell);
    // The bound is inclusive, so the selected box is the last palette member in the order.
    for (int slot = 4; slot <= SelectedBoxMember; ++slot)
        order << name(Picture2, slot);
    for (const char *array : {Picture5, Picture6})
        for (int bar = 0; bar < BarCount; ++bar)
            order << name(array, bar);
    for (const char *array : {Picture7, Picture8})
        for (int store = 0; store < SlotCount; ++store)
            order << name(array, store);
    // It has no member, so it takes the bare name, matching how it was made in appendGlyphStores.
    order << name(Picture9);
    return order;
}

QString formCaption() { return QStringLiteral(u"Quenmaroギャラリー\u3000Selvarin"); }

} // namespace selvarin
