// The language the window speaks in to screen readers, chosen from the player's desktop.
#pragma once

#include <QString>

class QLocale;

namespace selvarin {

// Installs the translation of the window's accessible names and news (see AccessibleNames) for the first of
// the UI languages of `locale` (QLocale::uiLanguages, the desktop's list for the system locale) that the game
// has one for, in place of the one installed before. Where it has none for the languages set, English is
// spoken; where no language is set at all (the C or POSIX locale), Japanese, the language of the window.
// Returns the language chosen, as a translation's file suffix ("ja", "en"). Call it before the window is made:
// names are made in the language installed at the time.
QString useSpokenLanguage(const QLocale &locale);

} // namespace selvarin
