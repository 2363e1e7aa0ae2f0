/*
 * Drives the resize dialog through its child widgets and reads the outcome from values(), a tuple
 * of width, height and the layer scaling switch. The widgets are found by type and position: the
 * first spin box is the width and the first check box is the scaling switch, so reordering them in
 * the dialog changes what these tests touch. The tests follow the presets, the link between the
 * two check boxes and the ratio lock between the sides.
 */
#include "ui/dialogs/resize_canvas_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "config/catalogues.h"

namespace maquetra {
namespace {

TEST(ResizeCanvasDialogTest, PresetsFillTheSizeAndCustomKeepsWhatIsTyped) {
  ResizeCanvasDialog dialog(1080, 1350);
  EXPECT_EQ(dialog.windowTitle(), "Resize Canvas");
  EXPECT_EQ(dialog.values(), std::make_tuple(1080, 1350, true));

  auto* presets = dialog.findChild<QComboBox*>();
  // The extra entry is "Custom" at index 0, so a preset at position n in the catalogue sits at
  // combo index n + 1.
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
  // Without the selection the digits would be inserted into the 1080 already there instead of
  // replacing it.
  sides[0]->selectAll();
  QTest::keyClicks(sides[0], "700");
  // Going to Custom fills nothing in, so the typed 700 and the preset's 1920 both survive.
  presets->setCurrentIndex(0);
  dialog.findChild<QCheckBox*>()->click();
  EXPECT_EQ(dialog.values(), std::make_tuple(700, 1920, false));
}

TEST(ResizeCanvasDialogTest, UniformScalingIsOnAtFirstAndOnlyWhileScaling) {
  ResizeCanvasDialog dialog(1080, 1080);
  const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
  ASSERT_EQ(boxes.size(), 2);
  QCheckBox* scale = boxes[0];
  QCheckBox* uniform = boxes[1];
  EXPECT_EQ(uniform->text(), "Scale layers uniformly");
  EXPECT_TRUE(dialog.scale_uniformly());
  dialog.set_scale_uniformly(false);
  EXPECT_FALSE(uniform->isChecked());
  scale->click();
  EXPECT_FALSE(uniform->isEnabled());
  scale->click();
  EXPECT_TRUE(uniform->isEnabled());
}

// Locked, either side sets the other at the ratio the sides had when the lock went on; a
// preset sets both as they are and its ratio is held from then on; unlocked, the sides are
// free again.
TEST(ResizeCanvasDialogTest, TheChainLocksWidthToHeightAtTheCurrentRatio) {
  ResizeCanvasDialog dialog(1080, 1350);
  const QList<QSpinBox*> sides = dialog.findChildren<QSpinBox*>();
  QSpinBox* width = sides[0];
  QSpinBox* height = sides[1];
  QToolButton* lock = dialog.size_lock();
  EXPECT_FALSE(lock->isChecked());
  EXPECT_EQ(lock->toolTip(), "Lock width to height");
  width->setValue(540);
  EXPECT_EQ(height->value(), 1350) << "unlocked at first";

  width->setValue(1080);
  QTest::mouseClick(lock, Qt::LeftButton);
  ASSERT_TRUE(lock->isChecked());
  width->selectAll();
  QTest::keyClicks(width, "2160");
  // The ratio is the one at locking, 1350 / 1080 = 1.25: 2160 × 1.25 = 2700, and back the other
  // way 1000 / 1.25 = 800.
  EXPECT_EQ(height->value(), 2700);
  height->setValue(1000);
  EXPECT_EQ(width->value(), 800);
  height->setValue(1);
  EXPECT_EQ(width->value(), 1) << "never below one unit";

  auto* presets = dialog.findChild<QComboBox*>();
  presets->setCurrentIndex(3);  // Instagram Story, 1080 × 1920
  EXPECT_EQ(dialog.values(), std::make_tuple(1080, 1920, true));
  width->setValue(540);
  // 540 × 1920 / 1080 = 960; the ratio from before the preset would give 675.
  EXPECT_EQ(height->value(), 960) << "the preset's ratio";

  lock->click();
  width->setValue(700);
  EXPECT_EQ(height->value(), 960);
}

}  // namespace
}  // namespace maquetra
