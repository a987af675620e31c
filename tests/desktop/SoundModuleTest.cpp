// Damaged installs of the sound: each file that the first sound loads, cut short in turn, is refused before loading.
#include "SoundModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace selvarin;

namespace {

// What a damaged copy keeps: its headers and less than its code, as after a full disk or an interrupted upgrade.
constexpr qint64 CutBytes = 4096;

QStringList warnings;

void keepWarning(QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; }

// The copy's place in the fake installation, and the file it is copied from.
struct InstalledFile {
    QString place;
    QString original;
};

QList<InstalledFile> installation()
{
    const QString libraries = QStringLiteral(SELVARIN_LIBRARY_FOLDER);
    const QStringList common = QDir(libraries + QStringLiteral("/pulseaudio"))
                                   .entryList({QStringLiteral("libpulsecommon-*.so")}, QDir::Files);
    return {
        {QStringLiteral("libselvarin-sound.so"), QStringLiteral(SELVARIN_SOUND_MODULE_PATH)},
        {QStringLiteral("libcanberra.so.0"), libraries + QStringLiteral("/libcanberra.so.0")},
        {QStringLiteral("drivers/libcanberra-pulse.so"),
         QStringLiteral(SELVARIN_CANBERRA_DRIVERS "/libcanberra-pulse.so")},
        {QStringLiteral("libpulse.so.0"), libraries + QStringLiteral("/libpulse.so.0")},
        {common.value(0), libraries + QStringLiteral("/pulseaudio/") + common.value(0)},
    };
}

} // namespace

class SoundModuleTest : public QObject {
    Q_OBJECT

private slots:
    void aFileCutShortIsRefusedWithOneLine_data();
    void aFileCutShortIsRefusedWithOneLine();
};

void SoundModuleTest::aFileCutShortIsRefusedWithOneLine_data()
{
    QTest::addColumn<QString>("cut"); // the place of the copy cut short; empty for none
    QTest::newRow("the sound module") << QStringLiteral("libselvarin-sound.so");
    QTest::newRow("libcanberra, which the module links") << QStringLiteral("libcanberra.so.0");
    QTest::newRow("libcanberra's PulseAudio driver, which it loads itself")
        << QStringLiteral("drivers/libcanberra-pulse.so");
    QTest::newRow("libpulse, which the driver links") << QStringLiteral("libpulse.so.0");
    QTest::newRow("libpulse's own library") << installation().constLast().place;
    // Last: this one loads the module, and the libraries it needs stay loaded.
    QTest::newRow("nothing") << QString();
}

// The copies are found first, as the loader finds them: the module by its path, the libraries through
// LD_LIBRARY_PATH, the driver in libcanberra's driver folder.
void SoundModuleTest::aFileCutShortIsRefusedWithOneLine()
{
    QFETCH(QString, cut);
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("drivers")));
    for (const InstalledFile &file : installation()) {
        QVERIFY2(QFile::copy(file.original, folder.filePath(file.place)), qPrintable(file.original));
        if (file.place == cut)
            QVERIFY(QFile::resize(folder.filePath(file.place), CutBytes));
    }
    qputenv("LD_LIBRARY_PATH", QFile::encodeName(folder.path()));
    warnings.clear();
    const QtMessageHandler testHandler = qInstallMessageHandler(keepWarning);
    SoundModule module({folder.filePath(installation().constFirst().place)},
                       folder.filePath(QStringLiteral("drivers")));
    const SoundMaker maker = module.maker();
    qInstallMessageHandler(testHandler);
    qunsetenv("LD_LIBRARY_PATH");
    if (cut.isEmpty()) {
        QVERIFY(maker);
        QCOMPARE(warnings, QStringList());
        return;
    }
    QVERIFY(!maker);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.constFirst().contains(folder.filePath(cut) + QStringLiteral(" is cut short")),
             qPrintable(warnings.constFirst()));
}

QTEST_GUILESS_MAIN(SoundModuleTest)
#include "SoundModuleTest.moc"
