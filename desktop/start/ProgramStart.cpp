// The command line, the start-up messages and the toolkit's translations.
#include "ProgramStart.h"

#include "ToolkitEnvironment.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace selvarin {

namespace {

// The exit status of a command line the game does not understand, as for other command-line tools.
constexpr int WrongUsageStatus = 2;

// The options that QApplication takes for itself; they pass the game's parser untouched.
struct ToolkitOption {
    const char *name;
    const char *valueName; // empty for an option without value
    const char *description;
};

constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", "name[:options]", "Qt platform plugin to show the window with (xcb, wayland, offscreen)."},
    {"platformpluginpath", "path", "Folder of further platform plugins."},
    {"platformtheme", "theme", "Qt platform theme."},
    {"plugin", "plugin", "Further Qt input plugin to load."},
    {"display", "display", "X display to open instead of $DISPLAY."},
    {"name", "name", "X resource name of the window."},
    {"visual", "id", "X visual to use."},
    {"sync", "", "Runs X requests synchronously, for debugging."},
    {"nograb", "", "Never grabs the mouse or the keyboard."},
    {"dograb", "", "Grabs even under a debugger."},
    {"geometry", "geometry", "Place and size of the window."},
    {"qwindowgeometry", "geometry", "Place and size of the window."},
    {"title", "title", "Caption of the window."},
    {"qwindowtitle", "title", "Caption of the window."},
    {"qwindowicon", "icon", "Icon of the window."},
    {"style", "style", "Qt widget style."},
    {"stylesheet", "file", "Qt style sheet to apply."},
    {"reverse", "", "Lays the window out from right to left."},
    {"session", "session", "Session to restore."},
    {"widgetcount", "", "Prints how many widgets were left at exit."},
    {"testability", "", "Loads Qt's testability plugin."},
    {"qmljsdebugger", "options", "Qt Quick debugger options."},
};

// --help lists the game's own options; --help-all adds the toolkit's.
void describe(QCommandLineParser &parser, bool isShowingToolkitOptions)
{
    parser.setApplicationDescription(
        QStringLiteral("A number-place (sudoku) puzzle played with nine kanji instead of digits.\n"
                       "It opens one window; all its texts are in Japanese."));
    // Qt's own options are single-dash words: -platform xcb.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const ToolkitOption &toolkit : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name), QString::fromLatin1(toolkit.description),
                                  QString::fromLatin1(toolkit.valueName));
        if (!isShowingToolkitOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The usage line names the program as it was called, which the parser takes from a running application;
// a core application needs no display.
QString helpText(bool isShowingToolkitOptions, int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    QCommandLineParser parser;
    describe(parser, isShowingToolkitOptions);
    return parser.helpText()
        + QStringLiteral("\nEnvironment:\n"
                         "  %1=1  Lets Qt hand the window's pixels to the X server through\n"
                         "                     MIT-SHM shared memory, which the game turns off.\n")
              .arg(QLatin1String(KeepX11SharedMemoryVariable));
}

void print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

int wrongUsage(const QString &problem)
{
    const QString name = QCoreApplication::applicationName();
    print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, problem));
    return WrongUsageStatus;
}

constexpr auto DisplayNeeded = "selvarin: a display is needed to show the game's window%1; on a machine without one, "
                               "run it as: xvfb-run selvarin";

// The Debian package that holds a platform plugin that can be missing from a desktop installation.
QString packageOfPlugin(const QString &plugin)
{
    if (plugin.startsWith(QLatin1String("wayland")))
        return QStringLiteral("qt6-wayland");
    return {};
}

QString missingPluginLine(const QString &plugin, const QStringList &toolkitMessages)
{
    const QString other = plugin == QLatin1String("xcb") ? QStringLiteral("wayland") : QStringLiteral("xcb");
    const QString package = packageOfPlugin(plugin);
    if (!package.isEmpty())
        return QStringLiteral("selvarin: Qt's platform plugin \"%1\" is not installed; install %2, or run with "
                              "QT_QPA_PLATFORM=%3")
            .arg(plugin, package, other);
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*[^.\\n])"));
    QString installed;
    for (const QString &message : toolkitMessages) {
        if (const QRegularExpressionMatch match = available.match(message); match.hasMatch())
            installed = QStringLiteral(" (installed here: %1)").arg(match.captured(1));
    }
    return QStringLiteral("selvarin: Qt has no platform plugin \"%1\"%2; run with QT_QPA_PLATFORM=%3")
        .arg(plugin, installed, other);
}

} // namespace

CommandLineAnswer answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    QCoreApplication::setApplicationName(QStringLiteral("selvarin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SELVARIN_VERSION));

    QCommandLineParser parser;
    describe(parser, false);
    if (!parser.parse(arguments))
        return {wrongUsage(parser.errorText())};
    const bool isHelpAll = parser.isSet(QStringLiteral("help-all"));
    if (isHelpAll || parser.isSet(QStringLiteral("help"))) {
        print(stdout, helpText(isHelpAll, argc, argv));
        return {EXIT_SUCCESS};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return {EXIT_SUCCESS};
    }
    if (!parser.positionalArguments().isEmpty())
        return {wrongUsage(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()))};
    return {std::nullopt, parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display")),
            parser.isSet(QStringLiteral("platformtheme"))};
}

// A missing plugin is a matter of installing it; a plugin that was found but failed could not reach its
// display, and the toolkit's first word on it is the reason. The toolkit tries each plugin of its list in turn (a
// Wayland session's "wayland;xcb"), and each says why it failed before the toolkit says that it did: where more than
// one failed, each is named with its reason, since the player may have meant either display.
QString startFailureLine(const QStringList &toolkitMessages)
{
    static const QRegularExpression missing(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression failed(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\".* even though it was found"));
    QString missingPlugin;
    QString firstWord; // the first message since the last plugin that failed
    QStringList failures; // "plugin: reason", for each plugin that was found and failed after saying why
    QString reason;       // the first message of all
    bool hasFoundPluginFailed = false;
    for (const QString &message : toolkitMessages) {
        if (const QRegularExpressionMatch match = missing.match(message); match.hasMatch()) {
            if (missingPlugin.isEmpty())
                missingPlugin = match.captured(1);
            continue;
        }
        if (const QRegularExpressionMatch match = failed.match(message); match.hasMatch()) {
            hasFoundPluginFailed = true;
            if (!firstWord.isEmpty())
                failures << QStringLiteral("%1: %2").arg(match.captured(1), firstWord);
            firstWord.clear();
            continue;
        }
        const QString line = message.section(QLatin1Char('\n'), 0, 0);
        if (firstWord.isEmpty())
            firstWord = line;
        if (reason.isEmpty())
            reason = line;
    }
    if (!missingPlugin.isEmpty() && !hasFoundPluginFailed)
        return missingPluginLine(missingPlugin, toolkitMessages);
    if (failures.size() > 1)
        reason = failures.join(QLatin1String("; "));
    return QString::fromLatin1(DisplayNeeded).arg(reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reason));
}

QTranslator *installToolkitTranslations(QCoreApplication &application, const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>(&application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    application.installTranslator(translator.get());
    return translator.release();
}

} // namespace selvarin
