#include <gtest/gtest.h>

#include "config/interface_language.h"

namespace maquetra {
namespace {

TEST(InterfaceLanguage, EnglishFirstThenTheFiveTranslations) {
  QStringList codes;
  for (const InterfaceLanguage& language : interface_languages()) codes.append(language.code);
  EXPECT_EQ(codes, (QStringList{"en", "de", "fr", "es", "pt_BR", "it"}));
}

TEST(InterfaceLanguage, TheChoiceThenTheSystemsLanguagesThenEnglish) {
  struct Case {
    const char* chosen;
    QStringList system;
    const char* shown;
  };
  const Case cases[] = {
      {"", {"de-DE", "en-US"}, "de"},       // the system's first language
      {"", {"de-AT"}, "de"},                // a country's variant by its language
      {"", {"pt-PT"}, "pt_BR"},             // any Portuguese: the Brazilian translation
      {"", {"pt-BR"}, "pt_BR"},
      {"", {"pt_BR"}, "pt_BR"},
      {"", {"ja-JP", "fr-CA", "de"}, "fr"},  // the first one the program has
      {"", {"ja-JP", "zh-CN"}, "en"},        // none: English
      {"", {}, "en"},
      {"it", {"de-DE"}, "it"},               // the choice wins over the system
      {"en", {"es-ES"}, "en"},
      {"xx", {"es-MX"}, "es"},               // a stored code the program lacks: the system's
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolve_interface_language(c.chosen, c.system), c.shown) << c.chosen << " " << c.system.join(',').toStdString();
  }
}

}  // namespace
}  // namespace maquetra
