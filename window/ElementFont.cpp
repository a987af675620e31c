// The Japanese Gothic fonts of the window's elements.
#include "ElementFont.h"

#include <QStringList>

namespace selvarin {

namespace {

// Face names in order of preference; a system that has none of them gets the toolkit's default face.
QStringList gothicFamilies()
{
    // ＭＳ Ｐゴシック first, where a system has it; then the proportional Gothic faces of Debian's font
    // packages, the IPA one being what scripts/packages.txt and the package's dependency install.
    return {QStringLiteral(u"ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
            QStringLiteral("VL PGothic")};
}

} // namespace

QFont elementFont(const FontStyle &style)
{
    QFont font;
    font.setFamilies(gothicFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.isBold);
    font.setItalic(style.isItalic);
    return font;
}

} // namespace selvarin
