/*
 * Matches the chosen code, then the system's languages in order, against one fixed list of
 * translations, and falls back to English. Matching reads the same list that callers are given, so
 * the two cannot drift apart.
 */
#include "config/interface_language.h"

namespace maquetra {

const QList<InterfaceLanguage>& interface_languages() {
  static const QList<InterfaceLanguage> languages{
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
      {QStringLiteral("it"), QStringLiteral("Italiano")},
  };
  return languages;
}

namespace {

bool is_offered(const QString& code) {
  for (const InterfaceLanguage& language : interface_languages()) {
    if (language.code == code) return true;
  }
  return false;
}

// The offered code for one system language, or empty: "pt-BR" and "pt_BR" as written,
// "de-AT" by its language part.
QString offered_match(QString system_language) {
  system_language.replace(QLatin1Char('-'), QLatin1Char('_'));
  if (is_offered(system_language)) return system_language;
  const QString language = system_language.section(QLatin1Char('_'), 0, 0).toLower();
  // The list holds Portuguese only as pt_BR, so the bare "pt" would fail is_offered: "pt-PT"
  // becomes "pt_PT", then "pt", and is answered here.
  if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
  return is_offered(language) ? language : QString();
}

}  // namespace

QString resolve_interface_language(const QString& chosen, const QStringList& system_languages) {
  // An empty choice equals no code in the list, so it falls through to the system languages, as
  // does an unknown code.
  if (is_offered(chosen)) return chosen;
  for (const QString& system_language : system_languages) {
    const QString match = offered_match(system_language);
    if (!match.isEmpty()) return match;
  }
  return QStringLiteral("en");
}

}  // namespace maquetra
