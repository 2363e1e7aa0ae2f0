/*
 * Checks two small home window dialogs without running them: values are set on the widgets and
 * read back through the dialog. The new project dialog must hand out a trimmed name and a usable
 * page size, and the checklist must start unticked.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/windows/new_project_dialog.h"
#include "ui/windows/qa_checklist_dialog.h"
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
  // Both sizes are out of range on purpose. The fields clamp to 1 through 10000, so 20000 becomes
  // 10000 and 0 becomes 1.
  dialog.width_field()->setValue(20000);
  dialog.height_field()->setValue(0);
  values = dialog.values();
  EXPECT_EQ(values.name, "Spring Sale");
  EXPECT_EQ(values.width, 10000);
  EXPECT_EQ(values.height, 1);
}

TEST(QAChecklistDialog, ListsTheFourteenChecksUnticked) {
  QAChecklistDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), "V1 QA Checklist");
  EXPECT_EQ(dialog.size(), QSize(520, 520));
  const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 14);
  EXPECT_EQ(boxes.first()->text(), "Launches without error");
  EXPECT_EQ(boxes.last()->text(), "Jobs panel shows jobs + cancel works");
  for (const QCheckBox* box : boxes) EXPECT_FALSE(box->isChecked());
  test::find_button(dialog, "Close")->click();
  // Close counts as accepting the dialog, not as cancelling it.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(QAChecklistDialog(nullptr, "First-Project Checklist").windowTitle(), "First-Project Checklist");
}

}  // namespace
}  // namespace maquetra
