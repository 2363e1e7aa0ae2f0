/*
 * Builds the editing window of one project and ties the feature controllers to it. A private Impl
 * holds the document, the undo history, the scene and the widgets, and hands itself to the
 * controllers as their EditorContext. Controllers bind handlers in one shared command table;
 * menus, buttons and the command bar are then made from entry tables, leaving out commands without
 * a handler, and their clicks come back through run_command. The layout has to exist before the
 * controllers, since the context methods that add panels use its widgets, and the controllers have
 * to exist before the controls. Canvas edits live in the scene until they are synced back into the
 * document, so the code that shows or compares the document syncs first.
 */
#include "ui/utils/window_geometry.h"
#include "ui/editor/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "editor/canvas_item.h"
#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "jobs/job_runner.h"
#include "services/property_application.h"
#include "ui/editor/editor_ai_controller.h"
#include "ui/editor/editor_ai_tools_controller.h"
#include "ui/editor/editor_brand_controller.h"
#include "ui/editor/editor_bulk_create_controller.h"
#include "ui/editor/editor_canvas_controller.h"
#include "ui/editor/editor_clipboard_controller.h"
#include "ui/editor/editor_controller.h"
#include "ui/editor/editor_creator_studio_controller.h"
#include "ui/editor/editor_crop_controller.h"
#include "ui/editor/editor_export_controller.h"
#include "ui/editor/editor_export_dialog_controller.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_history_controller.h"
#include "ui/editor/editor_insert_controller.h"
#include "ui/editor/editor_jobs_controller.h"
#include "ui/editor/editor_layer_controller.h"
#include "ui/editor/editor_page_controller.h"
#include "ui/editor/editor_properties_controller.h"
#include "ui/editor/editor_pub_import_controller.h"
#include "ui/editor/editor_publishing_controller.h"
#include "ui/editor/editor_recovery_controller.h"
#include "ui/editor/editor_registry.h"
#include "ui/editor/editor_template_controller.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/collapsible_section.h"
#include "ui/widgets/command_bar.h"
#include "ui/widgets/layer_row_delegate.h"
#include "ui/widgets/layer_thumbnail.h"
#include "ui/widgets/shape_menu.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {

namespace {

// Widths in pixels. The rail width is a starting value: add_left_panel widens the rail when a
// label needs more. The right column moves between its two limits as the window is resized.
constexpr int kRailWidth = 60;
constexpr int kLeftPanelWidth = 300;
constexpr int kRightColumnMinimum = 248;
constexpr int kRightColumnMaximum = 340;
// A function and not a constant, so the text is translated when a window is made; a
// namespace-level constant would be translated before main runs, when no translator is installed
// yet.
QString initial_alignment_hint() { return EditorWindow::tr("Alignment: drag layers to snap to edges and centers."); }

// The name a layer shows in the list: for a path shape or a line followed by its kind,
// unless the name says it already ("Shape 12 – Star (5 points)").
QString layer_display_name(const LayerModel& layer) {
  // as<T>() gives null when the layer holds another kind of object, so pictures, texts and the
  // remaining shape types keep their plain name.
  const auto* shape = layer.as<ShapeObjectModel>();
  if (shape == nullptr || (shape->shape_type != ShapeType::Path && shape->shape_type != ShapeType::Line))
    return layer.name;
  const QString kind = object_kind_label(layer.object);
  // The comparison ignores case: a star already named "my star (5 POINTS)" gets no second "Star (5
  // points)" behind it.
  return layer.name.contains(kind, Qt::CaseInsensitive) ? layer.name : layer.name + QStringLiteral(" – ") + kind;
}

// The layers-list text of a layer: the canvas-selection mark, the group prefix, the shown
// name and the flags ("[section | hidden | locked]"). The row shows it as a picture, name
// and caption; the text stays its plain form.
QString layer_entry_text(const LayerModel& layer, const GroupModel* group, bool selected_on_canvas) {
  // The section comes first, then the states, and a visible, unlocked layer without a section gets
  // no brackets. In section "Header", a hidden and locked layer ends in " [Header | hidden |
  // locked]".
  QStringList flags;
  if (!layer.section_name.isEmpty()) flags << layer.section_name;
  if (!layer.visible) flags << QStringLiteral("hidden");
  if (layer.locked) flags << QStringLiteral("locked");
  const QString flag_text = flags.isEmpty() ? QString() : QStringLiteral(" [") + flags.join(" | ") + "]";
  const QString prefix =
      group != nullptr ? QStringLiteral("    ↳ ") + group->name + QStringLiteral(" · ") : QString();
  // A selected layer "Title" in group "Logo" reads "•     ↳ Logo · Title"; the selection mark
  // stands before the group's indent.
  return (selected_on_canvas ? QStringLiteral("• ") : QString()) + prefix + layer_display_name(layer) + flag_text;
}

// What a row shows under the layer's name: its section and group.
QString layer_caption(const LayerModel& layer, const GroupModel* group) {
  // Section "Header" and group "Logo" give "Header · Logo"; a layer with neither gives an empty
  // caption, without a stray separator.
  QStringList parts;
  if (!layer.section_name.isEmpty()) parts << layer.section_name;
  if (group != nullptr) parts << group->name;
  return parts.join(QStringLiteral(" · "));
}

// The tools of the canvas, in the order of their buttons.
struct ToolEntry {
  // Also the key that choose_tool compares with and the end of the button's object name, by which
  // show_tool and add_left_panel find the button. Changing a name here means changing it there
  // too.
  QString name;     // as the code names the tool; shown translated
  QString icon;
  const char* tip;  // shown translated
};
const QList<ToolEntry>& tool_entries() {
  // Select has to stay first, because build_tools_bar checks the first button at start. The macro
  // only marks the texts for the translation files; the lookup happens with tr when the buttons
  // are made.
  static const QList<ToolEntry> entries = {
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Select"), "pointer",
       QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Select: click to select, drag to move")},
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Text"), "typography",
       QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Text: click on the page to place a text")},
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Rectangle"), "square",
       QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Rectangle: drag on the page to draw")},
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Ellipse"), "circle",
       QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Ellipse: drag on the page to draw")},
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Image"), "photo-plus",
       QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Image: choose a picture to place")},
      {QT_TRANSLATE_NOOP("maquetra::EditorWindow", "AI"), "sparkles", QT_TRANSLATE_NOOP("maquetra::EditorWindow", "AI: show the AI tools")},
  };
  return entries;
}

QString rail_icon(LeftPanel slot) {
  // The switch has no default case, so a compiler that checks enum switches can report a panel
  // added without an icon. The empty name after it covers a value outside the enum.
  switch (slot) {
    case LeftPanel::Templates:
      return QStringLiteral("template");
    case LeftPanel::Elements:
      return QStringLiteral("category");
    case LeftPanel::Assets:
      return QStringLiteral("photo");
    case LeftPanel::AI:
      return QStringLiteral("wand");
    case LeftPanel::Models:
      return QStringLiteral("cpu");
    case LeftPanel::Jobs:
      return QStringLiteral("list-details");
  }
  return {};
}

QString rail_label(LeftPanel slot) {
  // Looked up by the slot's number, so the order has to follow the values of LeftPanel. These
  // names stay untranslated because they end up in object names such as "railTab_AI", which must
  // not change with the language.
  static const QStringList labels{"Templates", "Elements", "Assets", "AI", "Models", "Jobs"};
  return labels.value(static_cast<int>(slot));
}

// The label under a rail tab, in the interface's language.
QString rail_text(LeftPanel slot) {
  // Needs one text for each LeftPanel value, at that value's number and in the same order as
  // rail_label, because the slot indexes the array directly.
  static const char* const texts[] = {
      QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Templates"), QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Elements"),
      QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Assets"),    QT_TRANSLATE_NOOP("maquetra::EditorWindow", "AI"),
      QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Models"),    QT_TRANSLATE_NOOP("maquetra::EditorWindow", "Jobs")};
  return EditorWindow::tr(texts[static_cast<int>(slot)]);
}

// The name is the bare file name in the application's resources: "pointer" becomes
// ":/icons/pointer.svg".
QIcon bundled_icon(const QString& name) { return QIcon(QStringLiteral(":/icons/%1.svg").arg(name)); }

// The heading of a panel, styled by the application theme.
QLabel* section_heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Headings share this name on purpose: it is what a style sheet selects them by, not a unique
  // key for finding one label.
  label->setObjectName(QStringLiteral("sectionHeading"));
  return label;
}

// Takes what is dragged onto the canvas in one format: the view's own handling would pass
// it to the scene, which takes no drops.
class CanvasDropFilter final : public QObject {
 public:
  // The view becomes the filter's parent, so the filter is deleted with it and view_ cannot
  // outlive its target. One filter handles one format.
  CanvasDropFilter(QGraphicsView* view, QString mime_type, std::function<void(const QByteArray&, QPointF)> drop)
      : QObject(view), view_(view), mime_type_(std::move(mime_type)), drop_(std::move(drop)) {}

  // True ends the event here; false lets it go on to other filters and then to the viewport's own
  // handling.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        // The cast holds for both cases, as QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Other formats are passed on, which lets several filters, each for its own format, share
        // one viewport.
        if (!drag->mimeData()->hasFormat(mime_type_)) return false;
        // Qt delivers a drop only where the drag was accepted before. The copy action tells the
        // source to keep its data, where a move could make it remove them.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasFormat(mime_type_)) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The bytes and the position are taken out now, because the event and its mime data are
        // gone by the time the queued call runs.
        const QByteArray data = drop->mimeData()->data(mime_type_);
        // The filter sits on the viewport, so the event's position is in viewport coordinates,
        // which is what mapToScene expects.
        const QPointF at = view_->mapToScene(drop->position().toPoint());
        // Taken once the drag has ended: an insert may first ask where to save the project.
        QMetaObject::invokeMethod(this, [this, data, at] { drop_(data, at); }, Qt::QueuedConnection);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QGraphicsView* view_;
  QString mime_type_;
  std::function<void(const QByteArray&, QPointF)> drop_;
};

// A column of widgets edge to edge.
QVBoxLayout* column_layout(QWidget* column) {
  // Giving the column to the constructor installs the layout on it, and the column then owns the
  // layout. The zero margins are a start that a caller may override, as build_right_column does.
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

// The window's state and the context its controllers see.
class EditorWindow::Impl final : public EditorContext {
 public:
  Impl(EditorWindow& window, const EditorServices& services, ProjectModel project, const QString& project_dir,
       const QString& asset_dir);

  // --- EditorContext ---
  QWidget* window() override { return &q_; }
  const EditorServices& services() const override { return services_; }
  ProjectModel& project() override { return project_; }
  DesignScene& scene() override { return *scene_; }
  HistoryManager& history() override { return history_; }
  EditorFolders& folders() override { return folders_; }
  void sync_scene_paths() override;
  void refresh(EditorRefresh what) override;
  void rebuild_scene() override;
  void while_rebuilding(const std::function<void()>& change) override;
  void replace_project(ProjectModel project) override;
  LayerModel* selected_layer() override;
  std::vector<LayerModel*> selected_layers() override;
  void set_alignment_hint(const QString& message = QString()) override;
  void add_left_panel(LeftPanel slot, QWidget* panel) override;
  void show_left_panel(LeftPanel slot) override;
  void set_properties_panel(QWidget* panel, PropertiesLoader loader) override;
  void set_context_bar(QWidget* bar) override;
  void add_publish_widget(QWidget* widget) override;
  QAction* command_action(EditorCommand command) override;
  void set_save_status(const QString& text) override;
  void set_status_line_provider(StatusLine line, TextProvider provider) override;
  void refresh_status_line(StatusLine line) override;
  void set_page_strip(QWidget* strip, std::function<void()> refresh) override;
  double zoom() const override { return canvas_view_->zoom(); }
  void set_zoom(double factor) override { canvas_view_->set_zoom(factor); }
  void fit_page() override { canvas_view_->fit_page(); }
  QRectF visible_page_area() override;
  void set_canvas_handlers(CanvasHandlers handlers) override;
  void accept_canvas_drops(const QString& mime_type,
                           std::function<void(const QByteArray& data, QPointF at)> drop) override;
  bool transparent_png() const override { return transparent_png_box_->isChecked(); }
  void set_transparent_png(bool transparent) override { transparent_png_box_->setChecked(transparent); }
  void mark_saved() override;
  void announce_records_changed() override { emit q_.records_changed(); }
  void attempt(const QString& failure_title, const std::function<void()>& action) override;
  bool run_command(EditorCommand command) override;
  // Worth asking before command_action, which makes an action even for a command that has no
  // handler.
  bool command_bound(EditorCommand command) const override { return commands_.contains(command); }
  QString current_step_name() const override { return step_name_; }
  std::vector<EditorController*> controllers() const override;

  // --- The window ---
  // The controllers of the features; each new feature is one line here.
  void register_controllers();
  // Builds a controller with this object as its context, then lets it bind its commands. A
  // controller joins the list after its constructor has returned, so while it is being built,
  // controllers() shows those registered before it.
  template <class T>
  void add_controller() {
    controllers_.push_back(std::make_unique<T>(*this));
    controllers_.back()->register_commands(commands_);
  }
  void build_layout();
  QWidget* build_rail();
  QWidget* build_middle_column();
  QWidget* build_tools_bar(QWidget* parent);
  QWidget* build_right_column();
  QWidget* build_layers_pane(QWidget* parent);
  void build_status_bar();
  void build_menus();
  void build_buttons();
  void build_command_bar();
  QToolButton* command_bar_button(const CommandBarItem& item, QWidget* parent);
  QLabel* add_status_label(QBoxLayout* layout, StatusLine line, const QString& style,
                           const QString& object_name = QString());
  void choose_tool(const QString& tool);
  void place_with_tool(CanvasTool tool, const QRectF& box);
  void show_tool(CanvasTool tool);
  void toggle_left_panel(LeftPanel slot);
  void focus_panel(QWidget* panel);
  void fit_columns_to_width();
  void toggle_layer_flag(const QString& layer_id, LayerRowDelegate::Toggle toggle);
  void select_layer_row(const QString& layer_id);

  void refresh_all();
  void refresh_layers_list();
  void refresh_properties_panel();
  void refresh_page_strip();
  void on_scene_selection_changed();
  void on_layers_list_selection_changed();

  bool has_unsaved_changes();
  // Asks about unsaved changes; true when the window may close.
  bool confirm_close();
  void shut_down();

  // The window owns this object, so the reference stays valid for the object's whole life.
  EditorWindow& q_;
  EditorServices services_;
  // The document itself. replace_project assigns it as a whole, so pointers into its layers, such
  // as selected_layer returns, must not be kept across commands.
  ProjectModel project_;
  EditorFolders folders_;
  HistoryManager history_;
  // Owned here and not by the view. Canvas edits are brought into project_ with
  // sync_back_to_project.
  std::unique_ptr<DesignScene> scene_;
  // A full copy of the document as it was opened or last saved; has_unsaved_changes compares
  // against it by value.
  ProjectModel saved_document_;
  QString alignment_hint_ = initial_alignment_hint();
  // While this is true, on_scene_selection_changed does nothing. while_rebuilding sets and
  // restores it.
  bool rebuilding_ = false;
  // Set by shut_down; from then on confirm_close agrees without asking.
  bool closed_ = false;
  // The name of the command that is running, for current_step_name. Outside a command it stays at
  // this default.
  QString step_name_ = EditorWindow::tr("Edit");

  // Filled while the controllers are registered; the controls built afterwards read it to leave
  // out commands nobody handles.
  EditorCommandTable commands_;
  // Registration order is also the order in which refresh_all and shut_down visit the controllers.
  std::vector<std::unique_ptr<EditorController>> controllers_;
  // The one shared action of a command, or, for a command with a menu of choices, the entry that
  // opens its submenu. The pointers do not own the actions.
  std::map<EditorCommand, QAction*> actions_;
  // Where build_buttons puts each area's buttons. The layout code fills it in, so build_layout has
  // to run first.
  std::map<ButtonArea, QBoxLayout*> button_areas_;
  // Empty until a controller hands over the properties panel; refresh_properties_panel checks for
  // that.
  PropertiesLoader properties_loader_;
  QScrollArea* properties_scroll_ = nullptr;
  QStringList properties_ids_;  // the layers the properties panel shows
  std::map<StatusLine, TextProvider> status_providers_;
  std::map<StatusLine, QLabel*> status_labels_;
  // Both arrays are indexed by the number of the LeftPanel slot and hold null where no panel has
  // been added.
  std::array<QWidget*, 6> left_panels_{};
  std::array<QToolButton*, 6> rail_tabs_{};

  CommandBar* command_bar_ = nullptr;
  QVBoxLayout* rail_layout_ = nullptr;
  QStackedWidget* left_stack_ = nullptr;
  QWidget* right_column_ = nullptr;
  QSplitter* panels_splitter_ = nullptr;
  QHBoxLayout* top_row_ = nullptr;
  QWidget* tools_bar_ = nullptr;
  QButtonGroup* tools_ = nullptr;
  CollapsibleSection* publish_section_ = nullptr;
  QVBoxLayout* publish_layout_ = nullptr;
  QVBoxLayout* canvas_column_ = nullptr;  // the canvas, then the page strip
  // Empty until set_page_strip is called, and refresh_page_strip then does nothing.
  std::function<void()> refresh_page_strip_;
  CanvasView* canvas_view_ = nullptr;
  QLabel* alignment_label_ = nullptr;
  QLabel* save_status_label_ = nullptr;
  QListWidget* layers_list_ = nullptr;
  LayerRowDelegate* layer_rows_ = nullptr;
  // The box is itself the store of the setting: transparent_png and set_transparent_png read and
  // write its check mark.
  QCheckBox* transparent_png_box_ = nullptr;
};

EditorWindow::Impl::Impl(EditorWindow& window, const EditorServices& services, ProjectModel project,
                         const QString& project_dir, const QString& asset_dir)
    : q_(window), services_(services), project_(std::move(project)) {
  folders_.project_dir = project_dir;
  // A given asset folder wins. Otherwise project folder "/work/flyer" leads to
  // "/work/flyer/assets", and with neither the path stays empty.
  folders_.asset_dir = !asset_dir.isEmpty()     ? asset_dir
                       : !project_dir.isEmpty() ? QDir(project_dir).filePath(QStringLiteral("assets"))
                                                : QString();
  // Without a project folder, the asset folder belongs to the template. It is remembered so that
  // sync_scene_paths can go on reading pictures from it after the design has been given a folder.
  if (project_dir.isEmpty()) folders_.template_asset_dir = folders_.asset_dir;
  scene_ = std::make_unique<DesignScene>(project_, folders_.project_dir, folders_.asset_dir);
  // The opening state as the canvas lays it out (stacking numbers, text heights), so that
  // the first command's snapshot before it is this very state and not a step of its own.
  scene_->sync_back_to_project();
  history_.capture(project_, folders_.template_asset_dir);
  // Copied after the sync as well: has_unsaved_changes syncs before it compares, so a copy taken
  // earlier could make an untouched document count as changed.
  saved_document_ = project_;
}

// The order matters where one controller relies on another, since each is built and bound before
// the next, and refreshes and shutdown follow the same sequence.
void EditorWindow::Impl::register_controllers() {
  add_controller<EditorFileController>();
  add_controller<EditorInsertController>();
  add_controller<EditorHistoryController>();
  add_controller<EditorPageController>();
  add_controller<EditorLayerController>();
  add_controller<EditorPropertiesController>();
  add_controller<EditorTemplateController>();
  add_controller<EditorExportController>();
  add_controller<EditorExportDialogController>();
  add_controller<EditorBulkCreateController>();
  add_controller<EditorPublishingController>();
  add_controller<EditorRecoveryController>();
  add_controller<EditorJobsController>();
  add_controller<EditorAiController>();
  add_controller<EditorAiToolsController>();
  add_controller<EditorPubImportController>();
  add_controller<EditorBrandController>();
  add_controller<EditorCreatorStudioController>();
  add_controller<EditorCanvasController>();
  add_controller<EditorCropController>();
  add_controller<EditorClipboardController>();
}

EditorWindow::EditorWindow(const EditorServices& services, ProjectModel project, const QString& project_dir,
                           const QString& asset_dir, QWidget* parent)
    : QMainWindow(parent),
      d_(std::make_unique<Impl>(*this, services, std::move(project), project_dir, asset_dir)) {
  setWindowTitle(tr("Maquetra - %1").arg(d_->project_.name));
  resize_within_screen(*this, QSize(1680, 980));
  // The stack, splitter, labels and button areas made here are what the context methods work on,
  // so this has to come before any controller is built.
  d_->build_layout();
  d_->register_controllers();
  // The menus come before the buttons and the bar: for a command with a menu of choices,
  // build_menus stores the submenu's entry as the command's action, which later callers then
  // receive.
  d_->build_menus();
  d_->build_buttons();
  d_->build_command_bar();
  // The first refresh waits until the controllers and controls exist, because it visits the
  // controllers and fills the widgets.
  d_->refresh_all();
  // Comes last, so that a lookup in the registry finds a window that is completely built.
  services.editors.add(this);
}

void EditorWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Needs the right column to exist. A hidden widget gets its resize event when it is shown, so
  // the resize in the constructor, before build_layout, does not arrive here too early.
  d_->fit_columns_to_width();
}

// Every notification of the scene and of the window's own widgets is cut first: the
// handlers belong to the state and controllers that go before the widgets do.
EditorWindow::~EditorWindow() {
  // The child widgets are deleted by the QMainWindow base after d_ is gone. A signal sent in that
  // phase would otherwise run a lambda that uses the destroyed Impl.
  d_->scene_->disconnect(this);
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
  // The controllers reach the scene through their context, so they have to go while it still
  // exists.
  d_->controllers_.clear();
  d_->scene_.reset();
}

// The live document and not a copy. It is handed out without a sync, so recent canvas edits may
// still be missing, unlike in has_unsaved_changes.
ProjectModel& EditorWindow::project() { return d_->project_; }
DesignScene& EditorWindow::scene() { return *d_->scene_; }
HistoryManager& EditorWindow::history() { return d_->history_; }
const QString& EditorWindow::project_dir() const { return d_->folders_.project_dir; }
const QString& EditorWindow::asset_dir() const { return d_->folders_.asset_dir; }
const QString& EditorWindow::template_asset_dir() const { return d_->folders_.template_asset_dir; }
EditorContext& EditorWindow::context() { return *d_; }
bool EditorWindow::run_command(EditorCommand command) { return d_->run_command(command); }
bool EditorWindow::has_unsaved_changes() { return d_->has_unsaved_changes(); }
bool EditorWindow::is_closed() const { return d_->closed_; }

// Gives null for a command without a handler, where the Impl's version would make an action that
// does nothing when triggered.
QAction* EditorWindow::command_action(EditorCommand command) const {
  if (!d_->commands_.contains(command)) return nullptr;
  return d_->command_action(command);
}

std::vector<EditorController*> EditorWindow::controllers() const { return d_->controllers(); }

// --- Commands and their controls ---

bool EditorWindow::Impl::run_command(EditorCommand command) {
  // False means that nothing is bound to the command. A handler that failed still gives true,
  // because attempt has already shown the error.
  const EditorCommandTable::Handler* handler = commands_.find(command);
  if (handler == nullptr) return false;
  // The previous name is kept because a handler may run another command: while A runs B, the name
  // goes from A to B and back to A. attempt catches the handler's std::exception, so the name is
  // put back after a failure too.
  const QString outer = std::exchange(step_name_, command_step_name(command));
  attempt(command_failure_title(command), *handler);
  step_name_ = outer;
  return true;
}

// Turns a std::exception into a message box, so that it does not travel on into Qt's event loop.
// Nothing is rolled back here: what the action changed before it threw stays changed.
void EditorWindow::Impl::attempt(const QString& failure_title, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    user_interaction().critical(&q_, failure_title, QString::fromUtf8(error.what()));
  }
}

// One action per command, made when a control first asks for it: the menu entry, the
// command bar's button and the bar that follows the selection all show its state.
QAction* EditorWindow::Impl::command_action(EditorCommand command) {
  // A reference to the map's slot, which is null for a command asked for the first time; assigning
  // to it below stores the new action for later callers.
  QAction*& action = actions_[command];
  if (action != nullptr) return action;
  // The window is the parent, so the action outlives any menu or button that shows it.
  action = new QAction(command_icon(command), command_text(command), &q_);
  action->setEnabled(command_enabled(command, history_));
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (entry.command != command) continue;
    // A key listed twice would make the shortcut ambiguous and do nothing.
    QList<QKeySequence> keys{entry.shortcut};
    // An alternate key equal to the main one, or listed twice, is added once.
    for (const QKeySequence& key : entry.alternate_shortcuts) {
      if (!keys.contains(key)) keys << key;
    }
    action->setShortcuts(keys);
    // The command's first menu entry decides its shortcuts; further entries for the same command
    // are not looked at.
    break;
  }
  connect(action, &QAction::triggered, &q_, [this, command] { run_command(command); });
  return action;
}

QToolButton* EditorContext::command_button(EditorCommand command, QWidget* parent) {
  // Built around the shared action, so a controller's own button triggers the same command as the
  // menu entry and shares its enabled state.
  return make_command_button(command_action(command), command_label(command), parent);
}

void EditorWindow::Impl::build_menus() {
  // Keyed by the table's untranslated menu name. Entries with the same name share a menu, the
  // menus appear in the order of their first bound entry, and a menu whose commands all lack a
  // handler is not created.
  QMap<QString, QMenu*> menus;
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (!commands_.contains(entry.command)) continue;
    QMenu*& menu = menus[entry.menu];
    if (menu == nullptr) menu = q_.menuBar()->addMenu(translated_command_text(entry.menu));
    if (const EditorCommandTable::MenuBuilder* builder = commands_.find_menu(entry.command)) {
      // The builder supplies the choices; the title and icon come from the entry, so the submenu
      // looks like an ordinary command in its parent menu.
      QMenu* choices = (*builder)(menu);
      choices->setTitle(translated_command_text(entry.text));
      choices->setIcon(command_icon(entry.command));
      // Later calls of command_action for this command return the submenu's entry and do not
      // create a plain action.
      actions_[entry.command] = menu->addMenu(choices);
      continue;
    }
    menu->addAction(command_action(entry.command));
  }
}

// The layer row's and the publish panel's buttons. The layer row shows icons only: its
// commands name themselves in their tool tips.
void EditorWindow::Impl::build_buttons() {
  for (const ButtonEntry& entry : editor_button_entries()) {
    if (!commands_.contains(entry.command)) continue;
    // The widget that carries the area's layout. at() throws for an area that the layout code did
    // not register.
    QWidget* parent = button_areas_.at(entry.area)->parentWidget();
    QToolButton* button = make_command_button(command_action(entry.command), translated_command_text(entry.text), parent);
    if (!entry.object_name.isEmpty()) button->setObjectName(entry.object_name);
    if (entry.area == ButtonArea::LayerRow) {
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
      // The publish panel stacks its buttons in one column, so each is stretched to the column's
      // width.
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    button_areas_.at(entry.area)->addWidget(button);
  }
}

QToolButton* EditorWindow::Impl::command_bar_button(const CommandBarItem& item, QWidget* parent) {
  // Keeps the item's order and drops commands without a handler. If none is left, the result is
  // null and the callers leave the item out.
  QList<EditorCommand> bound;
  for (const EditorCommand command : item.commands) {
    if (commands_.contains(command)) bound << command;
  }
  if (bound.isEmpty()) return nullptr;
  // These two kinds show one command, the first that is bound; the kinds below open a menu.
  if (item.kind == CommandBarItemKind::Button || item.kind == CommandBarItemKind::IconButton) {
    QToolButton* button = make_command_button(command_action(bound.front()), translated_command_text(item.label), parent);
    if (item.kind == CommandBarItemKind::IconButton) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
  }
  auto* menu = new QMenu(parent);
  for (const EditorCommand command : bound) {
    // Commands with choices are held back for the second loop, so that they do not also appear as
    // a plain entry.
    if (commands_.find_menu(command) == nullptr) menu->addAction(command_action(command));
  }
  // A command that offers choices adds them after the plain commands.
  for (const EditorCommand command : bound) {
    if (const EditorCommandTable::MenuBuilder* builder = commands_.find_menu(command)) {
      menu->addSeparator();
      // The choices are put straight into this menu, one level flatter than in the menu bar. The
      // builder runs again for this, so it has to be able to give a menu more than once.
      menu->addActions((*builder)(menu)->actions());
    }
  }
  // A split button runs its first bound command when clicked and takes the icon from that action.
  // Other menu buttons have no action of their own and need the item's icon.
  const bool split = item.kind == CommandBarItemKind::Split;
  return make_command_button(split ? command_action(bound.front()) : nullptr, translated_command_text(item.label), parent, menu,
                             split ? QIcon() : bundled_icon(item.icon));
}

// The bar above the canvas, built from the command bar table: the groups that have a bound
// command, folding from the right when the window is narrow; "Save Project" at the end.
// The export menu also holds "Transparent PNG", which the PNG export reads.
void EditorWindow::Impl::build_command_bar() {
  auto* toolbar = new QToolBar(tr("Commands"), &q_);
  toolbar->setObjectName(QStringLiteral("editorToolbar"));
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(QSize(18, 18));
  q_.addToolBar(Qt::TopToolBarArea, toolbar);
  command_bar_ = new CommandBar(toolbar);
  for (const CommandBarGroup& group : editor_command_bar_groups()) {
    QList<QToolButton*> buttons;
    // What the group offers once it is folded into a single button.
    QList<QAction*> folded;
    for (const CommandBarItem& item : group.items) {
      QToolButton* button = command_bar_button(item, command_bar_);
      if (button == nullptr) continue;
      buttons << button;
      if (QMenu* menu = button->menu()) {
        // A null entry parts a menu's actions from what stands before them, and none is put at the
        // start. A plain button A followed by a menu with B and C gives A, null, B, C.
        if (!folded.isEmpty()) folded << nullptr;
        folded += menu->actions();
      } else {
        folded << command_action(item.commands.front());
      }
    }
    // A group in which no command is bound does not appear in the bar.
    if (buttons.isEmpty()) continue;
    // Compared with the table's name, not the translated one, so it works in any interface
    // language.
    if (group.name == QLatin1String("Export") && buttons.front()->menu() != nullptr) {
      QMenu* menu = buttons.front()->menu();
      menu->addSeparator();
      auto* holder = new QWidgetAction(menu);
      // The box was made in build_layout, so that transparent_png already works while the
      // controllers are built. Here it moves into the menu, and the widget action takes over its
      // ownership.
      transparent_png_box_->setParent(menu);
      transparent_png_box_->setContentsMargins(8, 2, 8, 2);
      holder->setDefaultWidget(transparent_png_box_);
      menu->addAction(holder);
    }
    // Buttons of a group that must not fold are added one by one and stay visible at any width.
    if (!group.foldable) {
      for (QToolButton* button : buttons) command_bar_->add_fixed(button);
      continue;
    }
    command_bar_->add_group(translated_command_text(group.name), bundled_icon(group.icon), buttons, folded);
  }
  for (const CommandBarItem& item : editor_command_bar_trailing()) {
    if (QToolButton* button = command_bar_button(item, command_bar_)) {
      button->setObjectName(QStringLiteral("saveButton"));
      command_bar_->add_trailing(button);
    }
  }
  toolbar->addWidget(command_bar_);
}

// --- Tools ---

void EditorWindow::Impl::choose_tool(const QString& tool) {
  static const QMap<QString, CanvasTool> placing = {
      {"Text", CanvasTool::Text}, {"Rectangle", CanvasTool::Rectangle}, {"Ellipse", CanvasTool::Ellipse}};
  if (placing.contains(tool)) {
    canvas_view_->set_tool(placing.value(tool));
    // Clicking the tool button leaves the canvas without the focus; it is given back so that keys
    // such as Escape reach the view.
    canvas_view_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Select, and the tools that act at once and hand back to it.
  canvas_view_->set_tool(CanvasTool::Select);
  // The click has checked the Image or AI button in the exclusive group. This moves the mark back
  // to Select, since neither of them is a lasting mode.
  show_tool(CanvasTool::Select);
  if (tool == QLatin1String("Image")) {
    run_command(EditorCommand::ImportImage);
  } else if (tool == QLatin1String("AI")) {
    show_left_panel(LeftPanel::AI);
  }
}

void EditorWindow::Impl::place_with_tool(CanvasTool tool, const QRectF& box) {
  // Null when no insert controller is registered; the tool then stays as it was.
  auto* insert = q_.controller<EditorInsertController>();
  if (insert == nullptr) return;
  // Back to Select before the insert, so that one drawn box places one object and a failed insert
  // does not leave the drawing tool active.
  canvas_view_->set_tool(CanvasTool::Select);
  // Called directly and not through run_command, so the step name stays the one in force, which
  // outside a command is the default.
  attempt(tr("Insert Failed"), [&] { insert->insert_drawn(tool, box); });
}

void EditorWindow::Impl::show_tool(CanvasTool tool) {
  static const QMap<CanvasTool, QString> names = {{CanvasTool::Select, "Select"},
                                                  {CanvasTool::Text, "Text"},
                                                  {CanvasTool::Rectangle, "Rectangle"},
                                                  {CanvasTool::Ellipse, "Ellipse"}};
  for (QAbstractButton* button : tools_->buttons()) {
    // The exclusive group unchecks the other buttons. setChecked does not emit clicked, so this
    // cannot call choose_tool again and loop.
    if (button->objectName() == QStringLiteral("tool_") + names.value(tool)) button->setChecked(true);
  }
}

// A panel takes the focus in its first control that takes it from the keyboard.
void EditorWindow::Impl::focus_panel(QWidget* panel) {
  if (panel == nullptr) return;
  // The panel itself is tried first, then its descendants, so a panel that accepts the focus keeps
  // it.
  QList<QWidget*> candidates{panel};
  candidates += panel->findChildren<QWidget*>();
  for (QWidget* widget : candidates) {
    // TabFocus is one bit of the policy: StrongFocus contains it and passes, while ClickFocus
    // alone does not.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// --- Layout ---

void EditorWindow::Impl::build_layout() {
  // Made first and under the window, because set_transparent_png and its getter use it long before
  // the command bar moves it into a menu.
  transparent_png_box_ = new QCheckBox(tr("Transparent PNG"), &q_);
  auto* central = new QWidget(&q_);
  central->setObjectName(QStringLiteral("editorCentral"));
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(build_rail());
  left_stack_ = new QStackedWidget(central);
  left_stack_->setObjectName(QStringLiteral("leftPanels"));
  left_stack_->setFixedWidth(kLeftPanelWidth);
  // Hidden until a rail tab is clicked, so it takes no width and the canvas column starts right
  // beside the rail.
  left_stack_->hide();
  columns->addWidget(left_stack_);
  // The middle column alone has a stretch factor, so width gained by closing a panel or enlarging
  // the window goes to the canvas.
  columns->addWidget(build_middle_column(), 1);
  columns->addWidget(build_right_column());
  q_.setCentralWidget(central);
  build_status_bar();
}

// The rail of the left column: one tab per panel; the open panel takes the column's full
// height, and clicking its tab again closes it so that the canvas takes the room.
QWidget* EditorWindow::Impl::build_rail() {
  auto* rail = new QWidget(&q_);
  rail->setObjectName(QStringLiteral("leftRail"));
  rail->setFixedWidth(kRailWidth);
  rail_layout_ = new QVBoxLayout(rail);
  rail_layout_->setContentsMargins(2, 8, 2, 8);
  rail_layout_->setSpacing(4);
  // This stretch stays last: tabs are inserted before it and so gather at the top of the rail.
  rail_layout_->addStretch(1);
  return rail;
}

void EditorWindow::Impl::add_left_panel(LeftPanel slot, QWidget* panel) {
  const auto index = static_cast<size_t>(slot);
  int position = 0;
  // Counts the panels in lower slots, so the tabs follow the slot order whatever order the
  // controllers add them in. With slots 0 and 3 filled, a panel for slot 2 goes to position 1.
  for (size_t i = 0; i < index; ++i) position += left_panels_[i] != nullptr ? 1 : 0;
  left_panels_[index] = panel;
  // The stack and the rail use the same position, which keeps pages and tabs in step.
  left_stack_->insertWidget(position, panel);
  auto* tab = new QToolButton(rail_layout_->parentWidget());
  tab->setObjectName(QStringLiteral("railTab_") + rail_label(slot));
  tab->setText(rail_text(slot));
  tab->setIcon(bundled_icon(rail_icon(slot)));
  tab->setIconSize(QSize(22, 22));
  tab->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tab->setCheckable(true);
  tab->setAutoRaise(true);
  QFont small = tab->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  tab->setFont(small);
  tab->setToolTip(rail_text(slot));
  // The rail widens to the longest label, as languages with longer words need.
  QWidget* rail = rail_layout_->parentWidget();
  // setFixedWidth sets the minimum as well, so minimumWidth() is the present width and the rail
  // can only grow. A label 70 px wide needs 82, which turns a rail of 60 into one of 82 with tabs
  // of 78.
  rail->setFixedWidth(std::max(rail->minimumWidth(), QFontMetrics(small).horizontalAdvance(tab->text()) + 12));
  // Includes the new tab, already a child of the rail, and the earlier ones, so that all share one
  // width.
  for (QToolButton* other : rail->findChildren<QToolButton*>()) other->setFixedWidth(rail->minimumWidth() - 4);
  connect(tab, &QToolButton::clicked, &q_, [this, slot] { toggle_left_panel(slot); });
  rail_layout_->insertWidget(position, tab);
  rail_tabs_[index] = tab;
  // The AI tool opens this panel, so its button, hidden by build_tools_bar, appears once the panel
  // is there.
  if (slot == LeftPanel::AI && tools_ != nullptr) {
    for (QAbstractButton* button : tools_->buttons()) {
      if (button->objectName() == QLatin1String("tool_AI")) button->show();
    }
  }
}

void EditorWindow::Impl::toggle_left_panel(LeftPanel slot) {
  QWidget* panel = left_panels_[static_cast<size_t>(slot)];
  // isVisibleTo asks whether the stack would show if the window did. isVisible would be false
  // before the window is on screen and would make an open panel look closed.
  const bool closing = left_stack_->isVisibleTo(&q_) && left_stack_->currentWidget() == panel;
  if (closing) {
    left_stack_->hide();
  } else {
    left_stack_->setCurrentWidget(panel);
    left_stack_->show();
  }
  // Each tab is set explicitly: the tabs are checkable on their own, without an exclusive group,
  // so a click has flipped the clicked one and left the others alone.
  for (size_t i = 0; i < rail_tabs_.size(); ++i) {
    if (rail_tabs_[i] != nullptr) rail_tabs_[i]->setChecked(!closing && left_panels_[i] == panel);
  }
}

void EditorWindow::Impl::show_left_panel(LeftPanel slot) {
  QWidget* panel = left_panels_[static_cast<size_t>(slot)];
  if (panel == nullptr) return;
  // Toggling an open panel would close it, so the toggle runs only when another panel or none is
  // showing.
  if (!(left_stack_->isVisibleTo(&q_) && left_stack_->currentWidget() == panel)) toggle_left_panel(slot);
  focus_panel(panel);
}

QWidget* EditorWindow::Impl::build_middle_column() {
  auto* column = new QWidget(&q_);
  column->setObjectName(QStringLiteral("canvasColumn"));
  QVBoxLayout* layout = column_layout(column);
  layout->setSpacing(0);

  // Kept as a member because set_context_bar later adds the bar that shares this row with the
  // tools.
  top_row_ = new QHBoxLayout();
  top_row_->setContentsMargins(4, 0, 0, 0);
  top_row_->setSpacing(4);
  top_row_->addWidget(build_tools_bar(column));
  layout->addLayout(top_row_);

  canvas_view_ = new CanvasView(scene_.get(), column);
  layout->addWidget(canvas_view_, 1);
  // Goes through the command, so that deleting from the canvas gets the same step name and error
  // message as the menu entry.
  connect(canvas_view_, &CanvasView::delete_pressed, &q_,
          [this] { run_command(EditorCommand::DeleteSelected); });
  connect(canvas_view_, &CanvasView::place_requested, &q_,
          [this](CanvasTool tool, const QRectF& box) { place_with_tool(tool, box); });
  connect(canvas_view_, &CanvasView::tool_changed, &q_, [this](CanvasTool tool) { show_tool(tool); });
  // The scene also sends this for selection changes made by code. That is why rebuilds run under
  // while_rebuilding, and why selecting a row in the list comes back here.
  connect(scene_.get(), &QGraphicsScene::selectionChanged, &q_, [this] { on_scene_selection_changed(); });

  canvas_column_ = layout;
  return column;
}

// The tools as one row of icons: Select, Text, Rectangle, Ellipse, Image and (with the AI
// panel) AI. Escape on the canvas returns to Select.
QWidget* EditorWindow::Impl::build_tools_bar(QWidget* parent) {
  tools_bar_ = new QWidget(parent);
  tools_bar_->setObjectName(QStringLiteral("toolsBar"));
  auto* row = new QHBoxLayout(tools_bar_);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(1);
  tools_ = new QButtonGroup(tools_bar_);
  // Keeps exactly one tool marked at a time; choose_tool and show_tool rely on it and never
  // uncheck a button themselves.
  tools_->setExclusive(true);
  for (const ToolEntry& entry : tool_entries()) {
    auto* button = new QToolButton(tools_bar_);
    button->setObjectName(QStringLiteral("tool_") + entry.name);
    // A runtime string can be translated here because the table marked it for this same context.
    button->setText(EditorWindow::tr(entry.name.toUtf8().constData()));
    button->setIcon(bundled_icon(entry.icon));
    button->setIconSize(QSize(18, 18));
    button->setToolTip(EditorWindow::tr(entry.tip));
    button->setCheckable(true);
    button->setAutoRaise(true);
    tools_->addButton(button);
    row->addWidget(button);
    const QString name = entry.name;
    // Reacts to clicked and not to toggled, so that marking a tool from code does not start it.
    connect(button, &QToolButton::clicked, &q_, [this, name] { choose_tool(name); });
    if (name == QLatin1String("AI")) button->hide();  // until the AI panel is there
  }
  tools_->buttons().front()->setChecked(true);
  auto* line = new QFrame(tools_bar_);
  line->setFrameShape(QFrame::VLine);
  line->setObjectName(QStringLiteral("commandBarSeparator"));
  row->addSpacing(4);
  row->addWidget(line);
  return tools_bar_;
}

void EditorWindow::Impl::set_context_bar(QWidget* bar) {
  // The bar moves under the canvas column and takes what the tools leave of the row.
  bar->setParent(tools_bar_->parentWidget());
  top_row_->addWidget(bar, 1);
}

QWidget* EditorWindow::Impl::build_right_column() {
  right_column_ = new QWidget(&q_);
  right_column_->setObjectName(QStringLiteral("rightColumn"));
  // A starting value; fit_columns_to_width corrects it with the first resize event.
  right_column_->setFixedWidth(kRightColumnMinimum);
  QVBoxLayout* layout = column_layout(right_column_);
  layout->setContentsMargins(6, 6, 6, 6);

  // Properties above layers, the user dragging the line between them; the properties get
  // the larger share, as a text layer's rows are many.
  panels_splitter_ = new QSplitter(Qt::Vertical, right_column_);
  panels_splitter_->setObjectName(QStringLiteral("rightPanelsSplitter"));
  // Neither panel can be dragged down to nothing, so neither can get lost.
  panels_splitter_->setChildrenCollapsible(false);
  // The layers pane is alone in the splitter for now. set_properties_panel inserts the properties
  // above it at index 0.
  build_layers_pane(panels_splitter_);
  layout->addWidget(panels_splitter_, 1);

  // The publishing workflow folds away under the layers: readiness, hints and its buttons.
  publish_section_ = new CollapsibleSection(tr("Publish"), right_column_);
  publish_section_->setObjectName(QStringLiteral("publishPanel"));
  publish_layout_ = column_layout(publish_section_->body());
  publish_layout_->setSpacing(4);
  // The four status lines start hidden, and each appears when its provider returns some text.
  add_status_label(publish_layout_, StatusLine::FirstProjectHint, QStringLiteral("color: #475569; font-size: 12px;"));
  add_status_label(publish_layout_, StatusLine::BrandStatus,
                   QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"), "brandStatusHint");
  add_status_label(publish_layout_, StatusLine::RecoveryStatus, QStringLiteral("color: #7C2D12; font-size: 12px;"),
                   QStringLiteral("recoveryStatusHint"));
  add_status_label(publish_layout_, StatusLine::Coachmark, QStringLiteral("color: #7c3aed; font-size: 12px;"),
                   QStringLiteral("coachmarkHint"));
  auto* buttons = new QWidget(publish_section_->body());
  auto* button_column = new QVBoxLayout(buttons);
  button_column->setContentsMargins(0, 0, 0, 0);
  button_column->setSpacing(0);
  // Registers the column for build_buttons, which runs after the controllers have bound their
  // commands.
  button_areas_[ButtonArea::PublishPanel] = button_column;
  publish_layout_->addWidget(buttons);
  publish_section_->set_expanded(false);
  layout->addWidget(publish_section_);
  return right_column_;
}

QWidget* EditorWindow::Impl::build_layers_pane(QWidget* parent) {
  // A widget created with a QSplitter as its parent becomes one of its panes by itself, which is
  // why the caller ignores the return value.
  auto* pane = new QWidget(parent);
  QVBoxLayout* layout = column_layout(pane);
  auto* heading_row = new QHBoxLayout();
  heading_row->setSpacing(0);
  heading_row->addWidget(section_heading(tr("Layers"), pane));
  heading_row->addStretch(1);
  auto* order = new QWidget(pane);
  auto* order_row = new QHBoxLayout(order);
  order_row->setContentsMargins(0, 0, 0, 0);
  order_row->setSpacing(0);
  button_areas_[ButtonArea::LayerRow] = order_row;
  heading_row->addWidget(order);
  layout->addLayout(heading_row);

  layers_list_ = new QListWidget(pane);
  layers_list_->setObjectName(QStringLiteral("layersList"));
  // The list chooses one layer at most. Several layers selected on the canvas are shown by marks
  // on their rows, not by the list's own selection.
  layers_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  layers_list_->setMinimumHeight(120);
  // Sends mouse moves without a pressed button too, which a delegate needs to follow the pointer
  // across a row.
  layers_list_->setMouseTracking(true);
  layers_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // setItemDelegate does not take ownership, so the list is made the delegate's parent.
  layer_rows_ = new LayerRowDelegate(layers_list_);
  layers_list_->setItemDelegate(layer_rows_);
  connect(layers_list_, &QListWidget::itemSelectionChanged, &q_,
          [this] { on_layers_list_selection_changed(); });
  // The toggle runs once the list has finished with the click: the command rebuilds the rows.
  connect(layer_rows_, &LayerRowDelegate::toggle_requested, &q_,
          [this](const QString& layer_id, LayerRowDelegate::Toggle toggle) {
            // The window is the timer's context, so the call is dropped if the window is deleted
            // first. The layer's id is copied, since its row may be gone by then.
            QTimer::singleShot(0, &q_, [this, layer_id, toggle] { toggle_layer_flag(layer_id, toggle); });
          });
  layout->addWidget(layers_list_, 1);
  return pane;
}

void EditorWindow::Impl::build_status_bar() {
  QStatusBar* bar = q_.statusBar();
  bar->setSizeGripEnabled(false);
  save_status_label_ = new QLabel(bar);
  save_status_label_->setObjectName(QStringLiteral("autosaveStatus"));
  save_status_label_->setStyleSheet(QStringLiteral("color: #64748B;"));
  alignment_label_ = new QLabel(bar);
  alignment_label_->setStyleSheet(QStringLiteral("color: #64748B; font-size: 11px;"));
  alignment_label_->setObjectName(QStringLiteral("alignmentHint"));
  bar->addWidget(alignment_label_, 1);
  // A permanent widget stands at the right and is not covered by temporary messages, so the save
  // state stays readable.
  bar->addPermanentWidget(save_status_label_);
}

void EditorWindow::Impl::set_save_status(const QString& text) { save_status_label_->setText(text); }

void EditorWindow::Impl::add_publish_widget(QWidget* widget) {
  widget->setParent(publish_section_->body());
  // Put at the top, above the status lines and the buttons. With several widgets, the one added
  // last stands highest.
  publish_layout_->insertWidget(0, widget);
}

// The side columns give the canvas the room: the right column takes about a fifth of a
// narrow window and at most 340 px of a wide one.
void EditorWindow::Impl::fit_columns_to_width() {
  // A window of 1680 px gives 1680 * 19 / 100 = 319. At 1200 px the result 228 is raised to 248,
  // and at 1900 px the result 361 is lowered to 340.
  const int width = std::clamp(q_.width() * 19 / 100, kRightColumnMinimum, kRightColumnMaximum);
  // Skipped when nothing changes, as setting the width starts another layout pass.
  if (right_column_->width() != width) right_column_->setFixedWidth(width);
}

QLabel* EditorWindow::Impl::add_status_label(QBoxLayout* layout, StatusLine line, const QString& style,
                                             const QString& object_name) {
  auto* label = new QLabel(layout->parentWidget());
  label->setWordWrap(true);
  if (!style.isEmpty()) label->setStyleSheet(style);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  // Hidden while empty, so that an unused line leaves no gap; refresh_status_line shows it.
  label->setVisible(false);
  layout->addWidget(label);
  status_labels_[line] = label;
  return label;
}

void EditorWindow::Impl::set_properties_panel(QWidget* panel, PropertiesLoader loader) {
  // Made without a parent: inserting it into the splitter below gives it one.
  auto* pane = new QWidget;
  QVBoxLayout* layout = column_layout(pane);
  layout->addWidget(section_heading(tr("Properties"), pane));
  // The panel's rows scroll within their share of the column (wide rows sideways too).
  properties_scroll_ = new QScrollArea(pane);
  properties_scroll_->setWidgetResizable(true);
  properties_scroll_->setFrameShape(QFrame::NoFrame);
  // The scroll area takes ownership of the panel.
  properties_scroll_->setWidget(panel);
  properties_scroll_->setMinimumHeight(160);
  layout->addWidget(properties_scroll_, 1);
  panels_splitter_->insertWidget(0, pane);
  // Set after the insert, because only now is index 0 the properties pane and index 1 the layers
  // pane. Extra height is shared 3 to 2.
  panels_splitter_->setStretchFactor(0, 3);
  panels_splitter_->setStretchFactor(1, 2);
  properties_loader_ = std::move(loader);
  // Loads the current selection at once, since the panel may arrive after a layer was selected.
  refresh_properties_panel();
}

void EditorWindow::Impl::set_status_line_provider(StatusLine line, TextProvider provider) {
  status_providers_[line] = std::move(provider);
  // Shows the text straight away, so a provider set after the first refresh is not left blank.
  refresh_status_line(line);
}

void EditorWindow::Impl::refresh_status_line(StatusLine line) {
  // at() throws for a status line that has no label, so a new StatusLine needs an add_status_label
  // call in the layout.
  QLabel* label = status_labels_.at(line);
  const auto provider = status_providers_.find(line);
  // Without a provider the text is empty, and an empty text hides the label.
  const QString text = provider != status_providers_.end() ? provider->second() : QString();
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

// --- Refresh cycle ---

void EditorWindow::Impl::refresh(EditorRefresh what) {
  switch (what) {
    case EditorRefresh::None:
      return;
    case EditorRefresh::PageStrip:
      refresh_page_strip();
      return;
    case EditorRefresh::ReloadPage:
      // The scene has to be rebuilt first: refresh_all syncs the scene back into the document, and
      // old items would be written over the new content.
      rebuild_scene();
      refresh_all();
      return;
    case EditorRefresh::All:
      refresh_all();
      return;
  }
}

void EditorWindow::Impl::refresh_all() {
  const CanvasModel& canvas = project_.canvas();
  canvas_view_->show_page(project_.active_page().page_id, QSizeF(canvas.width, canvas.height));
  refresh_layers_list();
  refresh_properties_panel();
  refresh_page_strip();
  // Called without a message, this shows the last hint again.
  set_alignment_hint();
  for (const StatusLine line : {StatusLine::BrandStatus, StatusLine::RecoveryStatus,
                                StatusLine::FirstProjectHint, StatusLine::Coachmark}) {
    refresh_status_line(line);
  }
  // The controllers come last, when the canvas, the layers list and the properties panel already
  // show the new state.
  for (const auto& controller : controllers_) controller->refresh();
}

void EditorWindow::Impl::rebuild_scene() {
  while_rebuilding([this] {
    // The scene gets the current document first; the page and then the items are built from it.
    scene_->set_project(project_);
    scene_->_build_page();
    scene_->_rebuild_from_project();
  });
}

// Marks the window as rebuilding the scene: the selection changes that removing items
// causes are not user selections and must not write stale items into the document.
void EditorWindow::Impl::while_rebuilding(const std::function<void()>& change) {
  // The previous value is restored, not plain false, so that a nested call does not end the outer
  // rebuild's protection too early.
  const bool previous = rebuilding_;
  rebuilding_ = true;
  try {
    change();
  } catch (...) {
    // If the flag stayed set after an exception, the window would ignore canvas selections from
    // then on.
    rebuilding_ = previous;
    throw;
  }
  rebuilding_ = previous;
}

void EditorWindow::Impl::replace_project(ProjectModel project) {
  // saved_document_ is left alone, so the new document counts as changed unless it equals the last
  // saved one.
  project_ = std::move(project);
  refresh(EditorRefresh::ReloadPage);
}

void EditorWindow::Impl::sync_scene_paths() {
  // Without a project folder, the asset folder stays as it is and is just passed on to the scene.
  if (!folders_.project_dir.isEmpty()) {
    const QString project_assets = QDir(folders_.project_dir).filePath(QStringLiteral("assets"));
    // A folder given to a design started from a template but not saved yet has no pictures
    // of its own: they are read from the template until the first file is put there, and
    // then copied beside it.
    if (QFileInfo(project_assets).isDir()) {
      // The copy comes before asset_dir switches, so that the pictures taken from the template are
      // in place when the scene starts to look in the project's folder.
      copy_missing_template_assets(*this);
      folders_.asset_dir = project_assets;
    } else if (folders_.template_asset_dir.isEmpty()) {
      // Without a template to fall back on, the project's folder is used even though it does not
      // exist yet.
      folders_.asset_dir = project_assets;
    }
  }
  // The scene keeps its own paths, so they have to be set again after a change to the folders.
  scene_->project_dir = folders_.project_dir;
  scene_->asset_dir = folders_.asset_dir;
}

void EditorWindow::Impl::refresh_page_strip() {
  if (refresh_page_strip_) refresh_page_strip_();
}

void EditorWindow::Impl::set_page_strip(QWidget* strip, std::function<void()> refresh) {
  canvas_column_->addWidget(strip);
  refresh_page_strip_ = std::move(refresh);
}

QRectF EditorWindow::Impl::visible_page_area() {
  const CanvasModel& canvas = project_.canvas();
  const QRectF page(0, 0, canvas.width, canvas.height);
  // With a page of 1000 x 800 and a view showing the scene from (-200, -100) to (600, 500), the
  // result runs from (0, 0) to (600, 500). If the page is scrolled out of sight, the rectangle is
  // empty.
  return canvas_view_->mapToScene(canvas_view_->viewport()->rect()).boundingRect().intersected(page);
}

void EditorWindow::Impl::set_canvas_handlers(CanvasHandlers handlers) {
  // Each call adds connections and replaces none, so a second call would make both sets of
  // handlers run.
  connect(canvas_view_, &CanvasView::nudge_requested, &q_, handlers.nudge);
  connect(canvas_view_, &CanvasView::zoom_changed, &q_, handlers.zoom_changed);
}

void EditorWindow::Impl::accept_canvas_drops(const QString& mime_type,
                                             std::function<void(const QByteArray& data, QPointF at)> drop) {
  // In a scroll area, drag events arrive at the viewport, so the filter and the accept flag belong
  // there and not on the view.
  canvas_view_->viewport()->setAcceptDrops(true);
  canvas_view_->viewport()->installEventFilter(new CanvasDropFilter(canvas_view_, mime_type, std::move(drop)));
}

std::vector<EditorController*> EditorWindow::Impl::controllers() const {
  std::vector<EditorController*> list;
  // The window keeps the ownership: the pointers are valid as long as the controllers are.
  for (const auto& controller : controllers_) list.push_back(controller.get());
  return list;
}

void EditorWindow::Impl::refresh_layers_list() {
  using Row = LayerRowDelegate;
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> selected(ids.begin(), ids.end());
  // Without the blocker, clearing the list could report a selection change and send the window
  // back into its selection handlers in mid-rebuild.
  const QSignalBlocker blocker(layers_list_);
  // Also drops the list's own selection. Layers selected on the canvas are marked through
  // MarkedRole below instead.
  layers_list_->clear();
  const std::vector<LayerModel>& layers = project_.layers();
  // Walks from last to first, so the document's last layer stands at the top of the list.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const GroupModel* group = project_.group_for_layer(layer->id);
    const bool marked = selected.contains(layer->id);
    auto* item = new QListWidgetItem(layer_entry_text(*layer, group, marked));
    item->setData(Row::LayerIdRole, layer->id);
    item->setData(Row::NameRole, layer_display_name(*layer));
    item->setData(Row::CaptionRole, layer_caption(*layer, group));
    item->setData(Row::VisibleRole, layer->visible);
    item->setData(Row::LockedRole, layer->locked);
    item->setData(Row::MarkedRole, marked);
    const ImageObjectModel* image = layer->as<ImageObjectModel>();
    const IconObjectModel* icon = layer->as<IconObjectModel>();
    // Pictures and icons may name an asset for the thumbnail; other layers pass an empty optional.
    const std::optional<QString> asset = image != nullptr ? image->asset_id : icon != nullptr ? icon->asset_id : std::nullopt;
    item->setData(Row::ThumbnailRole,
                  layer_thumbnail(*layer, scene_->asset_path(asset), Row::kThumbnailSide));
    item->setToolTip(layer_display_name(*layer));
    layers_list_->addItem(item);
  }
}

void EditorWindow::Impl::select_layer_row(const QString& layer_id) {
  // An unknown id selects nothing. A match reaches on_layers_list_selection_changed through the
  // list's signal, which also selects the layer on the canvas when it can be.
  for (int row = 0; row < layers_list_->count(); ++row) {
    QListWidgetItem* item = layers_list_->item(row);
    if (item->data(LayerRowDelegate::LayerIdRole).toString() == layer_id) {
      // Selecting the row may rebuild the list (the canvas takes the selection): the item
      // is not touched afterwards.
      layers_list_->setCurrentItem(item);
      return;
    }
  }
}

// A row's eye or lock runs "Toggle Visible" or "Toggle Lock" on that row's layer: a layer
// the canvas cannot select (hidden, locked) is chosen through the list, with the canvas
// selection cleared so that the command finds it.
void EditorWindow::Impl::toggle_layer_flag(const QString& layer_id, LayerRowDelegate::Toggle toggle) {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  // If this layer alone is selected on the canvas, the command finds it as things stand, and the
  // selection is not disturbed.
  if (ids.size() != 1 || ids.front() != layer_id) {
    // Cleared before the row is chosen, because clearing a selection rebuilds the list and would
    // wipe a row chosen earlier. For a hidden layer the canvas selection then stays empty, and
    // selected_layer falls back to the row.
    scene_->clearSelection();
    select_layer_row(layer_id);
  }
  run_command(toggle == LayerRowDelegate::Toggle::Visible ? EditorCommand::ToggleVisible : EditorCommand::ToggleLock);
}

void EditorWindow::Impl::refresh_properties_panel() {
  // Runs even when there is no panel yet, so that canvas edits reach the document with each
  // selection change.
  scene_->sync_back_to_project();
  if (!properties_loader_) return;
  // Copies, so the panel does not depend on pointers into the document's layers.
  std::vector<LayerModel> shown;
  const std::vector<LayerModel*> selected = selected_layers();
  // selected_layers covers the canvas alone, while selected_layer also finds a hidden or locked
  // layer chosen in the list. That is why the case of a single layer goes through the latter.
  if (selected.size() > 1) {
    for (const LayerModel* layer : selected) shown.push_back(*layer);
  } else if (const LayerModel* layer = selected_layer()) {
    shown.push_back(*layer);
  }
  // Called with an empty list too, which is how the panel learns that nothing is selected.
  properties_loader_(shown);
  // A new selection is read from its first row.
  QStringList ids;
  for (const LayerModel& layer : shown) ids << layer.id;
  // With the same layers as before, the scroll position is kept, so editing a property does not
  // throw the user back to the top.
  if (ids != properties_ids_) properties_scroll_->verticalScrollBar()->setValue(0);
  properties_ids_ = ids;
}

void EditorWindow::Impl::set_alignment_hint(const QString& message) {
  // An empty message keeps the last hint, which lets refresh_all restore the label without knowing
  // its text.
  if (!message.isEmpty()) alignment_hint_ = message;
  alignment_label_->setText(alignment_hint_);
}

// --- Selection link ---

void EditorWindow::Impl::on_scene_selection_changed() {
  if (rebuilding_) return;
  // Done before the refreshes, so that the list and the panel show the extended selection.
  scene_->extend_selection_to_groups();
  refresh_layers_list();
  refresh_properties_panel();
}

void EditorWindow::Impl::on_layers_list_selection_changed() {
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  // An empty selection changes nothing: the canvas keeps its own.
  if (chosen.isEmpty()) return;
  // The id is copied out before the canvas selection changes, because that change rebuilds the
  // list and deletes the items in chosen.
  const QString layer_id = chosen.first()->data(LayerRowDelegate::LayerIdRole).toString();
  // Only an item that can be selected on the canvas takes over the canvas selection; a
  // hidden or locked layer is shown by the panel without disturbing it.
  QGraphicsItem* item = scene_->get_item_by_layer_id(layer_id);
  // The item is null when the scene has none for this layer; the panel is still refreshed below.
  if (item != nullptr && item->isVisible() && item->isEnabled()) {
    scene_->clearSelection();
    item->setSelected(true);
  }
  // Needed for a layer that did not get selected on the canvas, since no scene signal refreshes
  // the panel for it.
  refresh_properties_panel();
}

LayerModel* EditorWindow::Impl::selected_layer() {
  std::vector<LayerModel>& layers = project_.layers();
  const auto find = [&](const QString& id) -> LayerModel* {
    for (LayerModel& layer : layers) {
      if (layer.id == id) return &layer;
    }
    return nullptr;
  };
  // The canvas selection goes before the list. Selected items that match no layer of the document
  // are skipped.
  for (const QGraphicsItem* item : scene_->selectedItems()) {
    if (LayerModel* layer = find(layer_id_of(item))) return layer;
  }
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  // Reached when the canvas gives no layer, as for a hidden or locked one. The pointer leads into
  // the document's vector and is invalid once layers are added, removed or replaced.
  if (!chosen.isEmpty()) return find(chosen.first()->data(LayerRowDelegate::LayerIdRole).toString());
  return nullptr;
}

std::vector<LayerModel*> EditorWindow::Impl::selected_layers() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> wanted(ids.begin(), ids.end());
  std::vector<LayerModel*> layers;
  // The result follows the document's order, not the order of selecting. Layers chosen only in the
  // list are not included.
  for (LayerModel& layer : project_.layers()) {
    if (wanted.contains(layer.id)) layers.push_back(&layer);
  }
  return layers;
}

LayerModel* EditorContext::selected_image_layer() {
  LayerModel* layer = selected_layer();
  // Null both when nothing is selected and when the selected layer is not a picture, so callers
  // need one check.
  return layer != nullptr && layer->as<ImageObjectModel>() != nullptr ? layer : nullptr;
}

// --- Saved state and closing ---

void EditorWindow::Impl::mark_saved() { saved_document_ = project_; }

bool EditorWindow::Impl::has_unsaved_changes() {
  // Brings in the canvas edits first; without it, a layer just dragged could go unnoticed. This is
  // also why the method is not const.
  scene_->sync_back_to_project();
  // Compared by value, so a change that has been taken back leaves nothing to save.
  return !(project_ == saved_document_);
}

bool EditorWindow::Impl::confirm_close() {
  if (closed_ || !has_unsaved_changes()) return true;
  const QString question = tr("Save changes to %1 before closing?").arg(project_.name);
  using Choice = UserInteraction::SaveChoice;
  const Choice answer = user_interaction().ask_save_changes(&q_, tr("Unsaved Changes"), question);
  if (answer == Choice::Discard) return true;
  if (answer == Choice::Cancel) return false;
  // Stays false if the save throws, since attempt shows the error and returns; the window then
  // remains open with its changes.
  bool saved = false;
  attempt(command_failure_title(EditorCommand::Save), [&] { saved = save_project(*this); });
  return saved;
}

void EditorWindow::Impl::shut_down() {
  closed_ = true;
  // The controllers stop while the scene, the document and the history still exist.
  for (const auto& controller : controllers_) controller->shut_down();
  // What it still had running is of no use without the window.
  services_.job_runner.cancel_jobs_of(&q_);
  // Frees the snapshots now, as the window object may live on after it has been closed.
  history_ = HistoryManager();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (!d_->confirm_close()) {
    // Ignoring the event keeps the window open, and nothing has been shut down at this point.
    event->ignore();
    return;
  }
  d_->shut_down();
  QMainWindow::closeEvent(event);
}

}  // namespace maquetra
