// Edits a user makes on the canvas and in the panels must never be lost or misshown: typed
// words survive a panel apply, undo brings pictures back, and so on.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>

#include "editor/image_graphics_item.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "ui/panels/properties_panel.h"
#include "ui/widgets/canvas_view.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;

// Finds a field of the properties panel by object name and by type T; both must match. A miss is
// reported with EXPECT, since ASSERT cannot be used in a function that returns a value.
template <class T>
T* panel_field(EditorWindow& window, const char* name) {
  T* field = window.findChild<PropertiesPanel*>()->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(field, nullptr) << name;
  return field;
}

// Returns the first text item the scene lists, or null when there is none, so it fits pages with a
// single text layer.
TextGraphicsItem* only_text_item(EditorWindow& window) {
  for (QGraphicsItem* item : window.scene().items()) {
    if (auto* text = qgraphicsitem_cast<TextGraphicsItem*>(item)) return text;
  }
  return nullptr;
}

TEST(EditorTrust, WordsTypedOnTheCanvasSurviveApplyProperties) {
  EditorHarness h;
  auto window = h.open(project_with({}));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(window->run_command(EditorCommand::AddText));
  TextGraphicsItem* item = only_text_item(*window);
  ASSERT_NE(item, nullptr);

  // Typing into the text item, through the canvas view: Enter opens it for editing.
  CanvasView& view = test::canvas_view(*window);
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Return);
  ASSERT_TRUE(item->isEditing());
  // Selecting everything first makes the typed words replace the text the new layer starts with,
  // as the exact comparison below requires.
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&view, "Spring Sale 30% off");
  ASSERT_EQ(item->toPlainText(), "Spring Sale 30% off");
  // The panel's field has to follow the typing before Apply is pressed; older words left in it
  // could be written back over the new ones.
  EXPECT_EQ(panel_field<QLineEdit>(*window, "text")->text(), "Spring Sale 30% off");

  // Focus that leaves the canvas for the panel keeps the highlighted words for "Selected Text".
  QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(panel_field<QLineEdit>(*window, "selection_color"), Qt::LeftButton);
  EXPECT_FALSE(view.hasFocus());
  EXPECT_TRUE(item->hasTextSelection());

  // Still editing: the panel's own fields change, then Apply.
  panel_field<QSpinBox>(*window, "font_size")->setValue(56);
  panel_field<QLineEdit>(*window, "fill")->setText("#E11D48");
  QTest::mouseClick(panel_field<QPushButton>(*window, "apply"), Qt::LeftButton);

  const auto* text = window->project().layers().back().as<TextObjectModel>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Spring Sale 30% off");
  EXPECT_EQ(text->font_size, 56);
  EXPECT_EQ(text->color.toUpper(), "#E11D48");
  // The item is looked up again, so the check holds even if Apply rebuilt the canvas.
  EXPECT_EQ(only_text_item(*window)->toPlainText(), "Spring Sale 30% off");
}

// The image layers of the active page that show a picture on the canvas.
int pictures_shown(EditorWindow& window) {
  int shown = 0;
  for (const LayerModel& layer : window.project().layers()) {
    const auto* image = layer.as<ImageObjectModel>();
    // A layer counts when its asset id resolves to a path and it has a canvas item. An undo that
    // brought back the layers but not their asset folder could leave paths empty and lower the
    // count.
    if (image != nullptr && !window.scene().asset_path(image->asset_id).isEmpty() &&
        window.scene().get_item_by_layer_id(layer.id) != nullptr) {
      ++shown;
    }
  }
  return shown;
}

TEST(EditorTrust, UndoAndRedoOfApplyTemplateBringBackTheirPictureSource) {
  EditorHarness h;
  auto window = h.open_template("food_combo_promo");
  const QString food_assets = window->template_asset_dir();
  const int food_pictures = pictures_shown(*window);
  // Without pictures at the start, the equal counts after undo would prove nothing.
  ASSERT_GE(food_pictures, 2);

  h.interaction.choose_answers = {0};  // Replace
  window->controller<EditorTemplateController>()->apply_template("business_card_modern");
  const QString card_assets = window->template_asset_dir();
  // The two templates must differ in their folder, or the checks after undo and redo could not
  // tell which one is in use.
  ASSERT_NE(card_assets, food_assets);

  ASSERT_TRUE(window->run_command(EditorCommand::Undo));
  EXPECT_EQ(window->template_asset_dir(), food_assets);
  EXPECT_EQ(window->asset_dir(), food_assets);
  EXPECT_EQ(pictures_shown(*window), food_pictures);

  ASSERT_TRUE(window->run_command(EditorCommand::Redo));
  EXPECT_EQ(window->template_asset_dir(), card_assets);
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));

  // Saved after the undo, the project carries the burger photo and the logo.
  h.interaction.file_answers = {h.tmp.file("saved")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  const QStringList stored = QDir(window->project_dir() + "/assets").entryList(QDir::Files);
  EXPECT_TRUE(stored.contains("f27444ce5edf5e04b2b4ddebc83bf4eb.jpg")) << stored.join(", ").toStdString();
  EXPECT_TRUE(stored.contains("brand_logo_placeholder.png"));
  EXPECT_EQ(pictures_shown(*window), food_pictures);
}

// Whether the whole active page lies inside the canvas view.
bool page_in_view(EditorWindow& window) {
  CanvasView& view = test::canvas_view(window);
  const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
  const CanvasModel& canvas = window.project().canvas();
  // One scene unit of slack on each side absorbs rounding: a view starting at x = 0.6 is widened
  // to -0.4 and still counts as showing the page's edge at 0.
  return shown.adjusted(-1, -1, 1, 1).contains(QRectF(0, 0, canvas.width, canvas.height));
}

TEST(EditorTrust, TheViewFitsANewPageSizeOrPageAndKeepsTheUsersZoomOtherwise) {
  EditorHarness h;
  auto window = h.open_template("food_combo_promo");
  window->resize(1400, 900);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  EXPECT_TRUE(page_in_view(*window)) << "opened";

  h.interaction.choose_answers = {0};  // Replace
  window->controller<EditorTemplateController>()->apply_template("business_card_modern");
  EXPECT_TRUE(page_in_view(*window)) << "template applied";
  ASSERT_TRUE(window->run_command(EditorCommand::Undo));
  EXPECT_TRUE(page_in_view(*window)) << "template undone";

  // The user zooms in; a change of the page's contents keeps that zoom.
  CanvasView& view = test::canvas_view(*window);
  const QPointF centre = view.viewport()->rect().center();
  // An angle delta of 120 is one notch of a common mouse wheel, here with Ctrl held. The event
  // goes to the viewport, where a scroll area receives its wheel events.
  QWheelEvent wheel(centre, view.viewport()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view.viewport(), &wheel);
  const QTransform zoomed = view.transform();
  // The zoom must push part of the page out of view; otherwise a view that refitted itself could
  // pass for one that kept its zoom.
  ASSERT_FALSE(page_in_view(*window));
  ASSERT_TRUE(window->run_command(EditorCommand::AddRectangle));
  EXPECT_EQ(view.transform(), zoomed);

  ASSERT_TRUE(window->run_command(EditorCommand::AddPage));
  EXPECT_TRUE(page_in_view(*window)) << "page added";
}

// The "Export Complete" box names a command only when this window offers it.
TEST(EditorTrust, ExportCompleteNamesOnlyCommandsTheWindowOffers) {
  EditorHarness h;
  auto window = h.open(project_with({test::shape("a", "Badge")}));
  // Answers are taken in order: the project folder for the save, then the image path for the
  // export.
  h.interaction.file_answers = {h.tmp.file("p.maquetra"), h.tmp.file("out/p.png")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  ASSERT_TRUE(window->run_command(EditorCommand::ExportPng));
  EXPECT_TRUE(h.finish_jobs());
  const test::ShownMessage box = h.interaction.last_message();
  ASSERT_EQ(box.title, "Export Complete");
  // Comparing the two booleans checks both directions: a command bound in this window must be
  // named, and one that is not bound must be left out.
  EXPECT_EQ(box.text.contains("First Export Pack"), window->context().command_bound(EditorCommand::FirstExportPack));
  EXPECT_EQ(box.text.contains("campaign pack"), window->context().command_bound(EditorCommand::ExportDialog));
  EXPECT_TRUE(box.text.contains("1. Review the exported file or folder"));
}

// The rows a text layer shows, each with its label, in form order and without overlap.
void expect_text_rows_shown(EditorWindow& window, const char* when) {
  auto* panel = window.findChild<PropertiesPanel*>();
  QTest::qWait(20);  // the layout settles
  // Starts above the form, so a first row at top 0 passes.
  int previous_bottom = -1;
  for (const char* name : {"text", "text_style", "font_family", "font_size", "text_align", "line_height",
                           "text_padding", "paragraph_spacing", "letter_spacing"}) {
    auto* field = panel->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    EXPECT_TRUE(field->isVisibleTo(panel)) << when << ": " << name;
    const QRect place = field->geometry();
    EXPECT_GT(place.height(), 0) << when << ": " << name;
    // Labels are found through the form layout of the field's parent, so each field must sit
    // directly in a widget laid out by a QFormLayout.
    const QWidget* label = qobject_cast<QFormLayout*>(field->parentWidget()->layout())->labelForField(field);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_GT(label->height(), 0) << when << ": label of " << name;
    // QRect::bottom() is top + height - 1: after a row at top 0 with height 24 the limit is 23, so
    // a next row at 30 passes and one at 20 fails.
    EXPECT_GE(place.top(), previous_bottom) << when << ": " << name << " overlaps the row above";
    previous_bottom = place.bottom();
  }
}

TEST(EditorTrust, PanelRowsFollowTheSelectionThroughAWholeSession) {
  EditorHarness h;
  ProjectModel project = project_with({});
  project.canvas().width = 1280;
  project.canvas().height = 720;
  auto window = h.open(std::move(project));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(window->run_command(EditorCommand::AddText));
  const QString text_id = window->project().layers().back().id;
  expect_text_rows_shown(*window, "text added");
  ASSERT_TRUE(window->run_command(EditorCommand::AddRectangle));
  const QString rect_id = window->project().layers().back().id;

  CanvasView& view = test::canvas_view(*window);
  QCoreApplication::processEvents();
  // The press is aimed at the rectangle's centre, converted from scene to viewport coordinates, so
  // it holds at whatever zoom the view has.
  const QPoint from = view.mapFromScene(window->scene().get_item_by_layer_id(rect_id)->sceneBoundingRect().center());
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(view.viewport(), from + QPoint(40, 30));
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, from + QPoint(40, 30));

  h.interaction.file_answers = {h.tmp.file("p.maquetra"), h.tmp.file("out/p.png")};
  ASSERT_TRUE(save_project_as(window->context(), true));
  ASSERT_TRUE(window->run_command(EditorCommand::ExportPng));
  EXPECT_TRUE(h.finish_jobs());
  // The queued function stands in for the user when the resize dialog opens: it picks the preset
  // by the start of its text and accepts. If no entry matched, the height check after the command
  // would fail, as the page starts 720 high.
  h.interaction.dialog_answers.push_back([](QDialog& dialog) {
    auto* presets = dialog.findChild<QComboBox*>();
    presets->setCurrentIndex(presets->findText("Instagram Story", Qt::MatchStartsWith));
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(window->run_command(EditorCommand::ResizeCanvas));
  ASSERT_EQ(window->project().canvas().height, 1920);
  test::select_on_canvas(*window, {rect_id});
  ASSERT_TRUE(window->run_command(EditorCommand::ToggleLock));
  // The second toggle unlocks the rectangle again, so that it can be selected in the rounds below.
  ASSERT_TRUE(window->run_command(EditorCommand::ToggleLock));

  // Multi, none and single selections in turn: the rows are those of the selection alone.
  for (int round = 0; round < 2; ++round) {
    // Each round ends on the text layer alone, so the second one starts from a text selection and
    // the final check expects the text rows.
    test::select_on_canvas(*window, {text_id, rect_id});
    window->scene().clearSelection();
    test::select_on_canvas(*window, {rect_id});
    test::select_on_canvas(*window, {text_id});
    QTest::qWait(20);
  }
  expect_text_rows_shown(*window, "after the session");
}

}  // namespace
}  // namespace maquetra
