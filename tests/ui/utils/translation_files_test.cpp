/*
 * Guards the shipped .ts files in three ways: by reading them for unfinished entries, empty forms
 * and lost placeholders, by running lupdate on a copy of the German file to compare it with the
 * sources, and by asking the installed translations for plural texts. The first two work on TsFile
 * lists from read_ts_file; the third goes through install_interface_translations and Qt's own
 * look-up. The lupdate test needs the source tree and the tool at the paths set in the build.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "test_support.h"
#include "translation_files.h"
#include "ui/utils/interface_translations.h"

namespace maquetra {
namespace {

using test::TsFile;
using test::TsMessage;

// The placeholders of a text (%1, %2, %n), sorted: a translation must keep every one.
QStringList placeholders(const QString& text) {
  QStringList found;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text);
  while (it.hasNext()) found.append(it.next().captured(0));
  // Sorting lets a translation reorder them: "%2 of %1" and "%1 of %2" both give {%1, %2}. Repeats
  // are kept, so a placeholder used twice must appear twice.
  found.sort();
  return found;
}

QString where(const TsMessage& message) {
  return message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
}

TEST(TranslationFiles, EveryShippedLanguageIsCompleteAndKeepsThePlaceholders) {
  const QStringList files = test::shipped_ts_files();
  // Adding a language means raising this count; it also catches an empty folder, for which the
  // loop below would check nothing.
  ASSERT_EQ(files.size(), 6) << "English plural forms and the five translations";
  for (const QString& path : files) {
    const TsFile ts = test::read_ts_file(path);
    const bool english = ts.language == QLatin1String("en");
    int numerus = 0;
    for (const TsMessage& message : ts.messages) {
      // Empty is the type of a finished entry, so unfinished and vanished ones both fail here.
      EXPECT_TRUE(message.type.isEmpty()) << path.toStdString() << ": " << message.type.toStdString() << " "
                                          << where(message).toStdString();
      if (message.numerus) ++numerus;
      // The English file carries only the plural forms; the others every text.
      EXPECT_TRUE(!english || message.numerus) << where(message).toStdString();
      ASSERT_FALSE(message.forms.isEmpty()) << where(message).toStdString();
      for (const QString& form : message.forms) {
        EXPECT_FALSE(form.isEmpty()) << path.toStdString() << ": " << where(message).toStdString();
        // Each plural form is compared with the source on its own, so the singular form has to
        // keep %n as well.
        EXPECT_EQ(placeholders(form), placeholders(message.source))
            << path.toStdString() << ": " << where(message).toStdString() << " -> " << form.toStdString();
      }
      // Every language shipped here says one thing and many things apart.
      if (message.numerus) {
        EXPECT_EQ(message.forms.size(), 2) << path.toStdString() << ": " << where(message).toStdString();
      }
    }
    // Shows that plural entries were recognised at all; with none, the check on two forms would
    // never run.
    EXPECT_GT(numerus, 0) << path.toStdString();
  }
}

// The shipped files against the sources as they are now: a text added or changed since the
// last `update_translations` shows up here by name, as an entry the translations lack.
TEST(TranslationFiles, HoldEveryTextOfTheSourcesAndNoOther) {
  test::TempDir dir;
  // lupdate rewrites the file given after -ts, so it works on a copy and the checkout stays as it
  // was.
  const QString copy = dir.file("check_de.ts");
  const QString shipped = QDir(test::translations_dir()).filePath(QStringLiteral("maquetra_de.ts"));
  ASSERT_TRUE(QFile::copy(shipped, copy));
  QProcess lupdate;
  // Without -no-obsolete, lupdate keeps entries whose text is gone and marks them, which the loop
  // below relies on.
  lupdate.start(test::lupdate_program(),
                {QStringLiteral("-recursive"), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                 QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                 QDir(test::translations_dir()).filePath(QStringLiteral("../src")), QStringLiteral("-ts"), copy});
  // False after two minutes, and also when the program could not be started.
  ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  QStringList missing;
  QStringList gone;
  // The type read back tells the outcome: new texts come back unfinished, dropped ones vanished or
  // obsolete.
  for (const TsMessage& message : test::read_ts_file(copy).messages) {
    if (message.type == QLatin1String("unfinished")) missing << where(message);
    if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) gone << where(message);
  }
  EXPECT_TRUE(missing.isEmpty() && gone.isEmpty())
      << "The translations are behind the sources: run `cmake --build build --target update_translations`, "
         "then translate the new entries of translations/*.ts.\nNew or changed texts:\n  "
      << missing.join(QStringLiteral("\n  ")).toStdString() << "\nTexts no longer in the sources:\n  "
      << gone.join(QStringLiteral("\n  ")).toStdString();
}

TEST(TranslationFiles, PluralFormsFollowTheCount) {
  const test::EnglishAfterwards restore;
  struct Case {
    const char* language;
    const char* one;
    const char* many;
  };
  for (const Case& c : {Case{"en", "1 layer selected", "3 layers selected"},
                        Case{"de", "1 Ebene ausgewählt", "3 Ebenen ausgewählt"},
                        Case{"fr", "1 calque sélectionné", "3 calques sélectionnés"},
                        Case{"es", "1 capa seleccionada", "3 capas seleccionadas"},
                        Case{"pt_BR", "1 camada selecionada", "3 camadas selecionadas"},
                        Case{"it", "1 livello selezionato", "3 livelli selezionati"}}) {
    ASSERT_TRUE(install_interface_translations(c.language)) << c.language;
    // The last argument is the count: it selects the form and replaces %n, so 1 and 3 cover both
    // forms.
    EXPECT_EQ(QCoreApplication::translate("maquetra::PropertiesPanel", "%n layer(s) selected", nullptr, 1),
              QString::fromUtf8(c.one));
    EXPECT_EQ(QCoreApplication::translate("maquetra::PropertiesPanel", "%n layer(s) selected", nullptr, 3),
              QString::fromUtf8(c.many));
  }
  // French takes zero as one; English says "0 sizes".
  ASSERT_TRUE(install_interface_translations("fr"));
  EXPECT_EQ(QCoreApplication::translate("ExportReadiness", "Campaign export will create %n size(s) for review.", nullptr, 0),
            QString::fromUtf8("L'export de campagne créera 0 format à vérifier."));
  ASSERT_TRUE(install_interface_translations("en"));
  EXPECT_EQ(QCoreApplication::translate("ExportReadiness", "Campaign export will create %n size(s) for review.", nullptr, 0),
            QStringLiteral("Campaign export will create 0 sizes for review."));
}

}  // namespace
}  // namespace maquetra
