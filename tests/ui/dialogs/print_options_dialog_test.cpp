/*
 * Exercises the print options dialog from the options it is given to those it returns, including
 * CMYK without an output profile and the optional print check. The check is a callback the dialog
 * runs on the current options, turning the result into a summary, rows and button labels. The
 * tests pass small fake checks, so no project or picture is needed.
 */
#include "ui/dialogs/print_options_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace maquetra {
namespace {

// Matches by the start of the label and returns the first hit, or null, so callers assert the
// pointer before using it.
QCheckBox* box(const PrintOptionsDialog& dialog, const QString& text) {
  for (QCheckBox* check : dialog.findChildren<QCheckBox*>()) {
    if (check->text().startsWith(text)) return check;
  }
  return nullptr;
}

TEST(PrintOptionsDialogTest, ShowsTheOptionsAndReturnsWhatWasSet) {
  PrintPdfOptions start;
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
  // The old value is selected so that the typed 5.5 replaces 3.0 and is not inserted into it.
  bleed->selectAll();
  QTest::keyClicks(bleed, "5.5");
  // The click lands 4 pixels from the left edge, on the tick box itself. The middle of a wide
  // widget could lie beyond its label, where a click does nothing.
  QTest::mouseClick(press, Qt::LeftButton, {}, QPoint(4, press->height() / 2));
  QTest::mouseClick(cmyk, Qt::LeftButton, {}, QPoint(4, cmyk->height() / 2));
  marks->setChecked(false);
  const PrintPdfOptions set = dialog.values();
  // The test never touches the resolution, so 600 has to be carried over from the starting
  // options.
  EXPECT_EQ(set.dpi, 600);
  EXPECT_DOUBLE_EQ(set.bleed_mm, 5.5);
  EXPECT_FALSE(set.crop_marks);
  EXPECT_TRUE(set.press_ready);
  EXPECT_TRUE(set.cmyk);
}

TEST(PrintOptionsDialogTest, CmykIsOffAndSaysWhyWithoutTheOutputProfile) {
  PrintPdfOptions remembered;
  remembered.cmyk = true;  // a re-run of a CMYK export on a machine without the profile
  // The path does not exist, so CMYK is reported as unavailable, together with a reason.
  const CmykAvailability missing = cmyk_availability(QStringLiteral("/no/such/profile.icc"));
  PrintOptionsDialog dialog(remembered, missing);
  QCheckBox* cmyk = box(dialog, "Print PDF (CMYK, PDF/X-4)");
  ASSERT_TRUE(cmyk);
  EXPECT_FALSE(cmyk->isEnabled());
  EXPECT_FALSE(cmyk->isChecked());
  EXPECT_EQ(cmyk->toolTip(), missing.reason);
  bool reason_shown = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) reason_shown |= label->text() == missing.reason;
  EXPECT_TRUE(reason_shown);
  // The remembered options asked for CMYK, but the returned ones must not, or the export would
  // need a profile that is not there.
  EXPECT_FALSE(dialog.values().cmyk);
}

TEST(PrintOptionsDialogTest, ListsThePrintCheckAgainForEachBleedAndOffersToUpscale) {
  std::vector<double> bleeds;
  // The fake check records each bleed it is asked about. It reports the first problem at any bleed
  // and the second only above 0, so a change of bleed changes the list.
  const PrintReadinessCheck check = [&](const PrintPdfOptions& options) {
    bleeds.push_back(options.bleed_mm);
    PrintReadiness readiness;
    readiness.items.push_back({1, "hero", "Hero", true, true, "'Hero' prints at 90 ppi; 300 ppi needs 600 × 400 pixels"});
    if (options.bleed_mm > 0)
      readiness.items.push_back({1, "hero", "Hero", false, false, "'Hero' has too few pixels beyond the trim"});
    return readiness;
  };
  PrintOptionsDialog dialog(PrintPdfOptions(), CmykAvailability{true, QString()}, check);
  const auto texts = [&] {
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    return labels;
  };
  const auto buttons = [&](const QString& text) {
    QList<QPushButton*> found;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == text) found << button;
    }
    return found;
  };
  // The check has run exactly once by now, during construction, with the default bleed of 3 mm.
  EXPECT_EQ(bleeds, std::vector<double>{3.0});
  // Two rows are listed, but the summary counts just the blocker.
  EXPECT_EQ(dialog.findChild<QLabel*>("printReadinessSummary")->text(), "Print check: 1 item will print badly.");
  EXPECT_TRUE(texts().contains("Blocker: 'Hero' prints at 90 ppi; 300 ppi needs 600 × 400 pixels"));
  EXPECT_TRUE(texts().contains("Warning: 'Hero' has too few pixels beyond the trim"));
  EXPECT_EQ(buttons("Export Anyway").size(), 1);
  EXPECT_EQ(buttons("Upscale 2x").size(), 1) << "only a picture short of pixels is offered the upscale";

  // Changing the bleed runs the check again at once. The lookup also finds hidden labels, so the
  // old warning has to be gone from the dialog and not merely out of sight.
  dialog.findChild<QDoubleSpinBox*>()->setValue(0);
  EXPECT_EQ(bleeds.back(), 0.0);
  EXPECT_FALSE(texts().contains("Warning: 'Hero' has too few pixels beyond the trim"));

  buttons("Upscale 2x").front()->click();
  // Asking for an upscale closes the dialog as rejected, so the caller does not export; the
  // request tells it which layer to enlarge.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  ASSERT_TRUE(dialog.upscale_request());
  EXPECT_EQ(dialog.upscale_request()->layer_id, "hero");
}

TEST(PrintOptionsDialogTest, AClearCheckExports) {
  PrintOptionsDialog dialog(PrintPdfOptions(), CmykAvailability{true, QString()},
                            [](const PrintPdfOptions&) { return PrintReadiness(); });
  EXPECT_EQ(dialog.findChild<QLabel*>("printReadinessSummary")->text(),
            "Print check: every picture has the pixels print needs.");
  bool exports = false;
  // The comparison is exact, so "Export Anyway" would not count: with nothing to report the button
  // must read plain "Export".
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) exports |= button->text() == "Export";
  EXPECT_TRUE(exports);
  EXPECT_FALSE(dialog.upscale_request());
}

}  // namespace
}  // namespace maquetra
