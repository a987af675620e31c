// Choosing and installing the translation of what the window tells screen readers.
#include "SpokenLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace selvarin {

namespace {

// The translations are built into the program (window/CMakeLists.txt): selvarin_<language>.qm.
const auto TranslationFolder = QStringLiteral(":/i18n");
const auto TranslationName = QStringLiteral("selvarin");

// The C and POSIX locales name no language, unless LANGUAGE lists some.
bool isLanguageSet(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && languages.first() != QLatin1String("C");
}

} // namespace

QString useSpokenLanguage(const QLocale &locale)
{
    // The application owns the translation it was given, under this name, until another takes its place.
    const auto name = QStringLiteral("selvarin spoken language");
    delete QCoreApplication::instance()->findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly);
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    const QLocale wanted = isLanguageSet(locale) ? locale : QLocale(QLocale::Japanese);
    // The English texts are the source, but their plural forms ("1 second", "2 seconds") come from a
    // translation too.
    if (!translator->load(wanted, TranslationName, QStringLiteral("_"), TranslationFolder)
        && !translator->load(QLocale(QLocale::English), TranslationName, QStringLiteral("_"), TranslationFolder))
        qFatal("the program has no translation of its spoken texts: the build left out its resources");
    QCoreApplication::installTranslator(translator);
    return QFileInfo(translator->filePath()).completeBaseName().section(QLatin1Char('_'), 1);
}

} // namespace selvarin
