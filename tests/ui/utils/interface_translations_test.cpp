/*
 * Tests the stored language choice and what installing a language changes: translated texts,
 * number format and the wording of times since a save. Installing acts on process-wide Qt state,
 * the translators and the default locale, so the tests that switch hold an EnglishAfterwards,
 * whose destructor puts English back even when an assertion ends the test early.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "config/interface_language.h"
#include "services/recent_work.h"
#include "translation_files.h"
#include "ui/utils/interface_translations.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

TEST(InterfaceTranslations, TheLanguageChoiceIsKeptInTheSettings) {
  test::UiFixture fixture;
  const SettingsStore& settings = *fixture.container().settings_store;
  // An empty string stands for no choice of one's own, both before anything is stored and after an
  // empty choice is stored.
  EXPECT_EQ(load_language_choice(settings), QString());
  ASSERT_TRUE(store_language_choice(settings, QStringLiteral("pt_BR")));
  EXPECT_EQ(load_language_choice(settings), QStringLiteral("pt_BR"));
  ASSERT_TRUE(store_language_choice(settings, QString()));
  EXPECT_EQ(load_language_choice(settings), QString());
  // A value that is no code (edited by hand) is the system's language.
  ASSERT_TRUE(settings.store_preference("interface_language", 7));
  EXPECT_EQ(load_language_choice(settings), QString());
}

TEST(InterfaceTranslations, InstallingALanguageTranslatesTextsAndFormatsNumbers) {
  const test::EnglishAfterwards restore;
  struct Case {
    const char* language;
    const char* title;
    const char* number;
  };
  // One number, 1234.5 with one decimal, shows the differences: German groups with a dot, French
  // with a narrow no-break space, and Spanish leaves four digits ungrouped.
  for (const Case& c : {Case{"de", "Sprache", "1.234,5"}, Case{"fr", "Langue", "1\u202f234,5"},
                        Case{"es", "Idioma", "1234,5"}, Case{"pt_BR", "Idioma", "1.234,5"},
                        Case{"it", "Lingua", "1.234,5"}, Case{"en", "Language", nullptr}}) {
    ASSERT_TRUE(install_interface_translations(c.language)) << c.language;
    EXPECT_EQ(QCoreApplication::translate("maquetra::LanguageDialog", "Language"), QString::fromUtf8(c.title));
    // The tests' system has no locale of its own: English keeps it, the others use their own.
    const QString expected = c.number ? QString::fromUtf8(c.number) : QLocale::system().toString(1234.5, 'f', 1);
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), expected) << c.language;
  }
  // The toolkit's own buttons follow.
  ASSERT_TRUE(install_interface_translations("de"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(InterfaceTranslations, TimesSinceASaveSpeakTheInterfacesLanguage) {
  const test::EnglishAfterwards restore;
  // A fixed noon makes the results independent of the clock: 60 seconds earlier is one minute and
  // 7200 seconds is two hours.
  const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
  ASSERT_TRUE(install_interface_translations("de"));
  EXPECT_EQ(saved_ago_text(now.addSecs(-60), now), "vor 1 Minute");
  EXPECT_EQ(saved_ago_text(now.addSecs(-2 * 3600), now), "vor 2 Stunden");
  EXPECT_EQ(saved_ago_text(now.addDays(-1), now), "Gestern");
  // An older save shows its date with the language's month name.
  EXPECT_EQ(saved_ago_text(QDateTime(QDate(2026, 3, 12), QTime(9, 0)), now), "12. März");
  ASSERT_TRUE(install_interface_translations("es"));
  EXPECT_EQ(saved_ago_text(now.addDays(-3), now), "hace 3 días");
}

}  // namespace
}  // namespace maquetra
