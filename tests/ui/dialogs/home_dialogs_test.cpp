/*
 * Drives the new project dialog and the first-project checklist as plain widgets, without an
 * application fixture. In the project dialog the name, size, unit and list selection follow one
 * another, so the tests change one and read the rest. Whatever unit is shown, values() returns
 * whole design units, and the expected numbers rest on 96 units to the inch.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTreeWidget>

#include "config/catalogues.h"
#include "ui/dialogs/new_project_dialog.h"
#include "ui/dialogs/qa_checklist_dialog.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

TEST(NewProjectDialog, StartsOnTheDefaultsAndTrimsTheName) {
  NewProjectDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "New Project");
  NewProjectValues values = dialog.values();
  EXPECT_EQ(values.name, "New Design");
  EXPECT_EQ(values.width, 1280);
  EXPECT_EQ(values.height, 720);
  dialog.name_field()->setText("  Spring Sale ");
  // The fields clamp what they are given to 1 to 10000 in pixels, so 20000 becomes 10000 and 0
  // becomes 1.
  dialog.width_field()->setValue(20000);
  dialog.height_field()->setValue(0);
  values = dialog.values();
  EXPECT_EQ(values.name, "Spring Sale");
  EXPECT_EQ(values.width, 10000);
  EXPECT_EQ(values.height, 1);
}

// The named sizes by channel, each filling the size in its units; a typed size is a custom
// one, in any unit, and comes back as whole design units.
TEST(NewProjectDialog, NamedSizesByChannelAndCustomSizesInAnyUnit) {
  NewProjectDialog dialog;
  QStringList channels;
  for (int i = 0; i < dialog.size_list()->topLevelItemCount(); ++i) {
    channels << dialog.size_list()->topLevelItem(i)->text(0);
  }
  EXPECT_EQ(channels, (QStringList{"Custom size", "Social", "Print", "Web", "Video"}));
  int listed = 0;
  // Counting starts at 1 because item 0 is the custom entry and not a channel. The sum must equal
  // the catalogue, so a preset left out of the channels shows up here.
  for (int i = 1; i < dialog.size_list()->topLevelItemCount(); ++i) listed += dialog.size_list()->topLevelItem(i)->childCount();
  EXPECT_EQ(listed, BUSINESS_CANVAS_PRESETS.size());

  ASSERT_TRUE(dialog.choose_size("Instagram Story"));
  EXPECT_EQ(dialog.unit(), LengthUnit::Px);
  EXPECT_EQ(dialog.name_field()->text(), "Instagram Story") << "the suggested name follows the size";
  ASSERT_TRUE(dialog.choose_size("A4 Portrait"));
  EXPECT_EQ(dialog.unit(), LengthUnit::Mm) << "print sizes in millimetres";
  // A4 is stored as 794 units wide: 794 / 96 × 25.4 is about 210.08 mm, not exactly 210.
  EXPECT_NEAR(dialog.width_field()->value(), 210.1, 0.05);
  NewProjectValues values = dialog.values();
  EXPECT_EQ(QSize(values.width, values.height), QSize(794, 1123));
  EXPECT_EQ(values.name, "A4 Portrait");

  // A typed name stays; a typed size is custom.
  dialog.name_field()->setText("Spring Menu");
  ASSERT_TRUE(dialog.choose_size("Menu A4"));
  EXPECT_EQ(dialog.name_field()->text(), "Spring Menu");
  // 200 / 25.4 × 96 is about 755.9, which rounds to 756 units. Typing a size also moves the
  // selection away from "Menu A4".
  dialog.height_field()->setValue(200);
  EXPECT_EQ(dialog.size_list()->currentItem()->text(0), "Custom size");
  EXPECT_EQ(dialog.values().height, 756);  // 200 mm

  dialog.unit_field()->setCurrentIndex(dialog.unit_field()->findText("in"));
  // 756 / 96 is 7.875, shown with two decimals.
  EXPECT_DOUBLE_EQ(dialog.height_field()->value(), 7.88) << "the same 756 units in the other unit";
  // 8.5 × 96 gives 816, while the untouched height must stay at 756 after the change of unit.
  dialog.width_field()->setValue(8.5);
  values = dialog.values();
  EXPECT_EQ(QSize(values.width, values.height), QSize(816, 756));
  EXPECT_FALSE(dialog.choose_size("No Such Size"));
}

TEST(QAChecklistDialog, ListsTheFirstProjectStepsUnticked) {
  QAChecklistDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "First-Project Checklist");
  EXPECT_EQ(dialog.size(), QSize(520, 520));
  const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 13);
  EXPECT_EQ(boxes.first()->text(), "Start a new project on a blank canvas");
  EXPECT_EQ(boxes.last()->text(), "Follow a task in the jobs panel, and cancel one");
  for (const QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked());
  // Close counts as accepting, so the result is not Rejected.
  test::find_button(dialog, "Close")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace maquetra
