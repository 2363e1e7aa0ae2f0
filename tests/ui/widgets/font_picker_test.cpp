/*
 * Checks how the font picker fills its list, selects a family and takes typed text. An entry
 * stores its family name as item data and a header stores none, which is how the tests tell them
 * apart. Faces are compared through QFontInfo, which reports the font really used for drawing, so
 * the families named here have to be available to the application.
 */
#include "ui/widgets/font_picker.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include "config/font_catalogue.h"

namespace maquetra {
namespace {

// The list as "text/stored value" entries; headers store nothing.
QStringList entries(const QComboBox& box) {
  QStringList list;
  for (int i = 0; i < box.count(); ++i) list << box.itemText(i) + "/" + box.itemData(i).toString();
  return list;
}

TEST(FontPickerTest, ListsTheCatalogueByCategoryWithEachNameInItsOwnFace) {
  FontPicker picker;
  QStringList headers;
  int families = 0;
  for (int i = 0; i < picker.count(); ++i) {
    const QString family = picker.itemData(i).toString();
    if (family.isEmpty()) {
      headers << picker.itemText(i);
      continue;
    }
    ++families;
    const FontFamilyEntry* entry = find_font_family(family);
    ASSERT_NE(entry, nullptr) << family.toStdString();
    // Each header stands before its families, so the last one seen is the category this entry is
    // listed under.
    EXPECT_EQ(entry->category, headers.last()) << family.toStdString();
    EXPECT_EQ(QFontInfo(picker.itemData(i, Qt::FontRole).value<QFont>()).family(), family);
    EXPECT_EQ(picker.itemData(i, Qt::ToolTipRole).toString(), entry->pairing_hint);
  }
  EXPECT_EQ(headers, FONT_CATEGORIES);
  EXPECT_EQ(families, FONT_CATALOGUE.size());
  EXPECT_EQ(picker.family(), "Inter") << "an empty picker selects the first family";
}

TEST(FontPickerTest, TheDesignsFamiliesComeFirstAndMissingOnesSayWhatDrawsThem) {
  FontPicker picker;
  picker.add_design_family("Playfair Display");
  picker.set_family("Nope Sans Display");
  picker.add_design_family("playfair display");  // listed once
  // A second "Playfair Display" would push the first catalogue header out of fourth place.
  EXPECT_EQ(entries(picker).mid(0, 4),
            (QStringList{"In This Design/", "Playfair Display/Playfair Display",
                         "Nope Sans Display (missing)/Nope Sans Display", "Sans Serif/"}));
  EXPECT_EQ(picker.family(), "Nope Sans Display");
  EXPECT_TRUE(picker.family_missing());
  EXPECT_EQ(picker.toolTip(), "Font 'Nope Sans Display' is not installed; its text shows in 'Liberation Sans'.");
  EXPECT_EQ(QFontInfo(picker.lineEdit()->font()).family(), "Liberation Sans");

  picker.set_family("Playfair Display");
  // Row 0 is the section header, so the design's own entry is selected and not the same family
  // further down in the catalogue.
  EXPECT_EQ(picker.currentIndex(), 1);
  EXPECT_FALSE(picker.family_missing());
  EXPECT_EQ(QFontInfo(picker.lineEdit()->font()).family(), "Playfair Display");
}

TEST(FontPickerTest, TypingSearchesTheNamesAndOnlyAListedNameIsTaken) {
  FontPicker picker;
  picker.set_family("Lato");
  QCompleter* search = picker.completer();
  search->setCompletionPrefix("play");
  QStringList found;
  for (int row = 0; row < search->completionCount(); ++row) {
    search->setCurrentRow(row);
    found << search->currentCompletion();
  }
  EXPECT_EQ(found, QStringList{"Playfair Display"});

  picker.lineEdit()->setText("bebas neue");
  // setText() does not send editingFinished, which normally follows Return or a loss of focus, so
  // it is sent by hand.
  emit picker.lineEdit()->editingFinished();
  EXPECT_EQ(picker.family(), "Bebas Neue");
  picker.lineEdit()->setText("Sans Serif");  // a header is no family
  emit picker.lineEdit()->editingFinished();
  EXPECT_EQ(picker.family(), "Bebas Neue");
  // A refused text is also replaced in the field, so that it shows the family still selected.
  EXPECT_EQ(picker.lineEdit()->text(), "Bebas Neue");
}

}  // namespace
}  // namespace maquetra
