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
  sides[0]->selectAll();
  QTest::keyClicks(sides[0], "700");
  presets->setCurrentIndex(0);
  dialog.findChild<QCheckBox*>()->click();
  EXPECT_EQ(dialog.values(), std::make_tuple(700, 1920, false));
}

}  // namespace
}  // namespace maquetra
