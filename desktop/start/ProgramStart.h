// What the game does around the toolkit's start: its command line, the one line when the toolkit cannot
// start and Qt's own texts in the player's language.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QLocale;
class QTranslator;

namespace selvarin {

struct CommandLineAnswer {
    // Set when the command line has been answered (help, version, or a wrong option): leave with it.
    std::optional<int> exitStatus;
    // One of the toolkit's options that say where to show the window was given (-platform, -display): it
    // counts as a display, whatever the environment says.
    bool namesDisplay = false;
    // The player chose the toolkit's platform theme on the command line (-platformtheme).
    bool namesPlatformTheme = false;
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

} // namespace selvarin
