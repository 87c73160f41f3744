/*
 * Picks the language code for the interface and loads two translators from it: the program's own
 * table and Qt's qtbase table. translationCode gives the program's code, empty for German.
 * qtTranslationCode turns that empty code into "de", and installTranslation uses it as well, so
 * German loads a table of its own. A table that fails to load has its translator deleted, and
 * nothing is installed.
 */
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace sendrovi::shell {

QString translationCode(app::AppLanguage language, const QLocale& systemLocale) {
    using app::AppLanguage;
    switch (language) {
    case AppLanguage::german:
        return {};
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::french:
        return QStringLiteral("fr");
    case AppLanguage::dutch:
        return QStringLiteral("nl");
    case AppLanguage::system:
        break;
    }
    // The system's first preferred language that we have a table for; German otherwise.
    QStringList preferred = systemLocale.uiLanguages();
    // The locale's own name is tried before its UI languages, tag by tag in that order, matching
    // by prefix. For "fr_CA" the result is "fr" and for "de_AT" it is empty. For "es_ES" no code
    // matches, so the next tag is tried.
    preferred.prepend(systemLocale.name());
    for (const QString& tag : preferred) {
        for (const char* code : {"de", "en", "fr", "nl"}) {
            if (tag.startsWith(QLatin1String(code)))
                return QLatin1String(code) == QLatin1String("de") ? QString()
                                                                  : QString::fromLatin1(code);
        }
    }
    return {};
}

QTranslator* installTranslation(QCoreApplication& application, app::AppLanguage language,
                                const QString& directory, const QLocale& systemLocale) {
    // German's table gives the counts their singular; the other texts are its keys.
    const QString code = qtTranslationCode(language, systemLocale);
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("sendrovi_") + code, directory)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QString qtTranslationCode(app::AppLanguage language, const QLocale& systemLocale) {
    const QString code = translationCode(language, systemLocale);
    return code.isEmpty() ? QStringLiteral("de") : code;
}

QString qtTranslationsDirectory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator* installQtTranslation(QCoreApplication& application, app::AppLanguage language,
                                  const QString& directory, const QLocale& systemLocale) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_") + qtTranslationCode(language, systemLocale),
                          directory)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

// For an application in /X/Contents/MacOS the result is /X/Contents/Resources/translations;
// cleanPath folds away the "..".
QString bundleTranslationsDirectory() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QLatin1String("/../Resources/translations"));
}

} // namespace sendrovi::shell
