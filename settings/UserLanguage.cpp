/*
 * Picks the translation for the user's language and finds text files to match it. The system's
 * list of languages is reduced to the first one that has a .qm file, and an empty name stands for
 * English. Loading turns the empty name into the English count forms, while Qt's own texts are
 * then left alone. Text files do not search the list again but ask the installed translation for
 * its name, so the translator has to be installed before their path is asked for.
 */
#include "UserLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace edgewise {

namespace {

const QString OwnTranslation = QStringLiteral("edgewise");
const QString EnglishCounts = QStringLiteral("en");

QString TranslationFile(const QString& translationsDir, const QString& language) {
    return translationsDir + u'/' + OwnTranslation + u'_' + language + QStringLiteral(".qm");
}

// "de-DE" as the translation files name it, then the language alone: "de_DE", "de".
QStringList FileLanguages(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(u'-', u'_');
    QStringList names{name};
    const qsizetype separator = name.indexOf(u'_');
    // A separator at position 0 would give an empty language name. Only the first one counts:
    // "zh-Hant-TW" gives "zh_Hant_TW" and "zh".
    if (separator > 0) {
        names << name.left(separator);
    }
    return names;
}

} // namespace

QString TranslationsFolder(const QString& programDir) {
    return programDir + QStringLiteral("/translations");
}

QString ChosenLanguage(const QStringList& uiLanguages, const QString& translationsDir) {
    for (const QString& uiLanguage : uiLanguages) {
        const QStringList names = FileLanguages(uiLanguage);
        // The last name is the bare language, so "en-GB" stops the search just as "en" does. "C"
        // is the locale without a language.
        if (names.last().compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0 ||
            names.last() == QStringLiteral("C")) {
            return {};
        }
        for (const QString& name : names) {
            if (QFileInfo(TranslationFile(translationsDir, name)).isFile()) {
                return name;
            }
        }
    }
    return {};
}

QString UserLanguage(const QString& translationsDir) {
    return ChosenLanguage(QLocale::system().uiLanguages(), translationsDir);
}

bool LoadUserTranslation(QTranslator& translator, const QString& translationsDir) {
    const QString language = UserLanguage(translationsDir);
    // English is the code's own language, but its texts with a count need their singular and plural.
    return translator.load(TranslationFile(translationsDir, language.isEmpty() ? EnglishCounts : language));
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
    // Qt's texts are English in its code, so an empty language loads nothing and returns false.
    return !language.isEmpty() && translator.load(QStringLiteral("qtbase_") + language,
                                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString LocalisedTextPath(const QString& programDir, const QString& fileName) {
    // The language of the translation in use, so that the texts always match the windows around them.
    const QString language = QCoreApplication::translate(
        "edgewise::UserLanguage", "en",
        "the language of the program's texts, as their files name it: agree_LANG.txt");
    if (language != QStringLiteral("en")) {
        const QFileInfo name(fileName);
        // completeBaseName cuts at the last dot only: agree.txt with "de" becomes
        // translations/agree_de.txt.
        const QString localised = TranslationsFolder(programDir) + u'/' + name.completeBaseName() + u'_' +
                                  language + u'.' + name.suffix();
        if (QFileInfo(localised).isFile()) {
            return localised;
        }
    }
    return programDir + u'/' + fileName;
}

} // namespace edgewise
