/*
 * Picks the Japanese catalogues, loads them into two translators the caller owns and installs
 * those in the application. Catalogues under the working directory win and are used whatever the
 * user's language; only the installed ones depend on it.
 */
#include "app/Translations.h"

#include "app/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool asksForJapanese(const QStringList &uiLanguages)
{
    // The first Japanese or English entry decides and other languages are passed over: "fr",
    // "ja-JP", "en" gives true, "en-US", "ja" gives false. The separator in the prefixes keeps
    // longer codes such as "jav" from matching.
    for (const QString &language : uiLanguages) {
        const QString lower = language.toLower();
        if (lower == QLatin1String("ja") || lower.startsWith(QLatin1String("ja-")) ||
            lower.startsWith(QLatin1String("ja_")))
            return true;
        if (lower == QLatin1String("en") || lower.startsWith(QLatin1String("en-")) ||
            lower.startsWith(QLatin1String("en_")) || lower == QLatin1String("c"))
            return false;
    }
    return false;
}

void loadTranslations(QTranslator &qtTranslator, QTranslator &mainTranslator, const QString &installedFolder)
{
    const bool local =
        isFile(QStringLiteral("translations/main_ja.qm")) || isFile(QStringLiteral("translations/qt_ja.qm"));
    // qt_ja only names the catalogues of Qt's modules and fails when one is
    // missing: qtbase_ja alone still gives the standard buttons and dialogs.
    auto loadQt = [&qtTranslator](const QString &folder) {
        if (!qtTranslator.load(QStringLiteral("qt_ja"), folder))
            (void)qtTranslator.load(QStringLiteral("qtbase_ja"), folder);
    };
    if (local) {
        // When only main_ja is present locally, Qt's own texts stay untranslated, since the
        // installed folders are not tried after this branch.
        if (isFile(QStringLiteral("translations/qt_ja.qm")))
            loadQt(QStringLiteral("translations"));
        (void)mainTranslator.load(QStringLiteral("translations/main_ja"));
        return;
    }
    if (!asksForJapanese(QLocale().uiLanguages()))
        return;
    (void)mainTranslator.load(QStringLiteral("main_ja"), installedFolder);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    loadQt(qtFolder);
}

QString installedTranslationsFolder()
{
    // Resolved from the executable's folder, so the working directory does not matter.
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(TARNWICK_TRANSLATIONS_FROM_BINARY));
}

void installTranslations(QTranslator &qtTranslator, QTranslator &mainTranslator)
{
    loadTranslations(qtTranslator, mainTranslator, installedTranslationsFolder());
    QCoreApplication::installTranslator(&qtTranslator);
    // Qt asks the translator installed last first, so the program's catalogue goes before Qt's.
    QCoreApplication::installTranslator(&mainTranslator);
}
