// What the game sets up around the toolkit: what it says while starting, Qt's texts in the player's language.
#include "ProgramStart.h"
#include "StartMessages.h"

#include <QLineEdit>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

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

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void heldBackMessagesKeepTheirTypeAndCategory();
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
