// Putting the names of the tile holders and glyph stores together from what they show.
#include "AccessibleNames.h"

#include "assets/PictureNames.h"
#include "logic/GameState.h"

#include <QStringList>

namespace selvarin {

namespace {

constexpr QChar IdeographicSpace(0x3000);

QString kanjiOf(Glyph glyph)
{
    const char32_t kanji = PictureNames::kanji(glyph);
    return QString::fromUcs4(&kanji, 1);
}

QString shownTile(const Tile &tile)
{
    if (PictureNames::hasPicture(tile.glyph))
        return kanjiOf(tile.glyph);
    if (tile.key == Colours::EmptyKey)
        return QStringLiteral(u"空き");
    if (tile.key.isUnset())
        return QStringLiteral(u"未設定");
    return QStringLiteral(u"なし");
}

QString cellPlace(int cell) { return QStringLiteral(u"%1行%2列").arg(cell / BoardSide + 1).arg(cell % BoardSide + 1); }

} // namespace

QString boardCellName(int cell, const Tile &tile) { return cellPlace(cell) + IdeographicSpace + shownTile(tile); }

QString answerCellName(int cell, const Tile &tile, bool isShown)
{
    const QString holder = cellPlace(cell) + QStringLiteral(u"の答え");
    if (!isShown || !PictureNames::hasPicture(tile.glyph))
        return holder;
    return holder + IdeographicSpace + kanjiOf(tile.glyph);
}

QString paletteMemberName(int member, const Tile &tile)
{
    const QString holder = member == SelectedBoxMember ? QStringLiteral(u"選択した漢字")
                                                       : QStringLiteral(u"使用する漢字%1").arg(member + 1);
    return holder + IdeographicSpace + shownTile(tile);
}

QString glyphStoreName(Glyph glyph)
{
    return QStringLiteral(u"問題%1の漢字の控え").arg(glyph.set) + IdeographicSpace + kanjiOf(glyph);
}

QString timeBoxName(std::int16_t elapsedSeconds)
{
    return elapsedSeconds < 0 ? QStringLiteral(u"経過時間（開始前）") : QStringLiteral(u"経過時間（時:分:秒）");
}

QString gameNews(const GameState &shown, const GameState &now)
{
    QStringList news;
    if (now.MissCount > shown.MissCount)
        news << QStringLiteral(u"お手つき%1回").arg(now.MissCount);
    if (now.messageLine.writes != shown.messageLine.writes && !now.messageLine.text.empty())
        news << QString::fromStdString(now.messageLine.text);
    return news.join(IdeographicSpace);
}

} // namespace selvarin
