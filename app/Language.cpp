/*
 * Settles on one of two languages from the command-line option or the system's list, and loads a
 * translation only for English. chooseLanguage takes an unknown option for Chinese without
 * complaint, so only isKnownLanguageOption can tell a mistyped one.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translations are compiled into the program under this prefix.
const QString TranslationPath = QStringLiteral(":/i18n/tarsel_en.qm");

} // namespace

bool isKnownLanguageOption(const QString& option)
{
    const QString o = option.toLower();
    return o == QLatin1String("zh") || o == QLatin1String("en");
}

Language chooseLanguage(const QString& option, const QStringList& uiLanguages)
{
    // A given option decides alone: "fr" yields Chinese even when the system's first language is
    // English.
    if (!option.isEmpty())
        return option.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? Language::English
                                                                             : Language::Chinese;
    if (uiLanguages.isEmpty())
        return Language::Chinese;
    // "en", "en-US", "en_GB.UTF-8": the language is what comes before the region.
    const QString first = uiLanguages.first();
    // Without its separator, section() returns the whole string, so "en_GB.UTF-8" passes the first
    // cut unchanged and the second leaves "en".
    const QString language = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? Language::English
                                                                           : Language::Chinese;
}

bool installLanguage(QCoreApplication& app, Language language)
{
    if (language == Language::Chinese)
        return true;
    // Installing does not hand over ownership; as the application's child the translator lives as
    // long as it is in use.
    auto* translator = new QTranslator(&app);
    if (!translator->load(TranslationPath)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
