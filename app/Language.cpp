// Choosing the program's language and loading its translators.
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Built from app/translations/mimic_en.ts and embedded in the program.
constexpr const char* kEnglishTranslation = ":/i18n/mimic_en.qm";

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

// The language our texts are shown in: the sources' Japanese until English is installed.
UiLanguage& Current() {
  static UiLanguage language = UiLanguage::kJapanese;
  return language;
}

}  // namespace

UiLanguage CurrentLanguage() {
  return Current();
}

UiLanguage LanguageOfLocale(const QLocale& locale) {
  // LANG=C, POSIX, C.UTF-8 and an unset locale all read as QLocale::C.
  const QLocale::Language language = locale.language();
  return language == QLocale::Japanese || language == QLocale::C ? UiLanguage::kJapanese
                                                                 : UiLanguage::kEnglish;
}

bool LanguageFromName(const QString& name, UiLanguage* language) {
  if (name == QLatin1String("ja")) {
    *language = UiLanguage::kJapanese;
  } else if (name == QLatin1String("en")) {
    *language = UiLanguage::kEnglish;
  } else {
    return false;
  }
  return true;
}

bool InstallTranslations(UiLanguage language) {
  RemoveTranslations();
  auto translator = std::make_unique<QTranslator>();
  // Our texts are written in Japanese, Qt's in English: each language needs one translator.
  const bool loaded = language == UiLanguage::kEnglish
                          ? translator->load(QString::fromLatin1(kEnglishTranslation))
                          : translator->load(QStringLiteral("qtbase_ja"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) return false;
  Current() = language;
  QCoreApplication::installTranslator(translator.get());
  Installed() = std::move(translator);
  return true;
}

void RemoveTranslations() {
  Current() = UiLanguage::kJapanese;
  if (Installed() == nullptr) return;
  QCoreApplication::removeTranslator(Installed().get());
  Installed().reset();
}
