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
    // Set when the command line has been answered (help, version, a mistake): leave with it.
    std::optional<int> exitStatus;
    // -platform or -display was given: it counts as a display, whatever the environment says.
    bool namesDisplay = false;
    // The player chose the toolkit's platform theme on the command line (-platformtheme).
    bool namesPlatformTheme = false;
};

// Answers --help, --version and mistakes without a display; the toolkit's own options are let through for it.
CommandLineAnswer answerCommandLine(int argc, char *argv[]);

// Why the toolkit could not start, in one line, from what it said; with no messages, that no display was named.
QString startFailureLine(const QStringList &toolkitMessages = {});

// Installs Qt's own texts for `locale` where the system has them; returns them, owned by `application`, or null.
QTranslator *installToolkitTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace selvarin
