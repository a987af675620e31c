// What the voices that screen readers speak with make of the window's names and news: espeak-ng, the voice
// Debian's speech-dispatcher speaks with unless told otherwise, in Japanese and English, and Open JTalk, the
// Japanese voice that reads kanji, where it is installed.
#include "FormFixture.h"
#include "SpokenTexts.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace selvarin;

Q_DECLARE_METATYPE(QLocale)

namespace {

constexpr int ProcessTimeoutMilliseconds = 60000;

// What espeak-ng says for a character that its voice has no word for: "Chinese letter", "Japanese letter".
const QRegularExpression UnsayableLetter(QStringLiteral("(tS'aIni:z|dZ'ap@ni:z)"));

// Open JTalk's dictionary and voice, as Debian's open-jtalk-mecab-naist-jdic and hts-voice-nitech-jp-atr503-m001
// (contrib) install them.
const auto OpenJTalkDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");
const auto OpenJTalkVoice = QStringLiteral("/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice");

// Runs `program` once for each of `runs` (its arguments and its standard input), as many at a time as the machine
// has cores; returns what each printed on its standard output.
struct Run {
    QStringList arguments;
    QByteArray input;
};

QList<QByteArray> runEach(const QString &program, const QList<Run> &runs)
{
    QList<QByteArray> outputs(runs.size());
    std::vector<std::unique_ptr<QProcess>> processes(runs.size());
    QEventLoop loop;
    qsizetype started = 0;
    qsizetype finished = 0;
    const std::function<void()> startNext = [&] {
        const qsizetype index = started++;
        auto &process = processes[index] = std::make_unique<QProcess>();
        QObject::connect(process.get(), &QProcess::finished, &loop, [&, index](int exitCode) {
            if (exitCode != 0)
                qFatal("%s failed: %s", qPrintable(program), processes[index]->readAllStandardError().constData());
            outputs[index] = processes[index]->readAllStandardOutput();
            if (++finished == runs.size())
                loop.quit();
            else if (started < runs.size())
                startNext();
        });
        process->start(program, runs[index].arguments);
        process->write(runs[index].input);
        process->closeWriteChannel();
    };
    while (started < std::min<qsizetype>(runs.size(), std::max(1, QThread::idealThreadCount())))
        startNext();
    QTimer::singleShot(ProcessTimeoutMilliseconds * 10, &loop,
                       [&] { qFatal("%s never finished", qPrintable(program)); });
    if (!runs.isEmpty())
        loop.exec();
    return outputs;
}

QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    return runEach(program, {{arguments, input}}).constFirst();
}

// What espeak-ng's `voice` makes of each text, as it prints it with -x: its phoneme mnemonics. All the texts go
// through one espeak-ng, each followed by a paragraph of its own that tells where the next text begins.
QStringList espeakPhonemes(const QString &voice, const QStringList &texts)
{
    const QStringList arguments{QStringLiteral("-v"), voice, QStringLiteral("-x"), QStringLiteral("-q")};
    const QByteArray marker = "Zyxxyz.\n\n";
    const QByteArray markerPhonemes = run(QStringLiteral("espeak-ng"), arguments, marker).trimmed();
    QByteArray input;
    for (const QString &text : texts)
        input += text.toUtf8() + "\n\n" + marker;
    QStringList phonemes;
    QString current;
    for (const QByteArray &line : run(QStringLiteral("espeak-ng"), arguments, input).split('\n')) {
        if (line.trimmed() == markerPhonemes) {
            phonemes << current.trimmed();
            current.clear();
        } else {
            current += QString::fromUtf8(line) + QLatin1Char(' ');
        }
    }
    if (phonemes.size() != texts.size())
        qFatal("espeak-ng gave %lld texts for %lld", qlonglong(phonemes.size()), qlonglong(texts.size()));
    return phonemes;
}

// One word of Open JTalk's text analysis: how it is written, its part of speech and how it is said ("、" for
// nothing said, as for punctuation).
struct JTalkWord {
    QString written;
    QString partOfSpeech;
    QString said;
};

// Open JTalk's analysis of each text (its trace's "Text analysis result"), from its dictionary's readings and
// its own rules for numbers. It analyses the first line of its input alone, so each text takes an Open JTalk of
// its own, which writes its trace to a file: a trace is larger than a pipe holds. The voice is loaded only because
// Open JTalk will not start without one, and speaks fast, since its speech is thrown away.
QList<QList<JTalkWord>> openJTalkWords(const QStringList &texts)
{
    QTemporaryDir traces;
    QList<Run> runs;
    for (qsizetype index = 0; index < texts.size(); ++index)
        runs.append({{QStringLiteral("-x"), OpenJTalkDictionary, QStringLiteral("-m"), OpenJTalkVoice,
                      QStringLiteral("-r"), QStringLiteral("4"), QStringLiteral("-ow"), QStringLiteral("/dev/null"),
                      QStringLiteral("-ot"), traces.filePath(QString::number(index))},
                     texts[index].toUtf8() + '\n'});
    runEach(QStringLiteral("open_jtalk"), runs);
    QList<QList<JTalkWord>> analyses;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        QFile trace(traces.filePath(QString::number(index)));
        if (!trace.open(QIODevice::ReadOnly))
            qFatal("Open JTalk wrote no trace for %s", qPrintable(texts[index]));
        const QString analysis = QString::fromUtf8(trace.readAll())
                                     .section(QStringLiteral("[Text analysis result]\n"), 1)
                                     .section(QStringLiteral("\n\n"), 0, 0);
        QList<JTalkWord> words;
        for (const QString &line : analysis.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char(','));
            words.append({fields.value(0), fields.value(1), fields.value(9)});
        }
        analyses << words;
    }
    return analyses;
}

bool isPunctuationOrBlank(const QString &written)
{
    return std::all_of(written.begin(), written.end(), [](QChar character) {
        return character.isPunct() || character.isSpace() || character.isSymbol();
    });
}

// Where Open JTalk says nothing for a word that is not punctuation or a blank, the word it leaves out.
QStringList wordsLeftOut(const QList<JTalkWord> &words)
{
    QStringList leftOut;
    for (const JTalkWord &word : words)
        if (word.said == QStringLiteral(u"、") && !isPunctuationOrBlank(word.written))
            leftOut << word.written;
    return leftOut;
}

} // namespace

class SpokenNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tilesOfAProblemSoundApart_data();
    void tilesOfAProblemSoundApart();
    void englishIsSaidInWords();
    void japaneseIsSaidInKana();
    void openJTalkSaysEverything();
};

void SpokenNamesTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty(),
             "espeak-ng is missing: scripts/test installs it (Debian package espeak-ng)");
}

void SpokenNamesTest::tilesOfAProblemSoundApart_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("problemNumber");
    for (int problemNumber = 1; problemNumber <= 2; ++problemNumber) {
        QTest::addRow("Japanese, problem %d", problemNumber) << QLocale(QLocale::Japanese) << "ja" << problemNumber;
        QTest::addRow("English, problem %d", problemNumber) << QLocale(QLocale::English) << "en" << problemNumber;
    }
}

// Every kanji is "Chinese letter" to espeak-ng: the selected-tile box's names with each of the nine tiles, which
// differ in their tile alone, sound alike unless the tile is said by a word the voice knows.
void SpokenNamesTest::tilesOfAProblemSoundApart()
{
    QFETCH(QLocale, language);
    QFETCH(QString, voice);
    QFETCH(int, problemNumber);
    FormFixture fixture(language);
    const QStringList names = selectedTileNames(fixture, problemNumber);
    const QStringList phonemes = espeakPhonemes(voice, names);
    for (qsizetype index = 0; index < names.size(); ++index)
        qInfo("%s: %s", qPrintable(names[index]), qPrintable(phonemes[index]));
    QCOMPARE(QSet<QString>(phonemes.begin(), phonemes.end()).size(), names.size());
}

// Under English, each name and piece of news is words that the English voice says: the kanji in the cover's
// description is the only thing it cannot say.
void SpokenNamesTest::englishIsSaidInWords()
{
    FormFixture fixture{QLocale(QLocale::English)};
    const QStringList texts = spokenTexts(fixture);
    const QStringList phonemes = espeakPhonemes(QStringLiteral("en"), texts);
    qInfo("%lld texts", qlonglong(texts.size()));
    for (qsizetype index = 0; index < texts.size(); ++index) {
        const QString &said = phonemes[index];
        QVERIFY2(said.count(UnsayableLetter) <= 1, qPrintable(texts[index] + QStringLiteral(" → ") + said));
        QVERIFY2(texts[index].contains(QRegularExpression(QStringLiteral("[a-zA-Z]{2}"))) && !said.isEmpty(),
                 qPrintable(texts[index] + QStringLiteral(" → ") + said));
    }
}

// espeak-ng's Japanese voice reads kana and digits; a kanji it says as the English words "Chinese letter", and Latin
// letters it spells in English, both marked "(en)" where it switches. Nothing said in Japanese may switch.
void SpokenNamesTest::japaneseIsSaidInKana()
{
    FormFixture fixture{QLocale(QLocale::Japanese)};
    const QStringList texts = spokenTexts(fixture);
    const QStringList phonemes = espeakPhonemes(QStringLiteral("ja"), texts);
    qInfo("%lld texts", qlonglong(texts.size()));
    QStringList switched;
    for (qsizetype index = 0; index < texts.size(); ++index)
        if (phonemes[index].contains(QLatin1String("(en)")) || phonemes[index].isEmpty())
            switched << texts[index] + QStringLiteral(" → ") + phonemes[index];
    QVERIFY2(switched.isEmpty(), qPrintable(switched.join(QLatin1Char('\n'))));
}

// Open JTalk says nothing for a word its dictionary cannot read: nothing the window says in Japanese may be lost so.
void SpokenNamesTest::openJTalkSaysEverything()
{
    if (!QFile::exists(OpenJTalkVoice) || QStandardPaths::findExecutable(QStringLiteral("open_jtalk")).isEmpty())
        QSKIP("needs Open JTalk: the Debian packages open-jtalk, open-jtalk-mecab-naist-jdic and, from contrib, "
              "hts-voice-nitech-jp-atr503-m001");
    FormFixture fixture{QLocale(QLocale::Japanese)};
    const QStringList texts = spokenTexts(fixture);
    qInfo("%lld texts", qlonglong(texts.size()));
    const QList<QList<JTalkWord>> analyses = openJTalkWords(texts);
    for (qsizetype index = 0; index < texts.size(); ++index) {
        QVERIFY2(!analyses[index].isEmpty(), qPrintable(texts[index]));
        const QStringList leftOut = wordsLeftOut(analyses[index]);
        QVERIFY2(leftOut.isEmpty(),
                 qPrintable(texts[index] + QStringLiteral(" leaves out ") + leftOut.join(QLatin1Char(' '))));
    }
}

QTEST_MAIN(SpokenNamesTest)
#include "SpokenNamesTest.moc"
