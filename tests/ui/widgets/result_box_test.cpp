/*
 * Checks a result dialog that shows a message, a foldable list of files and a row of buttons. One
 * test opens a long list and measures the box against a small screen; the other closes boxes by
 * button and by Escape and reads the answer. A box is shown before visibility is tested, because
 * isVisible() is false for any child of a window not shown.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ui/widgets/result_box.h"

namespace maquetra {
namespace {

// Full paths make long rows, so the list strains the box's width as well as its height.
QStringList pack_files(int count) {
  QStringList files;
  for (int i = 1; i <= count; ++i)
    files << QStringLiteral("/home/owner/Projects/Spring Sale.maquetra/exports/launch/Spring Sale_size_%1.png").arg(i);
  return files;
}

// A 90-file pack: the list opens as a few rows that scroll, and the box with its buttons
// stays within a 1366 x 768 screen, folded or not.
TEST(ResultBox, NinetyFilesFitASmallScreenInAListThatScrolls) {
  const QString text =
      "Your export is ready for review.\n90 sizes written to /home/owner/Projects/Spring Sale.maquetra/exports/launch\n\n"
      "Readiness summary:\nReady.\n\nNext steps:\n1. Review the exported file or folder";
  ResultBox box("Export Complete", text, pack_files(90), {"Open Export Folder", "OK"});
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_FALSE(box.list()->isVisible()) << "folded at first";
  EXPECT_EQ(box.list_toggle()->text(), "Show 90 Files");

  box.list_toggle()->click();
  QApplication::processEvents();
  EXPECT_TRUE(box.list()->isVisible());
  EXPECT_EQ(box.list()->count(), 90);
  EXPECT_GT(box.list()->verticalScrollBar()->maximum(), 0) << "the rest scroll";
  const QSize size = box.frameGeometry().size();
  EXPECT_LE(size.width(), 1366);
  EXPECT_LE(size.height(), 768 - 40) << "room for a panel";
  for (QPushButton* button : box.findChildren<QPushButton*>()) {
    EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    // Positions are mapped to the box because a button's own geometry is relative to its direct
    // parent.
    EXPECT_TRUE(box.rect().contains(QRect(button->mapTo(&box, QPoint(0, 0)), button->size())))
        << button->text().toStdString();
  }
  box.list_toggle()->click();
  EXPECT_FALSE(box.list()->isVisible());
}

TEST(ResultBox, EachButtonAnswersItsIndexAndEscapeCancels) {
  // An answer closes the box, so each button gets a new one; its place in the list given is the
  // answer expected.
  for (int pressed : {0, 1}) {
    ResultBox box("Export Complete", "Done.", pack_files(2), {"Open Export Folder", "OK"});
    box.show();
    box.findChildren<QPushButton*>().at(pressed)->click();
    EXPECT_EQ(box.answer(), pressed);
    EXPECT_FALSE(box.isVisible());
  }
  ResultBox box("Export Complete", "Done.", {}, {"Open Export Folder", "OK"});
  box.show();
  EXPECT_FALSE(box.list_toggle()->isVisible()) << "nothing to list";
  QTest::keyClick(&box, Qt::Key_Escape);
  // -1 lies outside the button indexes, so cancelling cannot be taken for a button.
  EXPECT_EQ(box.answer(), -1);
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace maquetra
