/*
 * Drives the canvas resize dialog through its child widgets and checks what it reports back.
 * Widgets are looked up by type, so these tests depend on the order in which the dialog creates
 * its two spin boxes and two check boxes.
 */
#include "ui/windows/resize_canvas_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include "config/catalogues.h"

namespace maquetra {
namespace {

TEST(ResizeCanvasDialogTest, PresetsFillTheSizeAndCustomKeepsWhatIsTyped) {
  ResizeCanvasDialog dialog(1080, 1350);
  EXPECT_EQ(dialog.windowTitle(), "Resize Canvas");
  EXPECT_EQ(dialog.values(), std::make_tuple(1080, 1350, true));

  auto* presets = dialog.findChild<QComboBox*>();
  ASSERT_EQ(presets->count(), BUSINESS_CANVAS_PRESETS.size() + 1);
  EXPECT_EQ(presets->itemText(0), "Custom");
  EXPECT_EQ(presets->itemText(1), "Instagram Post (1080×1080)");
  const CanvasPreset& last = BUSINESS_CANVAS_PRESETS.last();
  EXPECT_EQ(presets->itemText(presets->count() - 1),
            QStringLiteral("%1 (%2×%3)").arg(last.name).arg(last.width).arg(last.height));

  const QList<QSpinBox*> sides = dialog.findChildren<QSpinBox*>();
  ASSERT_EQ(sides.size(), 2);
  for (QSpinBox* side : sides) {
    EXPECT_EQ(side->minimum(), 1);
    EXPECT_EQ(side->maximum(), 10000);
  }

  presets->setCurrentIndex(3);  // Instagram Story
  EXPECT_EQ(dialog.values(), std::make_tuple(1080, 1920, true));
  // Selecting the text first makes the typed digits replace the preset's 1080 instead of being
  // inserted next to it.
  sides[0]->selectAll();
  QTest::keyClicks(sides[0], "700");
  // Going back to Custom must not touch the sides: 700 is what was typed, and 1920 is left from
  // the preset.
  presets->setCurrentIndex(0);
  dialog.findChild<QCheckBox*>()->click();
  EXPECT_EQ(dialog.values(), std::make_tuple(700, 1920, false));
}

TEST(ResizeCanvasDialogTest, KeepProportionsIsOnAtFirstAndOnlyWhileScaling) {
  ResizeCanvasDialog dialog(1080, 1080);
  const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 2);
  QCheckBox* scale = boxes[0];
  QCheckBox* proportions = boxes[1];
  EXPECT_EQ(proportions->text(), "Keep proportions");
  EXPECT_TRUE(dialog.keep_proportions());
  dialog.set_keep_proportions(false);
  EXPECT_FALSE(proportions->isChecked());
  // This click turns scaling off, which disables the proportions box; the next one turns it on
  // again.
  scale->click();
  EXPECT_FALSE(proportions->isEnabled());
  scale->click();
  EXPECT_TRUE(proportions->isEnabled());
}

}  // namespace
}  // namespace maquetra
