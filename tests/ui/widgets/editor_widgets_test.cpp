/*
 * Drives the editor's widgets through their accessors and through Qt events, then reads back what
 * they show and which signals they send. The page strip and the asset panel are filled from small
 * models and watched with signal spies, since they ask for changes instead of making them. The
 * canvas view is tested for zoom, fitting and key handling, thumbnails against a file rewritten on
 * disk, and the flow layout by its heights and placements. Each test builds its own widgets; those
 * that depend on exposure or focus show the view and wait for it first.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>
#include <QGraphicsTextItem>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

#include "test_support.h"
#include "ui/panels/asset_panel.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/page_strip.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {
namespace {

// Builds one default page per name. An empty name is kept as it is, which lets a test reach the
// strip's fallback label.
std::vector<PageModel> pages(const QStringList& names) {
  std::vector<PageModel> result;
  for (const QString& name : names) {
    PageModel page = PageModel::make_default();
    page.name = name;
    result.push_back(page);
  }
  return result;
}

// The text has to match exactly, case included; otherwise a failure naming it is recorded and null
// comes back.
QPushButton* strip_button(PageStrip& strip, const QString& text) {
  for (QPushButton* button : strip.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

TEST(PageStrip, ShowsOnlyForSeveralPagesWithTheButtonsThatApply) {
  PageStrip strip;
  strip.load_pages(pages({"Cover"}), 0);
  EXPECT_TRUE(strip.isHidden());
  EXPECT_FALSE(strip_button(strip, "Delete")->isEnabled());
  // The third argument keeps the strip in sight for a single page, which hides it by default.
  strip.load_pages(pages({"Cover"}), 0, true);
  EXPECT_FALSE(strip.isHidden());

  struct Case {
    int active;
    bool earlier;
    bool later;
  };
  // Of three pages the first cannot move earlier and the last cannot move later, while the middle
  // one can do both.
  for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
    strip.load_pages(pages({"Cover", "", "Back"}), c.active);
    EXPECT_FALSE(strip.isHidden());
    EXPECT_EQ(strip.list()->currentRow(), c.active);
    EXPECT_TRUE(strip_button(strip, "Delete")->isEnabled());
    EXPECT_EQ(strip_button(strip, "<")->isEnabled(), c.earlier) << c.active;
    EXPECT_EQ(strip_button(strip, ">")->isEnabled(), c.later) << c.active;
    EXPECT_TRUE(strip_button(strip, "Add Page")->isEnabled());
    EXPECT_TRUE(strip_button(strip, "Duplicate")->isEnabled());
  }
  // The fallback label counts from one, so row 1 reads "Page 2".
  EXPECT_EQ(strip.list()->item(1)->text(), "Page 2") << "a page without a name";
  EXPECT_EQ(strip.list()->item(0)->toolTip(), "Double-click to rename");
  EXPECT_TRUE(strip.list()->item(0)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(strip_button(strip, "<")->toolTip(), "Move this page earlier");
  EXPECT_GE(strip.list()->height(), PageStrip::kThumbnailHeight) << "room for the pages' pictures";
}

TEST(PageStrip, RefillingIsSilentAndUserActionsBecomeRequests) {
  PageStrip strip;
  QSignalSpy selected(&strip, &PageStrip::page_selected);
  QSignalSpy renamed(&strip, &PageStrip::page_renamed);
  QSignalSpy removed(&strip, &PageStrip::page_removed);
  QSignalSpy moved(&strip, &PageStrip::page_moved);
  QSignalSpy added(&strip, &PageStrip::page_added);
  QSignalSpy duplicated(&strip, &PageStrip::page_duplicated);
  strip.load_pages(pages({"A", "B", "C"}), 0);
  // The current row goes from 0 to 2 here, and still no signal may come out; otherwise every
  // refill from the model would return as a request to change it.
  strip.load_pages(pages({"A", "B", "C"}), 2);
  EXPECT_EQ(selected.count(), 0);
  EXPECT_EQ(renamed.count(), 0);

  // A row change made on the list itself, unlike one made by load_pages, counts as the user's
  // choice.
  strip.list()->setCurrentRow(1);
  ASSERT_EQ(selected.count(), 1);
  EXPECT_EQ(selected.takeFirst().at(0).toInt(), 1);

  // Setting the item's text takes the same path as an edit in the list. Blank text sends nothing
  // and stays in the item, while "  Menu  " is sent trimmed.
  strip.list()->item(1)->setText("   ");
  EXPECT_EQ(renamed.count(), 0) << "a blank name is no rename";
  EXPECT_EQ(strip.list()->item(1)->text(), "   ");
  strip.list()->item(1)->setText("  Menu  ");
  ASSERT_EQ(renamed.count(), 1);
  EXPECT_EQ(renamed.at(0).at(0).toInt(), 1);
  EXPECT_EQ(renamed.at(0).at(1).toString(), "Menu");

  // Reloading with the middle page active enables both arrows; click() does nothing on a disabled
  // button.
  strip.load_pages(pages({"A", "B", "C"}), 1);
  strip_button(strip, "<")->click();
  strip_button(strip, ">")->click();
  ASSERT_EQ(moved.count(), 2);
  // The strip only asks for the move and keeps its own order and current row, so both requests
  // name row 1, first with the offset -1 and then with 1.
  EXPECT_EQ(moved.at(0), (QList<QVariant>{1, -1}));
  EXPECT_EQ(moved.at(1), (QList<QVariant>{1, 1}));
  strip_button(strip, "Delete")->click();
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.at(0).at(0).toInt(), 1);
  strip_button(strip, "Add Page")->click();
  strip_button(strip, "Duplicate")->click();
  EXPECT_EQ(added.count(), 1);
  EXPECT_EQ(duplicated.count(), 1);
}

TEST(CanvasView, IsSetUpForEditing) {
  QGraphicsScene scene;
  CanvasView view(&scene);
  EXPECT_EQ(view.scene(), &scene);
  EXPECT_TRUE(view.renderHints().testFlags(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                           QPainter::TextAntialiasing));
  EXPECT_EQ(view.dragMode(), QGraphicsView::RubberBandDrag);
  EXPECT_EQ(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
  EXPECT_EQ(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
}

TEST(CanvasView, CtrlWheelZoomsInOnlyWhenTurnedAway) {
  QGraphicsScene scene(0, 0, 2000, 2000);
  CanvasView view(&scene);
  view.resize(400, 300);
  struct Case {
    int turn;
    Qt::KeyboardModifiers modifiers;
    double scale;
  };
  // A turn of 120 is one notch of a common wheel. Turning away multiplies the scale by 1.15 and
  // turning back divides by it; a vertical turn of 0 with Ctrl held falls on the zoom-out side,
  // and without Ctrl the scale stays at 1.
  for (const Case& c : {Case{120, Qt::ControlModifier, 1.15}, Case{-120, Qt::ControlModifier, 1 / 1.15},
                        Case{0, Qt::ControlModifier, 1 / 1.15}, Case{120, Qt::NoModifier, 1.0}}) {
    // Zoom steps multiply, so each case has to start again from a scale of 1.
    view.resetTransform();
    QWheelEvent wheel(QPointF(200, 150), view.mapToGlobal(QPoint(200, 150)), QPoint(), QPoint(0, c.turn),
                      Qt::NoButton, c.modifiers, Qt::NoScrollPhase, false);
    // A scroll area gets its wheel events through the viewport, so the event is sent there and not
    // to the view.
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_NEAR(view.transform().m11(), c.scale, 1e-12) << c.turn;
    EXPECT_NEAR(view.transform().m22(), c.scale, 1e-12) << c.turn;
  }
}

// A fitted page whose scroll bars change the fit: on a view just this size, a fit measured
// on the viewport as it is brings up the horizontal bar, fits smaller, drops the bar, fits
// larger again and so on, without end.
TEST(CanvasView, AFittedPageComesToRestWhenItsScrollBarsAppear) {
  const QSizeF page(816, 1056);
  const double margin = 400;
  QGraphicsScene scene(-margin, -margin, page.width() + 2 * margin, page.height() + 2 * margin);
  CanvasView view(&scene);
  // A frame would take pixels from the viewport and upset the width worked out below.
  view.setFrameShape(QFrame::NoFrame);
  const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view.horizontalScrollBar());
  const int height = 700;
  // The page's height limits the fit, which leaves 48 pixels of it free. The two values are the
  // fits with and without a horizontal bar taking its share of the height.
  const double fit_with_bar = (height - bar - 48) / page.height();
  const double fit_without = (height - 48) / page.height();
  const double scene_width = page.width() + 2 * margin;
  // Beside the vertical bar, the width left lies halfway between the scene's widths at the two
  // fits, so the larger fit needs a horizontal bar and the smaller does not. With a bar of 16
  // pixels the fits are 636 / 1056 and 652 / 1056, the 1616 wide scene becomes about 973 or 998
  // pixels, and the view is 16 + 985 = 1001 wide.
  const int width = bar + int(scene_width * (fit_with_bar + fit_without) / 2);
  view.resize(width, height);
  view.show_page("p", page);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

  // Counts the viewport's changes of size; a view that does not come to rest is stopped
  // (a zoom of its own ends the fitting) so that the test ends.
  struct ResizeCounter : QObject {
    CanvasView* view = nullptr;
    int resizes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Resize && ++resizes == 50) view->set_zoom(view->zoom());
      // False lets the event go on to the viewport's normal handling; the filter only counts.
      return false;
    }
  } counter;
  counter.view = &view;
  view.viewport()->installEventFilter(&counter);
  // One pass may post further events, so many rounds are run to give a cycle of resizes the chance
  // to show itself.
  for (int round = 0; round < 40; ++round) QCoreApplication::processEvents();
  ASSERT_LE(counter.resizes, 2) << "the viewport keeps changing size";
  EXPECT_NEAR(view.zoom(), fit_without, 1e-9) << "fitted to the view as it is without bars";
  // At this zoom the page is 652 pixels high, which still fits the 684 left above a 16 pixel bar.
  const QRect page_on_screen = view.mapFromScene(QRectF(QPointF(0, 0), page)).boundingRect();
  EXPECT_TRUE(view.viewport()->rect().contains(page_on_screen)) << "the page stays in sight beside the bars";
}

TEST(CanvasView, DeleteIsTakenBeforeATextItemBeingEdited) {
  QGraphicsScene scene(0, 0, 400, 300);
  auto* text = scene.addText("Hello");
  text->setTextInteractionFlags(Qt::TextEditorInteraction);
  CanvasView view(&scene);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // Keys reach the text item only when the view has the focus and the item is the scene's focus
  // item, so both are set before typing.
  view.activateWindow();
  view.setFocus();
  scene.setFocusItem(text);
  QTextCursor cursor = text->textCursor();
  // In front of the "H" a Delete that got through to the item would remove a letter. At the end of
  // the text it would change nothing, and the test could not tell.
  cursor.setPosition(0);
  text->setTextCursor(cursor);
  QSignalSpy deleted(&view, &CanvasView::delete_pressed);

  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_EQ(deleted.count(), 1);
  EXPECT_EQ(text->toPlainText(), "Hello");
  QTest::keyClick(&view, Qt::Key_X);
  EXPECT_EQ(text->toPlainText(), "xHello") << "other keys reach the item";
}

TEST(AssetPanel, ListsImportedNamesWithThumbnailsAndAsksForTheStoredOne) {
  test::TempDir tmp;
  QImage picture(64, 32, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(tmp.file("a1.png")));
  AssetPanel panel;
  // Only a1.png was written to the folder, so the second entry tries both fallbacks at once, the
  // stored name and the empty icon.
  panel.refresh_assets({AssetModel{"a", "Logo.PNG", "a1.png", "image/png", {}, {}},
                        AssetModel{"b", "", "b2.svg", "image/svg", {}, {}}},
                       tmp.path());
  ASSERT_EQ(panel.list()->count(), 2);
  EXPECT_EQ(panel.list()->item(0)->text(), "Logo.PNG");
  EXPECT_EQ(panel.list()->item(0)->toolTip(), "a1.png");
  EXPECT_FALSE(panel.list()->item(0)->icon().isNull());
  EXPECT_EQ(panel.list()->item(1)->text(), "b2.svg") << "no imported name: the stored one";
  EXPECT_TRUE(panel.list()->item(1)->icon().isNull()) << "a missing file has no thumbnail";

  QSignalSpy requested(&panel, &AssetPanel::asset_insert_requested);
  QPushButton* insert = panel.findChild<QPushButton*>();
  ASSERT_EQ(insert->text(), "Insert Selected Asset");
  insert->click();
  EXPECT_EQ(requested.count(), 0) << "no current entry";
  panel.list()->setCurrentRow(1);
  insert->click();
  ASSERT_EQ(requested.count(), 1);
  EXPECT_EQ(requested.at(0).at(0).toString(), "b2.svg");
  // A refresh replaces the entries instead of adding to them, so an empty list leaves none.
  panel.refresh_assets({});
  EXPECT_EQ(panel.list()->count(), 0);
}

// The colour at the middle of a thumbnail.
QRgb thumbnail_centre(const QString& path) {
  const QImage shown = thumbnail_icon(path, QSize(96, 54)).pixmap(QSize(96, 54)).toImage();
  // The 0 for a missing icon has no alpha, while QColor::rgb() is always opaque, so it cannot
  // equal an expected colour by chance.
  return shown.isNull() ? 0 : shown.pixel(48, 27);
}

// Returns void because gtest's ASSERT macros need it; a failed save ends this helper but not the
// calling test.
void write_picture(const QString& path, Qt::GlobalColor color) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(color);
  ASSERT_TRUE(picture.save(path, "BMP"));  // the same byte count whatever the colour
}

TEST(Thumbnail, DecodesEachPictureOncePerModification) {
  test::TempDir dir;
  const QString path = dir.file("tile.bmp");
  write_picture(path, Qt::red);
  // Kept so that later writes can be given this time again, or one a known distance from it.
  const QDateTime written = QFileInfo(path).lastModified();
  EXPECT_EQ(thumbnail_centre(path), QColor(Qt::red).rgb());

  // Same size and time: the icon made before is used, the file is not read again.
  QFile file(path);
  const qint64 size = file.size();
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes are no picture any more. If the file were read again the icon would be null and the
  // centre 0, so a red centre shows that the earlier icon was used.
  file.write(QByteArray(size, 'x'));
  file.close();
  // The file is closed first because writing out buffered data afterwards would change the time
  // again, and it is reopened with ReadWrite because WriteOnly would empty it.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(thumbnail_centre(path), QColor(Qt::red).rgb());

  // A new modification time means a new picture.
  write_picture(path, Qt::blue);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The blue file has as many bytes as the red one, so only the time tells them apart. It is set
  // by hand because two quick writes may get the same time on a coarse file system clock.
  ASSERT_TRUE(file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(thumbnail_centre(path), QColor(Qt::blue).rgb());

  // So does a new size at the same time, and an unreadable file gives no icon.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // This is the blue picture's time, so only the length, now 13 bytes, can show that the file has
  // changed.
  ASSERT_TRUE(file.setFileTime(written.addSecs(5), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_TRUE(thumbnail_icon(path, QSize(96, 54)).isNull());
}

TEST(FlowLayout, WrapsWhatDoesNotFitOntoTheNextLine) {
  QWidget row;
  auto* layout = new FlowLayout(&row, 6);
  std::vector<QPushButton*> buttons;
  for (int i = 0; i < 4; ++i) {
    buttons.push_back(new QPushButton(QString("Button %1").arg(i)));
    // Fixed sizes keep the sums below independent of style and font.
    buttons.back()->setFixedSize(100, 30);
    layout->addWidget(buttons.back());
  }
  EXPECT_EQ(layout->heightForWidth(500), 30);
  // Two buttons take 100 + 6 + 100 = 206 pixels and a third would need 312, so there are two
  // lines: 30 + 6 + 30 = 66.
  EXPECT_EQ(layout->heightForWidth(250), 66) << "two per line, two lines";
  layout->setGeometry(QRect(0, 0, 250, 66));
  EXPECT_EQ(buttons[1]->geometry(), QRect(106, 0, 100, 30));
  EXPECT_EQ(buttons[2]->geometry(), QRect(0, 36, 100, 30));
  EXPECT_EQ(layout->heightForWidth(50), 30 * 4 + 6 * 3) << "one per line, never none";
  // Three buttons need 312 of the 320 pixels and the fourth wraps. With one hidden, the other
  // three fill a single line.
  EXPECT_EQ(layout->heightForWidth(320), 66);
  buttons[0]->hide();
  EXPECT_EQ(layout->heightForWidth(320), 30) << "hidden widgets take no place";
}

}  // namespace
}  // namespace maquetra
