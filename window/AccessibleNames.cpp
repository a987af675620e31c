// The names and news a screen reader is told, put together from what the window shows.
#include "AccessibleNames.h"

#include "ElementNames.h"

#include "assets/PictureNames.h"
#include "logic/GameState.h"

#include <QStringList>

#include <array>

namespace selvarin {

namespace {

// A text to translate, with what a translator needs to know of it.
struct Text {
    // The English text, which is also the key a translation is looked up by.
    const char *source;
    // Passed to tr as its disambiguation, so two equal sources such as "Line" with different
    // comments could take different translations.
    const char *comment;
};

// Each tile's own name, per glyph set and palette slot: what a voice says for it, in place of the kanji that
// Debian's default voice says as "Chinese letter" in every language. The tiles spell two sayings; a translation
// gives each kanji the reading it has in the saying (in Japanese, its kundoku in kana), or a word for it where that
// reading is the sound of a number, so that the nine of a problem sound apart.
constexpr std::array<std::array<Text, PictureNames::GlyphsPerSet>, PictureNames::GlyphSetCount> TileNames = {{
    {{
        QT_TRANSLATE_NOOP3("AccessibleNames", "learn", "the tile 學, 1st of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "and", "the tile 而, in both sayings"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "time", "the tile 時, 3rd of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "practise", "the tile 習, 4th of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "it", "the tile 之, 5th of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "not", "the tile 不, 6th of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "also", "the tile 亦, 7th of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "delight", "the tile 説, 8th of 學而時習之不亦説乎"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "question", "the tile 乎, 9th of 學而時習之不亦説乎"),
    }},
    {{
        QT_TRANSLATE_NOOP3("AccessibleNames", "warm", "the tile 温, 1st of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "old", "the tile 故, 2nd of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "and", "the tile 而, in both sayings"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "know", "the tile 知, 4th of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "new", "the tile 新, 5th of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "may", "the tile 可, 6th of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "by", "the tile 以, 7th of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "become", "the tile 爲, 8th of 温故而知新可以爲師"),
        QT_TRANSLATE_NOOP3("AccessibleNames", "teacher", "the tile 師, 9th of 温故而知新可以爲師"),
    }},
}};

// The names of the elements that keep theirs, by fixed name. The labels' are what their Japanese captions
// say; the Japanese translation is the caption itself, with the blanks that only lay it out left out.
struct FixedName {
    // Matched against an element name, the part of a widget's object name before any underscore.
    const char *element;
    Text text;
};

// Searched in order by fixedElement, which returns the first match; an element without an entry
// gets an empty name.
constexpr FixedName FixedNames[] = {
    {ElementName::Label1, QT_TRANSLATE_NOOP3("AccessibleNames", "Problem", "the label around the problem number box")},
    {ElementName::Label2, QT_TRANSLATE_NOOP3("AccessibleNames", "Tiles to use", "the label over the palette")},
    {ElementName::Label4, QT_TRANSLATE_NOOP3("AccessibleNames", "Misses", "the label around the miss box")},
    {ElementName::Label5,
     QT_TRANSLATE_NOOP3("AccessibleNames", "Selected tile", "the label beside the selected-tile box")},
    {ElementName::Label6,
     QT_TRANSLATE_NOOP3("AccessibleNames",
                        "Selvarin, web edition with 2 problems. Rules: each of the nine kanji goes once into every "
                        "row and every column of the 9 by 9 grid, and once into every 3 by 3 block outlined in bold.",
                        "the title and the rules under the board")},
    {ElementName::Label7, QT_TRANSLATE_NOOP3("AccessibleNames", "Time", "the label beside the time box")},
    {ElementName::Label8, QT_TRANSLATE_NOOP3("AccessibleNames", "Quenmaro Gallery puzzle corner", "a banner")},
    {ElementName::Label9, QT_TRANSLATE_NOOP3("AccessibleNames", "Selvarin", "the game's name, over the buttons")},
    {ElementName::Label10,
     QT_TRANSLATE_NOOP3("AccessibleNames", "Quenmaro Gallery publishes a new kanji puzzle every month.", "a notice")},
    {ElementName::Label11,
     QT_TRANSLATE_NOOP3("AccessibleNames", "Web page https://example.org/selvarin/ Mail selvarin@example.org",
                        "the maker's addresses")},
    {ElementName::Label12,
     QT_TRANSLATE_NOOP3("AccessibleNames", "Send your comments and impressions here:", "before the addresses")},
    {ElementName::Label13,
     QT_TRANSLATE_NOOP3("AccessibleNames",
                        "This game is free. The MIT licence lets you change and share it freely. "
                        "Made in December 2026.",
                        "the licence notice at the bottom")},
    {ElementName::Text1, QT_TRANSLATE_NOOP3("AccessibleNames", "Problem number", "the number box")},
    {ElementName::Text2, QT_TRANSLATE_NOOP3("AccessibleNames", "Misses so far", "the miss box, which shows a count")},
    {ElementName::Command1, QT_TRANSLATE_NOOP3("AccessibleNames", "Set up the problem", "the button 問題セット")},
    {ElementName::Command2, QT_TRANSLATE_NOOP3("AccessibleNames", "Show or hide the answer", "the button 解答を見る")},
    {ElementName::Command3, QT_TRANSLATE_NOOP3("AccessibleNames", "Problem number up", "the button ▲")},
    {ElementName::Command4, QT_TRANSLATE_NOOP3("AccessibleNames", "Problem number down", "the button ▼")},
    {ElementName::Picture4, QT_TRANSLATE_NOOP3("AccessibleNames", "Cover picture", "the picture beside the board")},
    {ElementName::Picture5, QT_TRANSLATE_NOOP3("AccessibleNames", "Line", "a bold line of the board, said on Tab")},
    {ElementName::Picture6, QT_TRANSLATE_NOOP3("AccessibleNames", "Line", "a bold line of the board, said on Tab")},
    {ElementName::Picture9, QT_TRANSLATE_NOOP3("AccessibleNames", "Blank", "a small box that keeps the blank glyph")},
};

// What a screen reader tells of an element when asked for more than its name.
constexpr FixedName FixedDescriptions[] = {
    {ElementName::Picture4,
     QT_TRANSLATE_NOOP3("AccessibleNames",
                        "The kanji 學 written with a brush, a red seal, the setting sun, pines and mountains",
                        "what the cover picture beside the board shows")},
};

// What a row, column or block still needs (%2, the tiles), all it needs but the tiles it holds (%2), that it is full,
// and that it is empty, with %1 its number; by Group.
struct GroupTexts {
    // Filled by tiles.join, the list of the tiles the group still misses.
    Text needs;
    // Filled by held.join instead, once more than five tiles are missing and the held list is the
    // shorter one.
    Text needsAllBut;
    Text full;
    Text empty;
};

// Indexed by static_cast<int>(Group), so its entries must stay in Group's order: rows, then
// columns, then blocks.
constexpr GroupTexts GroupAnswers[] = {
    {QT_TRANSLATE_NOOP3("AccessibleNames", "Row %1 needs %2", "the tiles that a row still misses, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Row %1 needs all but %2", "the tiles that a row holds, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Row %1 full", "a row misses no tile"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Row %1 empty", "a row misses all nine tiles")},
    {QT_TRANSLATE_NOOP3("AccessibleNames", "Column %1 needs %2", "the tiles that a column still misses, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Column %1 needs all but %2", "the tiles that a column holds, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Column %1 full", "a column misses no tile"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Column %1 empty", "a column misses all nine tiles")},
    {QT_TRANSLATE_NOOP3("AccessibleNames", "Block %1 needs %2", "the tiles that a 3 by 3 block misses, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Block %1 needs all but %2", "the tiles that a 3 by 3 block holds, as a list"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Block %1 full", "a 3 by 3 block misses no tile"),
     QT_TRANSLATE_NOOP3("AccessibleNames", "Block %1 empty", "a 3 by 3 block misses all nine tiles")},
};

// AccessibleNames::tr looks the text up under the class's context with the same source and comment
// the NOOP3 macro marked, so this finds each table entry's translation.
QString translated(const Text &text) { return AccessibleNames::tr(text.source, text.comment); }

// The name of what a cell shows, in falling order: its tile's name when the glyph has a picture,
// "empty" when only the empty key is set, otherwise "not set up".
QString shownTile(const Tile &tile)
{
    if (PictureNames::hasPicture(tile.glyph))
        return AccessibleNames::tile(tile.glyph);
    if (tile.key == Colours::EmptyKey)
        return AccessibleNames::tr("empty", "a board cell");
    return AccessibleNames::tr("not set up", "a board cell before the first set-up");
}

// Rows and columns are counted from 1; with a BoardSide of 9, cell 10 is row 2.
int rowOf(int cell) { return cell / BoardSide + 1; }
// With a BoardSide of 9, cell 10 is column 2, and cell 8 is row 1, column 9.
int columnOf(int cell) { return cell % BoardSide + 1; }

// "1 hour, 5 minutes and 3 seconds", leaving out the hours and minutes while they are 0.
QString duration(int seconds)
{
    // For example, 3903 seconds gives 1 hour, 5 minutes and 3 seconds; 65 gives 1 minute and 5
    // seconds; 3600 gives 1 hour, 0 minutes and 0 seconds.
    QStringList parts;
    if (const int hours = seconds / 3600; hours != 0)
        parts << AccessibleNames::tr("%n hour(s)", "", hours);
    // Minutes are kept at 0 once hours are present, so that the three-part form below always has
    // its middle part.
    if (const int minutes = seconds / 60 % 60; minutes != 0 || !parts.isEmpty())
        parts << AccessibleNames::tr("%n minute(s)", "", minutes);
    // Seconds are always present, so the list has one to three parts.
    parts << AccessibleNames::tr("%n second(s)", "", seconds % 60);
    // The joining texts are translated as wholes, so a language can order the parts or replace
    // "and" as it needs.
    switch (parts.size()) {
    case 1:
        return parts[0];
    case 2:
        return AccessibleNames::tr("%1 and %2", "two parts of a time").arg(parts[0], parts[1]);
    default:
        return AccessibleNames::tr("%1, %2 and %3", "hours, minutes and seconds").arg(parts[0], parts[1], parts[2]);
    }
}

// What the message line says, as a sentence; empty where it shows nothing.
QString messageOf(const GameState &state)
{
    // Each Message value maps to a full sentence; joined later adds the sentence end if a
    // translation leaves it off.
    switch (state.message) {
    case Message::None:
        return {};
    case Message::MissLimit:
        return AccessibleNames::tr("Up to ten misses are allowed.", "the message at a set-up");
    case Message::TooManyMisses:
        return AccessibleNames::tr("Ten misses: the game is over. Set up a problem to start again.",
                                   "the message at the tenth miss");
    case Message::Solved:
        return AccessibleNames::tr("Solved. Your time was %1.", "the message at the completion, with its time")
            .arg(duration(state.ElapsedSeconds));
    }
    // Reached only by a value outside the enumerators listed, which says nothing.
    return {};
}

} // namespace

QString AccessibleNames::window() { return tr("Quenmaro Gallery: Selvarin", "the game's window"); }

// `member` means a palette slot for the glyph stores and a cell index for the answer cells, and
// nothing for the other elements.
QString AccessibleNames::fixedElement(const QString &name, int member)
{
    // Picture7 keeps the kanji of glyph set 1 and Picture8 those of set 2.
    if (name == QLatin1String(ElementName::Picture7) || name == QLatin1String(ElementName::Picture8))
        return glyphStore(Glyph::of(name == QLatin1String(ElementName::Picture7) ? 1 : 2, member));
    if (name == QLatin1String(ElementName::Picture3))
        return tr("Answer for row %1 column %2", "an answer cell, reached by Tab while the answer is shown")
            .arg(rowOf(member))
            .arg(columnOf(member));
    for (const FixedName &fixed : FixedNames)
        if (name == QLatin1String(fixed.element))
            return translated(fixed.text);
    // Elements with no fixed name return empty, so the caller can name them from what they show.
    return {};
}

QString AccessibleNames::fixedDescription(const QString &name)
{
    for (const FixedName &fixed : FixedDescriptions)
        if (name == QLatin1String(fixed.element))
            return translated(fixed.text);
    return {};
}

// Glyph sets count from 1 and slots from 0, so `glyph` must have a set from 1 to GlyphSetCount and
// an index below GlyphsPerSet.
QString AccessibleNames::tile(Glyph glyph) { return translated(TileNames[glyph.set - 1][glyph.index]); }

QString AccessibleNames::boardCell(int cell, const Tile &tile)
{
    // arg fills the lowest-numbered marker first: the row goes into %1, the column into %2 and the
    // tile into %3, so the name reads tile, row, column, as in "learn 2 3".
    return tr("%3 %1 %2", "a board cell: its tile (or empty), then its row and column")
        .arg(rowOf(cell))
        .arg(columnOf(cell))
        .arg(shownTile(tile));
}

QString AccessibleNames::shownAnswer(int cell, const Tile &tile)
{
    // A cell whose answer has no picture is named as an ordinary board cell.
    if (!PictureNames::hasPicture(tile.glyph))
        return boardCell(cell, tile);
    return tr("answer %3 %1 %2", "an empty board cell while the answer is shown over it: the answer, row, column")
        .arg(rowOf(cell))
        .arg(columnOf(cell))
        .arg(AccessibleNames::tile(tile.glyph));
}

QString AccessibleNames::paletteMember(int member, const Tile &tile)
{
    // Every member but the selected-tile box is a palette slot, numbered from 1 after its tile's
    // name.
    if (member != SelectedBoxMember)
        return tr("%2, tile %1", "a palette slot: its tile, then its number from 1")
            .arg(member + 1)
            .arg(shownTile(tile));
    // Before any selection the selected box holds a glyph with no picture.
    if (!PictureNames::hasPicture(tile.glyph))
        return tr("nothing selected", "the selected-tile box before the first selection");
    return tr("%1 selected", "the selected-tile box").arg(AccessibleNames::tile(tile.glyph));
}

QString AccessibleNames::glyphStore(Glyph glyph)
{
    return tr("Store %1-%2", "a small box that keeps a kanji: the problem and the tile's number from 1, said on Tab")
        .arg(glyph.set)
        .arg(glyph.index + 1);
}

QString AccessibleNames::timeBox(std::int16_t elapsedSeconds)
{
    // A negative count marks a clock that has not started.
    return elapsedSeconds < 0 ? tr("Elapsed time (not started)", "the time box before the first set-up")
                              : tr("Elapsed time (hours:minutes:seconds)", "the time box");
}

QString AccessibleNames::messageLine(const GameState &state)
{
    const QString message = messageOf(state);
    // The line is named even while empty, so it never has an empty name.
    if (message.isEmpty())
        return tr("Message", "the empty message line");
    return tr("Message: %1", "the message line with its message").arg(message);
}

QString AccessibleNames::miss(int count) { return tr("Miss %1", "a miss, with the count it makes").arg(count); }

QString AccessibleNames::message(const GameState &state) { return messageOf(state); }

QString AccessibleNames::numberStepped(const QString &number)
{
    return tr("Problem %1", "what ▲ or ▼ made of the problem number").arg(number);
}

QString AccessibleNames::answerShown(bool isShown)
{
    return isShown ? tr("Answer shown", "the show-answer button laid the answer over the board")
                   : tr("Answer hidden", "the show-answer button took the answer away");
}

// Joins pieces of news into one utterance; for example, "Miss 3", "" and "Answer shown." give
// "Miss 3. Answer shown.", and a list of only empty items gives an empty string.
QString AccessibleNames::joined(const QStringList &news)
{
    // The sentence end is translated, so a language with another full stop gets that one.
    const QString end = tr(".", "what ends a sentence");
    QString told;
    // Taken by value, since each item may have the sentence end added.
    for (QString next : news) {
        if (next.isEmpty())
            continue;
        // An item already ending in the sentence end is left alone, so no sentence gets two.
        if (!next.endsWith(end))
            next += end;
        // The first sentence is used as it is, and each later one is added through the translated
        // two-sentence form.
        told = told.isEmpty() ? next : tr("%1 %2", "two sentences of news told one after the other").arg(told, next);
    }
    return told;
}

QString AccessibleNames::edge() { return tr("Edge", "an arrow key pressed where no box stands that way"); }

QString AccessibleNames::notSetUp() { return tr("No problem set up", "a question about the board before any set-up"); }

// `tiles` are the names of the tiles the group still misses and `held` those it holds; the caller
// makes both for the group of `cell`.
QString AccessibleNames::missing(Group kind, int cell, const QStringList &tiles, const QStringList &held)
{
    // Groups are said from 1, as rows and columns are.
    const int group = groupOf(kind, cell) + 1;
    const GroupTexts &texts = GroupAnswers[static_cast<int>(kind)];
    // Nothing missing means the group is full; this check comes first, so an empty list never
    // reaches the joins below.
    if (tiles.isEmpty())
        return translated(texts.full).arg(group);
    // Missing every one of SlotCount tiles means the group is empty, so no list of nine is read
    // out.
    if (tiles.size() == SlotCount)
        return translated(texts.empty).arg(group);
    // A comma would add a pause after each tile: a list of five would take longer than three seconds to say. Past
    // five the tiles held are the shorter list, and said instead.
    constexpr int MostTilesNamed = 5;
    // A translated separator, so a language that needs something other than a blank can set it.
    const QString between = tr(" ", "between the tiles of a list");
    // For example, with six missing and three held, the three held tiles are read as "all but".
    if (tiles.size() > MostTilesNamed)
        return translated(texts.needsAllBut).arg(group).arg(held.join(between));
    return translated(texts.needs).arg(group).arg(tiles.join(between));
}

QString AccessibleNames::tilesLeft(Glyph selected, int left, int emptyCells)
{
    // Without a selected tile, only the empty cells are counted.
    if (!PictureNames::hasPicture(selected))
        return tr("nothing selected, %1 empty", "how many cells are empty, with no tile selected").arg(emptyCells);
    // Markers are filled in number order: the count into %1, the tile's name into %2 and the empty
    // cells into %3, as in "4 learn left, 20 empty".
    return tr("%1 %2 left, %3 empty", "how many of the selected tile are still to place, its name, the empty cells")
        .arg(left)
        .arg(tile(selected))
        .arg(emptyCells);
}

QString AccessibleNames::place(int cell)
{
    // Says the position alone, without the cell's contents, in the same row and column numbers as
    // boardCell.
    return tr("Row %1 column %2", "where the focused cell is, asked for").arg(rowOf(cell)).arg(columnOf(cell));
}

QString AccessibleNames::noOtherEmptyCell() { return tr("No other empty cell", "a jump to the next empty cell"); }

} // namespace selvarin
