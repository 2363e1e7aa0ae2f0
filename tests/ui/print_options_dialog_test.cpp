/*
 * Checks that the print options dialog starts from the given options and returns the edited ones
 * through values(). CMYK availability is passed in separately, so one test can declare it present
 * and the other can derive it from a missing profile.
 */
#include "ui/windows/print_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

namespace maquetra {
namespace {

// Matches by prefix, so a label may continue after the given text. Returns null when nothing
// matches, which is why callers assert before using the result.
QCheckBox* box(const PrintOptionsDialog& dialog, const QString& text) {
  for (QCheckBox* check : dialog.findChildren<QCheckBox*>()) {
    if (check->text().startsWith(text)) return check;
  }
  return nullptr;
}

TEST(PrintOptionsDialogTest, ShowsTheOptionsAndReturnsWhatWasSet) {
  PrintPdfOptions start;
  // The dialog is never asked to change this value, so getting 600 back shows it is carried
  // through.
  start.dpi = 600;
  PrintOptionsDialog dialog(start, CmykAvailability{true, QString()});
  EXPECT_EQ(dialog.windowTitle(), "Print PDF Options");
  QCheckBox* cmyk = box(dialog, "Print PDF (CMYK, PDF/X-4)");
  QCheckBox* press = box(dialog, "Press-ready");
  QCheckBox* marks = box(dialog, "Crop marks");
  ASSERT_TRUE(cmyk && press && marks);
  EXPECT_TRUE(cmyk->isEnabled());
  EXPECT_TRUE(marks->isChecked());
  EXPECT_FALSE(press->isChecked());

  auto* bleed = dialog.findChild<QDoubleSpinBox*>();
  EXPECT_EQ(bleed->value(), 3.0);
  // Selecting the old text makes the typed 5.5 replace 3.0 instead of being inserted into it.
  bleed->selectAll();
  QTest::keyClicks(bleed, "5.5");
  // Clicks near the left edge, because the middle of a wide check box can lie beyond its clickable
  // indicator and label.
  QTest::mouseClick(press, Qt::LeftButton, {}, QPoint(4, press->height() / 2));
  QTest::mouseClick(cmyk, Qt::LeftButton, {}, QPoint(4, cmyk->height() / 2));
  marks->setChecked(false);
  const PrintPdfOptions set = dialog.values();
  EXPECT_EQ(set.dpi, 600);
  EXPECT_DOUBLE_EQ(set.bleed_mm, 5.5);
  EXPECT_FALSE(set.crop_marks);
  EXPECT_TRUE(set.press_ready);
  EXPECT_TRUE(set.cmyk);
}

TEST(PrintOptionsDialogTest, CmykIsOffAndSaysWhyWithoutTheOutputProfile) {
  PrintPdfOptions remembered;
  remembered.cmyk = true;  // a re-run of a CMYK export on a machine without the profile
  const CmykAvailability missing = cmyk_availability(QStringLiteral("/no/such/profile.icc"));
  PrintOptionsDialog dialog(remembered, missing);
  QCheckBox* cmyk = box(dialog, "Print PDF (CMYK, PDF/X-4)");
  ASSERT_TRUE(cmyk);
  EXPECT_FALSE(cmyk->isEnabled());
  // Disabling alone would not be enough: the remembered true must also be unticked.
  EXPECT_FALSE(cmyk->isChecked());
  EXPECT_EQ(cmyk->toolTip(), missing.reason);
  bool reason_shown = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) reason_shown |= label->text() == missing.reason;
  EXPECT_TRUE(reason_shown);
  EXPECT_FALSE(dialog.values().cmyk);
}

}  // namespace
}  // namespace maquetra
