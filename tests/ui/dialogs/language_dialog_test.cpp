/*
 * Covers the choice of interface language from the box in the dialog to the settings store. The
 * first test reads the dialog alone; the second opens it through the home window's sidebar with
 * scripted answers and reads the store after each one. An empty string stands for the system's
 * language throughout.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "ui/dialogs/language_dialog.h"
#include "ui/home/home_sidebar.h"
#include "ui/home/home_window.h"
#include "ui/utils/interface_translations.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

// Returns the visible texts in box order, so that one comparison covers wording, order and count.
QStringList entries(const QComboBox& box) {
  QStringList texts;
  for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
  return texts;
}

TEST(LanguageDialog, OffersTheSystemsLanguageThenEachLanguageUnderItsOwnName) {
  LanguageDialog dialog(QStringLiteral("pt_BR"));
  const QComboBox& box = *dialog.language_box();
  EXPECT_EQ(entries(box), (QStringList{"System language", "English", "Deutsch", "Français", "Español",
                                       "Português (Brasil)", "Italiano"}));
  EXPECT_EQ(box.currentText(), "Português (Brasil)") << "the stored choice is shown";
  EXPECT_EQ(dialog.chosen(), "pt_BR");
  dialog.language_box()->setCurrentIndex(0);
  EXPECT_EQ(dialog.chosen(), QString()) << "the system's language is stored as no choice";
  // A stored code the program no longer has shows as the system's language.
  EXPECT_EQ(LanguageDialog(QStringLiteral("xx")).chosen(), QString());
}

TEST(LanguageDialog, TheHomeWindowsEntryStoresTheChoiceAndCancelKeepsTheOldOne) {
  test::UiFixture fixture;
  fixture.skip_welcome_note();
  HomeWindow window(fixture.container());
  const auto choose = [&](const QString& name, int result) {
    // The answer is queued before the click and runs during it, so it keeps its own copies of the
    // name and result. The value it returns stands for the way the dialog was closed.
    fixture.interaction.dialog_answers.push_back([name, result](QDialog& dialog) {
      auto* box = dialog.findChild<QComboBox*>("interfaceLanguage");
      box->setCurrentIndex(box->findText(name));
      return result;
    });
    window.sidebar()->entry("Language")->click();
  };
  choose("Deutsch", QDialog::Accepted);
  EXPECT_EQ(load_language_choice(*fixture.container().settings_store), "de");
  // The box is changed to Español before the dialog is rejected, so "de" can remain only if the
  // store is written on acceptance alone.
  choose("Español", QDialog::Rejected);
  EXPECT_EQ(load_language_choice(*fixture.container().settings_store), "de");
  // Going back to the system's language must clear the stored "de", not leave it in place.
  choose("System language", QDialog::Accepted);
  EXPECT_EQ(load_language_choice(*fixture.container().settings_store), QString());
  EXPECT_TRUE(fixture.interaction.messages.isEmpty()) << "nothing to report when the choice is saved";
}

}  // namespace
}  // namespace maquetra
