#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace edgewise {

// The folder beside a program that holds its translations (edgewise_LANG.qm) and its texts in
// other languages (NAME_LANG.txt).
QString TranslationsFolder(const QString& programDir);

// The first of the user's languages, in the order given (QLocale::uiLanguages: LANGUAGE before
// LANG), that the program speaks: empty for English, its own language, otherwise the name of a
// translation in the folder ("de", or "de_AT" where that one exists). A language without a
// translation is passed over, so "fr:de" finds German when there is no French; English stops the
// search, so "en:de" stays English.
QString ChosenLanguage(const QStringList& uiLanguages, const QString& translationsDir);

// The user's language as ChosenLanguage finds it for the system locale.
QString UserLanguage(const QString& translationsDir);

// Loads the program's own translation into the translator for the user's language; for English (and a
// language without a translation) the English forms of the texts with a count. False when none loads.
bool LoadUserTranslation(QTranslator& translator, const QString& translationsDir);

// Loads Qt's own translation (its standard dialogs and buttons) for the language given.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

// The path of a text file of the program in the language of the translation in use:
// translations/NAME_LANG.txt when there is one, otherwise NAME beside the program.
QString LocalisedTextPath(const QString& programDir, const QString& fileName);

} // namespace edgewise
