#pragma once

// Loads the string tables of the chosen interface language: ours (German is the key language
// and has no table; a key missing from a table shows the German text) and Qt's own, which
// translates its dialogs, standard buttons and shortcut names, German included.

#include "models/AppLanguage.h"

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace sendrovi::shell {

QString qtTranslationsDirectory();

// "en", "fr" or "nl"; empty for German (also when the system language is German or unknown).
QString translationCode(app::AppLanguage language, const QLocale& systemLocale);

// Installs the table from `directory` ("sendrovi_<code>.qm", German's "sendrovi_de.qm" with the
// forms of its counts) on the application. Returns the installed translator (owned by the
// application) or null when nothing loaded.
QTranslator* installTranslation(QCoreApplication& application, app::AppLanguage language,
                                const QString& directory,
                                const QLocale& systemLocale = QLocale::system());

// Contents/Resources/translations of the running bundle.
QString bundleTranslationsDirectory();

// "de", "en", "fr" or "nl": the language Qt's own texts are shown in.
QString qtTranslationCode(app::AppLanguage language, const QLocale& systemLocale);

// Installs Qt's table "qtbase_<code>.qm" from `directory` (by default Qt's translations folder).
// Returns the installed translator (owned by the application) or null when none loaded.
QTranslator* installQtTranslation(QCoreApplication& application, app::AppLanguage language,
                                  const QString& directory = qtTranslationsDirectory(),
                                  const QLocale& systemLocale = QLocale::system());

} // namespace sendrovi::shell
