// Qt's own light face, whatever the desktop's style and colours.
#include "LightFace.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace selvarin {

namespace {

// A style with a dark variant of its own (adwaita-dark) paints buttons and boxes in its own dark colours
// whatever the palette says. Its light sibling, or else Qt's own Fusion, paints them with the palette.
// Fusion itself always paints with the palette, though its standard palette follows the desktop's.
void useLightStyle()
{
    const QStyle *style = QApplication::style();
    if (style->name() == QLatin1String("fusion") || !isDark(style->standardPalette()))
        return;
    QString siblingName = style->name();
    siblingName.remove(QLatin1String("-dark"), Qt::CaseInsensitive);
    std::unique_ptr<QStyle> light(QStyleFactory::create(siblingName));
    if (!light || isDark(light->standardPalette()))
        light.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(light.release());
}

} // namespace

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Qt builds this palette itself where no platform theme gives one; Fusion's standard palette returns the
// theme's instead, so the same colours are built here. A test holds them equal to Qt's.
QPalette standardLightPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette palette(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    // Every colour counts as chosen, so that no style fills in one of its own (Adwaita's link colours).
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setBrush(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    return palette;
}

void useLightFace()
{
    useLightStyle();
    QApplication::setPalette(standardLightPalette());
}

} // namespace selvarin
