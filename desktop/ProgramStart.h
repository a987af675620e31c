// What the game does around the toolkit's start: its command line, the one line when the toolkit cannot
// start, Qt's own texts in the player's language and the window's light face on any desktop.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QLocale;
class QPalette;
class QTranslator;

namespace selvarin {

struct CommandLineAnswer {
    // Set when the command line has been answered (help, version, or a wrong option): leave with it.
    std::optional<int> exitStatus;
    // The toolkit's -platform option was given: it chooses the platform, whatever the environment says.
    bool namesPlatform = false;
};

// Reads the command line before the toolkit starts, so that --help, --version and mistakes are answered
// without a display; the toolkit's own options (-platform, -style, …) are let through for it.
CommandLineAnswer answerCommandLine(int argc, char *argv[]);

// The one line that says why the toolkit could not start, from what it said while trying; with no
// messages, that no display was named at all.
QString startFailureLine(const QStringList &toolkitMessages = {});

// Installs Qt's translation of its own texts (context menus, dialog buttons) for `locale` where the
// system has one; returns it, owned by `application`, or null.
QTranslator *installToolkitTranslations(QCoreApplication &application, const QLocale &locale);

// Qt's own light palette, the one it paints with where no desktop supplies colours.
QPalette standardLightPalette();

// Gives the application Qt's standard light face whatever the desktop's style and colour scheme, so the
// window's fixed text colours keep the contrast they were chosen for.
void useLightFace();

} // namespace selvarin
