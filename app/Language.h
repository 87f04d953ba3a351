// The language of the program's own texts and of Qt's dialogs: Japanese (the texts as they are
// written in the sources) or English (app/translations/mimic_en.ts), chosen from the locale.
#pragma once

#include <QLocale>
#include <QString>

enum class UiLanguage { kJapanese, kEnglish };

// Japanese for a Japanese locale and for the C/POSIX locale (where the program has always
// spoken Japanese); English for every other locale.
UiLanguage LanguageOfLocale(const QLocale& locale);

// "ja" or "en" (as --lang takes them); false for anything else.
bool LanguageFromName(const QString& name, UiLanguage* language);

// Installs the translators of `language` on the application, replacing earlier ones: for
// English our texts' translation, for Japanese Qt's own (qtbase_ja from Qt's translations
// folder, when installed) so that file, colour, print and message dialogs speak Japanese too.
// False when a translation that should be there could not be loaded (the program still runs,
// with the texts it has).
bool InstallTranslations(UiLanguage language);
// Takes the translators off again: the texts as written in the sources.
void RemoveTranslations();
// The language the program's texts are in now (for what is not a translated text: the manual's
// page).
UiLanguage CurrentLanguage();
