#pragma once

// Loads the string table of the chosen interface language. German is the key language and
// has no table; a key missing from a table shows the German text.

#include "models/AppLanguage.h"

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace sendrovi::shell {

// "en", "fr" or "nl"; empty for German (also when the system language is German or unknown).
QString translationCode(app::AppLanguage language, const QLocale& systemLocale);

// Installs the table from `directory` ("sendrovi_<code>.qm") on the application. Returns the
// installed translator (owned by the application) or null when German or nothing loaded.
QTranslator* installTranslation(QCoreApplication& application, app::AppLanguage language,
                                const QString& directory,
                                const QLocale& systemLocale = QLocale::system());

// Contents/Resources/translations of the running bundle.
QString bundleTranslationsDirectory();

} // namespace sendrovi::shell
