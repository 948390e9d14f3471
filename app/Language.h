#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The window speaks Chinese, its source language, unless English is asked for: by `--lang en`,
// or, without the option, by the user's first preferred language (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, as QLocale::uiLanguages() lists them). Any other language keeps Chinese.
enum class Language
{
    Chinese,
    English
};

// The language for `option` ("zh", "en" or empty for the system's choice) and the preferred
// languages `uiLanguages` ("en-GB", "zh-CN", "C"), first the most preferred.
Language chooseLanguage(const QString& option, const QStringList& uiLanguages);

// Whether `option` names a language the program has ("zh", "en", in any case).
bool isKnownLanguageOption(const QString& option);

// Installs the translation of `language` into `app` (nothing for Chinese). False when the
// translation could not be loaded, which leaves the window in Chinese.
bool installLanguage(QCoreApplication& app, Language language);
