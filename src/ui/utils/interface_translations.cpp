/*
 * Keeps the chosen interface language in the settings and puts a language into effect by setting
 * the default locale and swapping two translators, the program's and Qt's own. The installed pair
 * lives in one static object, so a later call can take out what an earlier one put in.
 */
#include "ui/utils/interface_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "config/interface_language.h"
#include "storage/settings_store.h"

namespace maquetra {

namespace {

constexpr const char* kLanguageKey = "interface_language";

struct InstalledTranslators {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> toolkit;
};

InstalledTranslators& installed() {
  static InstalledTranslators translators;
  return translators;
}

// Qt does not own installed translators, so the slot must keep the object alive while it is in
// use. The old one is removed before it is destroyed; a null `next` just empties the slot.
void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
  if (slot) QCoreApplication::removeTranslator(slot.get());
  slot = std::move(next);
  if (slot) QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> loaded(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  return translator;
}

}  // namespace

// The stored string is returned as it is, without a check that it names a known language.
QString load_language_choice(const SettingsStore& settings) {
  const Json value = settings.load_preference(kLanguageKey);
  return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

bool store_language_choice(const SettingsStore& settings, const QString& code) {
  return settings.store_preference(kLanguageKey, code.toStdString());
}

bool install_interface_translations(const QString& language) {
  // Numbers and dates as the system writes them when it speaks the same language (a Swiss
  // German system keeps its own), else as the language's main country writes them. A system
  // with no locale set ("C") is taken as English.
  const QLocale system = QLocale::system();
  const QLocale wanted(language);
  const bool system_speaks_it = system.language() == wanted.language() ||
                                (system.language() == QLocale::C && wanted.language() == QLocale::English);
  // Only locale objects built by default after this call pick it up.
  QLocale::setDefault(system_speaks_it ? system : wanted);
  InstalledTranslators& translators = installed();
  std::unique_ptr<QTranslator> program =
      loaded(QStringLiteral("maquetra_%1").arg(language), QStringLiteral(":/i18n"));
  // Noted before the move below, which leaves `program` null.
  const bool found = program != nullptr;
  replace(translators.program, std::move(program));
  // English empties the slot, which also drops the toolkit texts of a previous language. A missing
  // toolkit file does not change the result.
  replace(translators.toolkit,
          language == QLatin1String("en")
              ? nullptr
              : loaded(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  return found;
}

}  // namespace maquetra
