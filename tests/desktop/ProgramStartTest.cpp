// What the game sets up around the toolkit: what it says while starting, Qt's texts in the player's language.
#include "ProgramStart.h"
#include "StartMessages.h"

#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace selvarin;

namespace {

Q_LOGGING_CATEGORY(startCategory, "selvarin.start")

// A message as a message handler received it.
struct Received {
    QtMsgType type;
    QByteArray category;
    QString text;
    bool operator==(const Received &) const = default;
};
QList<Received> received;

void receive(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    received.append({type, context.category, text});
}

std::atomic<int> counted{0};

void count(QtMsgType, const QMessageLogContext &, const QString &) { ++counted; }

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void heldBackMessagesKeepTheirTypeAndCategory();
    void messagesFromOtherThreadsAreNeitherLostNorDoubled();
    void startFailureNamesEachPluginThatFailed_data();
    void startFailureNamesEachPluginThatFailed();
    void toolkitTextsInThePlayersLanguage_data();
    void toolkitTextsInThePlayersLanguage();
};

// What the toolkit says while it starts reaches the handler it would have reached, once the toolkit is known to
// have started, as it was said: a debug line stays a debug line of its category, which the handler may filter.
void ProgramStartTest::heldBackMessagesKeepTheirTypeAndCategory()
{
    received.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(receive);
    {
        StartMessages messages;
        qCDebug(startCategory, "plugin list");
        qCInfo(startCategory, "theme chosen");
        qWarning("font missing");
        qCCritical(startCategory, "no input method");
        QVERIFY(received.isEmpty());
        messages.toolkitStarted();
    }
    qInstallMessageHandler(testHandler);
    const QList<Received> expected = {
        {QtDebugMsg, "selvarin.start", QStringLiteral("plugin list")},
        {QtInfoMsg, "selvarin.start", QStringLiteral("theme chosen")},
        {QtWarningMsg, "default", QStringLiteral("font missing")},
        {QtCriticalMsg, "selvarin.start", QStringLiteral("no input method")},
    };
    QCOMPARE(received, expected);
}

// The toolkit's X thread and others speak while holding ends: each message reaches the earlier handler once, whether
// it came before the end (held, then passed on), during it, or after it.
void ProgramStartTest::messagesFromOtherThreadsAreNeitherLostNorDoubled()
{
    constexpr int Threads = 4;
    constexpr int MessagesEach = 5000;
    counted = 0;
    const QtMessageHandler testHandler = qInstallMessageHandler(count);
    {
        StartMessages messages;
        std::atomic<int> said{0};
        std::vector<std::thread> speakers;
        for (int index = 0; index < Threads; ++index)
            speakers.emplace_back([&said] {
                for (int message = 0; message < MessagesEach; ++message, ++said)
                    qWarning("from another thread");
            });
        // Holding ends while they are still speaking.
        while (said < Threads * MessagesEach / 4)
            std::this_thread::yield();
        messages.toolkitStarted();
        for (std::thread &speaker : speakers)
            speaker.join();
    }
    qInstallMessageHandler(testHandler);
    QCOMPARE(counted.load(), Threads * MessagesEach);
}

void ProgramStartTest::startFailureNamesEachPluginThatFailed_data()
{
    // What Qt 6.4 says, in order, as it tries each plugin of its list and gives up.
    const QString waylandFailed = QStringLiteral("Failed to create wl_display (No such file or directory)");
    const QString waylandGivenUp
        = QStringLiteral("Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");
    const QString waylandMissing = QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"");
    const QString xcbFailed = QStringLiteral("could not connect to display :65000");
    const QString xcbGivenUp
        = QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
    const QString fatal = QStringLiteral("This application failed to start because no Qt platform plugin could be "
                                         "initialized. Reinstalling the application may fix this problem.\n\n"
                                         "Available platform plugins are: offscreen, xcb, wayland.");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("reason"); // in the line's brackets
    QTest::newRow("the X11 plugin alone") << QStringList{xcbFailed, xcbGivenUp, fatal} << xcbFailed;
    QTest::newRow("a Wayland session: both plugins, each with its reason")
        << QStringList{waylandFailed, waylandGivenUp, xcbFailed, xcbGivenUp, fatal}
        << QStringLiteral("wayland: %1; xcb: %2").arg(waylandFailed, xcbFailed);
    QTest::newRow("a Wayland plugin not installed before the X11 one")
        << QStringList{waylandMissing, xcbFailed, xcbGivenUp, fatal} << xcbFailed;
}

// Where the toolkit cannot start, the one line gives the reason of every plugin it tried: on a Wayland session whose
// display is gone, a player who named an X display is told why that failed too.
void ProgramStartTest::startFailureNamesEachPluginThatFailed()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, reason);
    const QString line = startFailureLine(messages);
    const QString expected
        = QStringLiteral("selvarin: a display is needed to show the game's window (%1); ").arg(reason);
    QVERIFY2(line.startsWith(expected),
             qPrintable(line));
}

void ProgramStartTest::toolkitTextsInThePlayersLanguage_data()
{
    // The test runs with LANG=ja_JP.UTF-8, as a Japanese desktop starts the game.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<bool>("isTranslated");
    QTest::newRow("the player's locale") << QLocale() << QStringLiteral(u"元に戻す(&U)") << true;
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QStringLiteral(u"元に戻す(&U)") << true;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral(u"&Rückgängig") << true;
    QTest::newRow("C") << QLocale::c() << QStringLiteral("&Undo") << false;
    QTest::newRow("a language Qt has no texts in") << QLocale(QLocale::Esperanto) << QStringLiteral("&Undo") << false;
}

// The number box's context menu is Qt's; its entries come in the player's language where Qt has them.
void ProgramStartTest::toolkitTextsInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, undo);
    QFETCH(bool, isTranslated);
    QCOMPARE(QLocale::system().name(), QStringLiteral("ja_JP"));
    const std::unique_ptr<QTranslator> translator(installToolkitTranslations(*qApp, locale));
    QCOMPARE(translator != nullptr, isTranslated);
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QCOMPARE(menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0), undo);
}

QTEST_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"
