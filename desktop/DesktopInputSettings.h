// The desktop's settings for pointer and text input, as its settings manager hands them to X clients.
#pragma once

#include <QByteArray>

#include <map>

class QGuiApplication;
class QStyleHints;

namespace selvarin {

// The integer settings of an XSETTINGS property (the bytes of the manager's _XSETTINGS_SETTINGS), by name.
// Strings and colours are passed over; whatever follows a setting that is cut short or of a type the format
// does not know is lost, and a property whose header is not one gives none.
std::map<QByteArray, qint32> xSettingsIntegers(const QByteArray &property);

// Gives `hints` what `settings` (XSETTINGS integers by name) say of the double-click interval, the cursor's
// blink and the distance that starts a drag, as GTK programs on the same desktop take them; a setting that
// is missing or out of range leaves the toolkit's own.
void applyDesktopInputSettings(QStyleHints &hints, const std::map<QByteArray, qint32> &settings);

// On an X display whose desktop runs a settings manager (GNOME's, Xfce's, MATE's, Cinnamon's, or xsettingsd),
// reads its settings once and applies them as above; anywhere else the toolkit's own stay. It asks only the
// X server, which the window's thread waits on in any case.
void followDesktopInputSettings(QGuiApplication &application);

} // namespace selvarin
