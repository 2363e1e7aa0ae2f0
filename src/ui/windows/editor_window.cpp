/*
 * Assembles the main editor window and keeps the document, the scene, the layers list, the
 * properties panel and the status lines in step. Impl holds the state and is the context the
 * controllers work through; they bind handlers into one command table, from which the menus,
 * buttons and toolbar are built. A triggered control goes through run_command, which shows a
 * handler's standard exception in a dialog. Selection passes between canvas and list, and the
 * panel follows. Canvas edits are written back into the project before it is shown in the panel or
 * compared with its saved copy on closing.
 */
#include "ui/windows/editor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QScrollBar>
#include <QSet>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/canvas_item.h"
#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "services/property_application.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/page_strip.h"
#include "ui/widgets/shape_menu.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/windows/editor_ai_controller.h"
#include "ui/windows/editor_ai_tools_controller.h"
#include "ui/windows/editor_canvas_controller.h"
#include "ui/windows/editor_controller.h"
#include "ui/windows/editor_brand_controller.h"
#include "ui/windows/editor_creator_studio_controller.h"
#include "ui/windows/editor_crop_controller.h"
#include "ui/windows/editor_export_controller.h"
#include "ui/windows/editor_export_dialog_controller.h"
#include "ui/windows/editor_file_controller.h"
#include "ui/windows/editor_history_controller.h"
#include "ui/windows/editor_insert_controller.h"
#include "ui/windows/editor_jobs_controller.h"
#include "ui/windows/editor_layer_controller.h"
#include "ui/windows/editor_page_controller.h"
#include "ui/windows/editor_properties_controller.h"
#include "ui/windows/editor_pub_import_controller.h"
#include "ui/windows/editor_publishing_controller.h"
#include "ui/windows/editor_recovery_controller.h"
#include "ui/windows/editor_template_controller.h"

namespace maquetra {

namespace {

constexpr int kToolsWidth = 150;
constexpr int kLeftColumnWidth = 290;
constexpr int kRightColumnWidth = 380;
// List items carry their layer's id under this role, so a row leads back to its layer whatever
// text it shows.
constexpr int kLayerIdRole = Qt::UserRole;
const QString kInitialAlignmentHint = QStringLiteral("Alignment: drag layers to snap to edges and centers.");

// The layers-list text of a layer: the canvas-selection mark, the group prefix, the name
// (for a path shape or a line followed by its kind, unless the name says it already) and
// the flags ("[section | hidden | locked]").
QString layer_entry_text(const LayerModel& layer, const GroupModel* group, bool selected_on_canvas) {
  // A selected, locked text layer "Title" with section "Hero" in group "Header" reads "•     ↳
  // Header · Title [Hero | locked]": mark, group prefix, name, then flags in a fixed order.
  QString name = layer.name;
  const auto* shape = layer.as<ShapeObjectModel>();
  if (shape != nullptr && (shape->shape_type == ShapeType::Path || shape->shape_type == ShapeType::Line)) {
    const QString kind = object_kind_label(layer.object);
    // The test ignores case and accepts part of a word: if the kind is "Line", a layer named
    // "Baseline" gets no suffix.
    if (!name.contains(kind, Qt::CaseInsensitive)) name += QStringLiteral(" – ") + kind;
  }
  QStringList flags;
  if (!layer.section_name.isEmpty()) flags << layer.section_name;
  if (!layer.visible) flags << QStringLiteral("hidden");
  if (layer.locked) flags << QStringLiteral("locked");
  const QString flag_text = flags.isEmpty() ? QString() : QStringLiteral(" [") + flags.join(" | ") + "]";
  const QString prefix =
      group != nullptr ? QStringLiteral("    ↳ ") + group->name + QStringLiteral(" · ") : QString();
  return (selected_on_canvas ? QStringLiteral("• ") : QString()) + prefix + name + flag_text;
}

// The picture of what a layer holds: a shape's own outline, else its insert command's icon.
QIcon layer_kind_icon(const LayerModel& layer) {
  if (const auto* shape = layer.as<ShapeObjectModel>()) return shape_kind_icon(*shape);
  if (layer.as<TextObjectModel>() != nullptr) return command_icon(EditorCommand::AddText);
  if (layer.as<ImageObjectModel>() != nullptr) return command_icon(EditorCommand::ImportImage);
  // Whatever is not a shape, text or image ends here, so a further object type shows the SVG icon
  // until it gets a branch of its own.
  return command_icon(EditorCommand::ImportSvg);
}

// The heading of a panel, styled by the application theme.
QLabel* section_heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // The Tools, Layers and Properties headings share this name, so looking a widget up by it does
  // not single one out.
  label->setObjectName(QStringLiteral("sectionHeading"));
  return label;
}

// A column of widgets edge to edge.
QVBoxLayout* column_layout(QWidget* column) {
  // Passing the column to the constructor installs the layout on it. add_left_panel and
  // add_status_label depend on that, as they find the parent for their widgets through the
  // layout's parentWidget().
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
  void set_properties_panel(QWidget* panel, PropertiesLoader loader) override;
  void set_status_line_provider(StatusLine line, TextProvider provider) override;
  void refresh_status_line(StatusLine line) override;
  PageStrip& page_strip() override { return *page_strip_; }
  CanvasView& canvas_view() override { return *canvas_view_; }
  QCheckBox& transparent_png_box() override { return *transparent_png_box_; }
  ProgressDialog* show_progress_dialog(const QString& title, const QString& message) override;
  void close_progress_dialog() override;
  void mark_saved() override;
  void announce_records_changed() override { emit q_.records_changed(); }
  void attempt(const QString& failure_title, const std::function<void()>& action) override;
  bool run_command(EditorCommand command) override;
  bool command_bound(EditorCommand command) const override { return commands_.contains(command); }

  // --- The window ---
  // The controllers of the features; each new feature is one line here.
  void register_controllers();
  template <class T>
  void add_controller() {
    // The controller's constructor runs before it enters the list and before its commands are
    // bound, so it must not count on finding its own handlers there.
    controllers_.push_back(std::make_unique<T>(*this));
    controllers_.back()->register_commands(commands_);
  }
  void build_layout();
  QWidget* build_left_column();
  void set_left_column_width(int width);
  QWidget* build_middle_column();
  QWidget* build_right_column();
  void build_menus();
  void build_buttons();
  void build_toolbar();
  // A left-aligned row of command buttons that wraps when the column is too narrow.
  void add_button_row(QBoxLayout* layout, ButtonArea area);
  QLabel* add_status_label(QBoxLayout* layout, StatusLine line, const QString& style,
                           const QString& object_name = QString());
  void run_tool(const QString& tool);
  void focus_panel(QWidget* panel);

  void refresh_all();
  void refresh_layers_list();
  void refresh_properties_panel();
  void on_scene_selection_changed();
  void on_layers_list_selection_changed();

  bool has_unsaved_changes();
  // Asks about unsaved changes; true when the window may close.
  bool confirm_close();
  void shut_down();

  // The window owns this object through d_, so the reference holds for as long as Impl exists.
  EditorWindow& q_;
  EditorServices services_;
  // The live document. It is declared before scene_, and members are destroyed in reverse order,
  // so it outlives the scene that was built from it.
  ProjectModel project_;
  EditorFolders folders_;
  HistoryManager history_;
  std::unique_ptr<DesignScene> scene_;
  // A full copy of the project as it was when opened or last marked saved; has_unsaved_changes
  // compares the live document with it.
  ProjectModel saved_document_;
  QString alignment_hint_ = kInitialAlignmentHint;
  // While true, selection changes coming from the scene are ignored.
  bool rebuilding_ = false;
  // Set once by shut_down; from then on confirm_close lets the window close without asking.
  bool closed_ = false;

  EditorCommandTable commands_;
  // Registration order is also the order in which controllers are refreshed and shut down.
  std::vector<std::unique_ptr<EditorController>> controllers_;
  // Holds the actions created for menu entries. An action made for the toolbar alone is not
  // recorded, so command_action returns null for such a command.
  std::map<EditorCommand, QAction*> actions_;
  // Filled while the columns are built and read by build_buttons, so an area needs its layout here
  // before a button can be placed in it.
  std::map<ButtonArea, QLayout*> button_areas_;
  // Empty until set_properties_panel is called; refresh_properties_panel then has nothing to load
  // and stops early.
  PropertiesLoader properties_loader_;
  QScrollArea* properties_scroll_ = nullptr;
  QStringList properties_ids_;  // the layers the properties panel shows
  std::map<StatusLine, TextProvider> status_providers_;
  std::map<StatusLine, QLabel*> status_labels_;
  // Indexed by the LeftPanel value, with null for a slot not filled yet. The enum's values must
  // stay within these five slots.
  std::array<QWidget*, 5> left_panels_{};
  // QPointer turns null when the dialog deletes itself on closing, so no dangling pointer is left
  // here.
  QPointer<ProgressDialog> progress_dialog_;

  // These widgets and layouts are null until build_layout creates them. Qt's parent chain owns
  // them, so Impl must not delete them.
  QScrollArea* left_scroll_ = nullptr;
  QVBoxLayout* left_layout_ = nullptr;
  QVBoxLayout* right_layout_ = nullptr;
  QSplitter* panels_splitter_ = nullptr;
  QListWidget* tools_list_ = nullptr;
  PageStrip* page_strip_ = nullptr;
  CanvasView* canvas_view_ = nullptr;
  QLabel* alignment_label_ = nullptr;
  QListWidget* layers_list_ = nullptr;
  QCheckBox* transparent_png_box_ = nullptr;
};

// The scene must be built last, from a project and folders that are already settled; the first
// history snapshot and the saved copy are then taken from the state the scene has written back.
EditorWindow::Impl::Impl(EditorWindow& window, const EditorServices& services, ProjectModel project,
                         const QString& project_dir, const QString& asset_dir)
    : q_(window), services_(services), project_(std::move(project)) {
  folders_.project_dir = project_dir;
  // A folder passed in wins. Otherwise project_dir "/work/flyer" gives "/work/flyer/assets", and
  // with neither the path stays empty.
  folders_.asset_dir = !asset_dir.isEmpty()     ? asset_dir
                       : !project_dir.isEmpty() ? QDir(project_dir).filePath(QStringLiteral("assets"))
                                                : QString();
  // Without a project folder, the given asset folder is remembered as the template's;
  // sync_scene_paths goes on reading from it once the design gets a folder of its own.
  if (project_dir.isEmpty()) folders_.template_asset_dir = folders_.asset_dir;
  scene_ = std::make_unique<DesignScene>(project_, folders_.project_dir, folders_.asset_dir);
  // The opening state as the canvas lays it out (stacking numbers, text heights), so that
  // the first command's snapshot before it is this very state and not a step of its own.
  scene_->sync_back_to_project();
  history_.capture(project_, folders_.template_asset_dir);
  // Copied after the sync as well, or the values the scene fills in would make a freshly opened
  // project count as changed.
  saved_document_ = project_;
}

// Runs after build_layout, because adding panels or status providers needs the columns to exist,
// and before build_menus, which leaves out commands that are not bound yet.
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
}

EditorWindow::EditorWindow(const EditorServices& services, ProjectModel project, const QString& project_dir,
                           const QString& asset_dir, QWidget* parent)
    : QMainWindow(parent),
      d_(std::make_unique<Impl>(*this, services, std::move(project), project_dir, asset_dir)) {
  setWindowTitle(QStringLiteral("Maquetra - ") + d_->project_.name);
  resize(1680, 980);
  // The order of these calls matters. build_buttons looks up the layouts made here, and
  // build_toolbar reuses the actions made by build_menus, so it has to follow it. The refresh
  // comes last, when there is something to fill.
  d_->build_layout();
  d_->register_controllers();
  d_->build_menus();
  d_->build_buttons();
  d_->build_toolbar();
  d_->refresh_all();
}

// Every notification of the scene and of the window's own widgets is cut first: the
// handlers belong to the state and controllers that go before the widgets do.
EditorWindow::~EditorWindow() {
  d_->scene_->disconnect(this);
  // The handlers are lambdas connected with the window as receiver, and they capture Impl. The
  // child widgets are deleted by the base class after d_ is gone, so a late signal would otherwise
  // reach a destroyed object.
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
  // The controllers hold a reference to the context, so they go while the scene and project they
  // reach through it still exist.
  d_->controllers_.clear();
  d_->scene_.reset();
}

// replace_project assigns into this same object, so a held reference stays valid, but pointers to
// layers inside the old document do not.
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

// Null when the command has no menu entry or was not bound when the menus were built;
// build_toolbar reads null as the sign to create its own action.
QAction* EditorWindow::command_action(EditorCommand command) const {
  const auto found = d_->actions_.find(command);
  return found != d_->actions_.end() ? found->second : nullptr;
}

// The pointers are borrowed, in registration order, and must not be kept beyond the window's life.
std::vector<EditorController*> EditorWindow::controllers() const {
  std::vector<EditorController*> list;
  for (const auto& controller : d_->controllers_) list.push_back(controller.get());
  return list;
}

// --- Commands and their controls ---

bool EditorWindow::Impl::run_command(EditorCommand command) {
  const EditorCommandTable::Handler* handler = commands_.find(command);
  if (handler == nullptr) return false;
  attempt(command_failure_title(command), *handler);
  return true;
}

// Handlers report failure by throwing something derived from std::exception, whose text is read as
// UTF-8 for the dialog. Other thrown types pass on to the caller. After a caught failure the
// caller simply continues, so one that needs the outcome must record it itself, as confirm_close
// does.
void EditorWindow::Impl::attempt(const QString& failure_title, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    user_interaction().critical(&q_, failure_title, QString::fromUtf8(error.what()));
  }
}

void EditorWindow::Impl::build_menus() {
  // Menus are found by title, so entries of one menu need not be adjacent, and the menu bar
  // follows the order in which titles first appear.
  QMap<QString, QMenu*> menus;
  for (const MenuEntry& entry : editor_menu_entries()) {
    // Skipping comes before the menu is looked up, so a menu whose entries are all unbound is not
    // created at all.
    if (!commands_.contains(entry.command)) continue;
    QMenu*& menu = menus[entry.menu];
    if (menu == nullptr) menu = q_.menuBar()->addMenu(entry.menu);
    // A command with a menu builder becomes a submenu of choices. The submenu's own action is
    // recorded, which lets the toolbar offer the same choices.
    if (const EditorCommandTable::MenuBuilder* builder = commands_.find_menu(entry.command)) {
      QMenu* choices = (*builder)(menu);
      choices->setTitle(entry.text);
      choices->setIcon(command_icon(entry.command));
      actions_[entry.command] = menu->addMenu(choices);
      continue;
    }
    QAction* action = menu->addAction(command_icon(entry.command), entry.text);
    // A key listed twice would make the shortcut ambiguous and do nothing.
    QList<QKeySequence> keys{entry.shortcut};
    for (const QKeySequence& key : entry.alternate_shortcuts) {
      if (!keys.contains(key)) keys << key;
    }
    // The main shortcut goes first because QAction::shortcut() returns the first of the list, and
    // the toolbar's tooltip shows that one.
    action->setShortcuts(keys);
    const EditorCommand command = entry.command;
    connect(action, &QAction::triggered, &q_, [this, command] { run_command(command); });
    actions_[command] = action;
  }
}

void EditorWindow::Impl::build_buttons() {
  for (const ButtonEntry& entry : editor_button_entries()) {
    if (!commands_.contains(entry.command)) continue;
    // The window is only a temporary parent: adding the button to its area's layout moves it to
    // the widget that layout belongs to.
    auto* button = new QPushButton(command_icon(entry.command), entry.text, &q_);
    if (!entry.object_name.isEmpty()) button->setObjectName(entry.object_name);
    const EditorCommand command = entry.command;
    // A button with a menu opens it when pressed, so it gets no click handler; the choices do the
    // work.
    if (const EditorCommandTable::MenuBuilder* builder = commands_.find_menu(command)) {
      button->setMenu((*builder)(button));
    } else {
      connect(button, &QPushButton::clicked, &q_, [this, command] { run_command(command); });
    }
    // at() throws if no layout was registered for the area, so a new ButtonArea needs a row or
    // column in the layout code first.
    button_areas_.at(entry.area)->addWidget(button);
  }
}

// The toolbar above the canvas shares the menu entry's action where there is one, so
// both show the same enabled state and shortcut.
void EditorWindow::Impl::build_toolbar() {
  auto* toolbar = new QToolBar(QStringLiteral("Tools"), &q_);
  toolbar->setObjectName(QStringLiteral("editorToolbar"));
  toolbar->setMovable(false);
  toolbar->setIconSize(QSize(20, 20));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  q_.addToolBar(Qt::TopToolBarArea, toolbar);
  for (const std::optional<EditorCommand>& entry : editor_toolbar_entries()) {
    // An empty entry in the toolbar's list stands for a separator.
    if (!entry) {
      toolbar->addSeparator();
      continue;
    }
    const EditorCommand command = *entry;
    if (!commands_.contains(command)) continue;
    QAction* action = q_.command_action(command);
    // A command without a menu entry gets an action owned by the toolbar, running through the same
    // run_command path.
    if (action == nullptr) {
      action = new QAction(command_icon(command), command_text(command), toolbar);
      connect(action, &QAction::triggered, &q_, [this, command] { run_command(command); });
    }
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    // An action "Undo" with the key Ctrl+Z gets "Undo (Ctrl+Z)". Passing both texts in one arg()
    // call keeps a "%2" inside the action's text from being replaced.
    action->setToolTip(keys.isEmpty() ? action->text() : QStringLiteral("%1 (%2)").arg(action->text(), keys));
    toolbar->addAction(action);
  }
}

void EditorWindow::Impl::run_tool(const QString& tool) {
  // The keys must match the texts given to the tools list in build_left_column. "Select" is not
  // among them, so clicking it runs nothing.
  static const QMap<QString, EditorCommand> tools = {{"Text", EditorCommand::AddText},
                                                     {"Rectangle", EditorCommand::AddRectangle},
                                                     {"Ellipse", EditorCommand::AddEllipse},
                                                     {"Image", EditorCommand::ImportImage}};
  if (tool == QLatin1String("AI")) {
    // "AI" moves the focus instead of running a command. add_left_panel lists that row only once
    // the panel is in its slot.
    focus_panel(left_panels_[static_cast<size_t>(LeftPanel::AI)]);
  } else if (tools.contains(tool)) {
    run_command(tools.value(tool));
  }
  // The tools are one-shot: the list returns to "Select".
  tools_list_->setCurrentRow(0);
}

// A panel takes the focus in its first control that takes it from the keyboard.
void EditorWindow::Impl::focus_panel(QWidget* panel) {
  if (panel == nullptr) return;
  QList<QWidget*> candidates{panel};
  candidates += panel->findChildren<QWidget*>();
  for (QWidget* widget : candidates) {
    // Testing the TabFocus bit also accepts StrongFocus and WheelFocus, which contain it, but not
    // a widget that takes focus by click alone. If no widget passes, the focus stays where it was.
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// --- Layout ---

void EditorWindow::Impl::build_layout() {
  auto* central = new QWidget(&q_);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(8, 8, 8, 8);
  columns->setSpacing(10);
  columns->addWidget(build_left_column());
  // With the only stretch factor in the row, the canvas column takes the width left over by the
  // two fixed side columns.
  columns->addWidget(build_middle_column(), 1);
  columns->addWidget(build_right_column());
  q_.setCentralWidget(central);
}

// The panels scroll as one column when the window is shorter than they need together, so
// the window still fits a small screen.
QWidget* EditorWindow::Impl::build_left_column() {
  left_scroll_ = new QScrollArea(&q_);
  left_scroll_->setObjectName(QStringLiteral("leftColumnScroll"));
  left_scroll_->setWidgetResizable(true);
  left_scroll_->setFrameShape(QFrame::NoFrame);
  left_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* column = new QWidget(left_scroll_);
  left_scroll_->setWidget(column);
  // The scroll area must already hold the column here, because the width is set through
  // left_scroll_->widget().
  set_left_column_width(kLeftColumnWidth);
  left_layout_ = column_layout(column);
  left_layout_->addWidget(section_heading(QStringLiteral("Tools"), column));
  tools_list_ = new QListWidget(column);
  tools_list_->setObjectName(QStringLiteral("toolsList"));
  tools_list_->addItems({"Select", "Text", "Rectangle", "Ellipse", "Image"});
  tools_list_->setMaximumWidth(kToolsWidth);
  // Leaves room for six rows: the five added above and the "AI" row that may come later. With rows
  // of 20 pixels and a frame of 1, the height is 20 * 6 + 2 * 1 + 4 = 126. The items must be added
  // first, as an empty list has no row to measure.
  tools_list_->setFixedHeight(tools_list_->sizeHintForRow(0) * 6 + 2 * tools_list_->frameWidth() + 4);
  tools_list_->setCurrentRow(0);
  // Uses clicks rather than selection changes, so that run_tool's return to the first row does not
  // start another tool.
  connect(tools_list_, &QListWidget::itemClicked, &q_,
          [this](QListWidgetItem* item) { run_tool(item->text()); });
  left_layout_->addWidget(tools_list_);
  return left_scroll_;
}

void EditorWindow::Impl::set_left_column_width(int width) {
  left_scroll_->widget()->setFixedWidth(width);
  // The scroll area is wider than its column by the width of a scroll bar, so a vertical bar that
  // appears does not cover the panels. A column of 290 with a bar of 16 gives 306.
  left_scroll_->setFixedWidth(width + left_scroll_->verticalScrollBar()->sizeHint().width());
}

void EditorWindow::Impl::add_left_panel(LeftPanel slot, QWidget* panel) {
  const auto index = static_cast<size_t>(slot);
  int position = 2;  // after the tools label and list
  // Counting the filled slots before this one keeps the panels in LeftPanel order whatever order
  // they are added in. For slot 3 with slots 0 and 2 filled, the position is 2 + 2 = 4.
  for (size_t i = 0; i < index; ++i) position += left_panels_[i] != nullptr ? 1 : 0;
  left_panels_[index] = panel;
  panel->setParent(left_layout_->parentWidget());
  left_layout_->insertWidget(position, panel, 1);
  // The column grows to what its widest panel needs (a row of buttons, say), never less.
  QWidget* column = left_layout_->parentWidget();
  // The current width takes part in the maximum, so a column widened to 340 by one panel stays at
  // 340 when the next needs 300.
  set_left_column_width(std::max({kLeftColumnWidth, column->width(), panel->minimumSizeHint().width()}));
  if (slot == LeftPanel::AI) tools_list_->addItem(QStringLiteral("AI"));
}

QWidget* EditorWindow::Impl::build_middle_column() {
  auto* column = new QWidget(&q_);
  QVBoxLayout* layout = column_layout(column);

  page_strip_ = new PageStrip(column);
  layout->addWidget(page_strip_);

  canvas_view_ = new CanvasView(scene_.get(), column);
  layout->addWidget(canvas_view_, 1);
  // The key press takes the same path as the menu and buttons, so a failure while deleting is
  // reported in the same way.
  connect(canvas_view_, &CanvasView::delete_pressed, &q_,
          [this] { run_command(EditorCommand::DeleteSelected); });
  // The window is the receiver, which is what lets its destructor cut this connection with
  // scene_->disconnect(this).
  connect(scene_.get(), &QGraphicsScene::selectionChanged, &q_, [this] { on_scene_selection_changed(); });

  add_button_row(layout, ButtonArea::CanvasRow1);
  add_button_row(layout, ButtonArea::CanvasRow2);
  add_status_label(layout, StatusLine::Autosave, QString(), QStringLiteral("autosaveStatus"));
  add_status_label(layout, StatusLine::Coachmark, QStringLiteral("color: #7c3aed; font-size: 12px;"),
                   QStringLiteral("coachmarkHint"));
  alignment_label_ = new QLabel(column);
  alignment_label_->setWordWrap(true);
  alignment_label_->setStyleSheet(QStringLiteral("color: #64748B; font-size: 11px;"));
  alignment_label_->setObjectName(QStringLiteral("alignmentHint"));
  // Not one of the status lines: its text is pushed by set_alignment_hint and kept between
  // refreshes, not asked from a provider.
  layout->addWidget(alignment_label_);
  return column;
}

QWidget* EditorWindow::Impl::build_right_column() {
  auto* column = new QWidget(&q_);
  column->setFixedWidth(kRightColumnWidth);
  right_layout_ = column_layout(column);

  // Properties above layers, the user dragging the line between them; the properties get
  // the larger share, as a text layer's rows are many.
  panels_splitter_ = new QSplitter(Qt::Vertical, column);
  panels_splitter_->setObjectName(QStringLiteral("rightPanelsSplitter"));
  panels_splitter_->setChildrenCollapsible(false);
  // A widget created with a splitter as its parent joins it automatically. Layers is therefore the
  // first pane until set_properties_panel inserts the other one above it.
  auto* layers_pane = new QWidget(panels_splitter_);
  QVBoxLayout* layers_layout = column_layout(layers_pane);
  layers_layout->addWidget(section_heading(QStringLiteral("Layers"), layers_pane));
  layers_list_ = new QListWidget(layers_pane);
  layers_list_->setObjectName(QStringLiteral("layersList"));
  // At most one row is selected at a time; a selection of several layers on the canvas shows
  // through the mark in each row's text.
  layers_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  layers_list_->setMinimumHeight(90);
  connect(layers_list_, &QListWidget::itemSelectionChanged, &q_,
          [this] { on_layers_list_selection_changed(); });
  layers_layout->addWidget(layers_list_, 1);
  right_layout_->addWidget(panels_splitter_, 1);

  add_button_row(right_layout_, ButtonArea::LayerOrderRow);
  add_button_row(right_layout_, ButtonArea::LayerFlagsRow);
  transparent_png_box_ = new QCheckBox(QStringLiteral("Transparent PNG"), column);
  right_layout_->addWidget(transparent_png_box_);
  auto* save_column = new QVBoxLayout();
  right_layout_->addLayout(save_column);
  // Registered by hand because this area is a plain column, with one button to a line, where
  // add_button_row would make a wrapping row.
  button_areas_[ButtonArea::SaveColumn] = save_column;

  add_status_label(right_layout_, StatusLine::FirstProjectHint, QStringLiteral("color: #475569; font-size: 12px;"));
  add_status_label(right_layout_, StatusLine::BrandStatus,
                   QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"), "brandStatusHint");
  add_status_label(right_layout_, StatusLine::RecoveryStatus, QStringLiteral("color: #7C2D12; font-size: 12px;"),
                   QStringLiteral("recoveryStatusHint"));
  // The workflow buttons wrap two to a line where they fit, so the panels above keep room.
  add_button_row(right_layout_, ButtonArea::WorkflowColumn);
  return column;
}

// Only reserves the place; the buttons arrive later from build_buttons, which finds the row by its
// area.
void EditorWindow::Impl::add_button_row(QBoxLayout* layout, ButtonArea area) {
  auto* row = new FlowLayout();
  layout->addLayout(row);
  button_areas_[area] = row;
}

QLabel* EditorWindow::Impl::add_status_label(QBoxLayout* layout, StatusLine line, const QString& style,
                                             const QString& object_name) {
  auto* label = new QLabel(layout->parentWidget());
  label->setWordWrap(true);
  if (!style.isEmpty()) label->setStyleSheet(style);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  // Starts hidden so that a line without text takes no space; refresh_status_line shows it once
  // there is something to say.
  label->setVisible(false);
  layout->addWidget(label);
  status_labels_[line] = label;
  return label;
}

void EditorWindow::Impl::set_properties_panel(QWidget* panel, PropertiesLoader loader) {
  auto* pane = new QWidget;
  QVBoxLayout* layout = column_layout(pane);
  layout->addWidget(section_heading(QStringLiteral("Properties"), pane));
  // The panel's rows scroll within their share of the column (wide rows sideways too).
  properties_scroll_ = new QScrollArea(pane);
  properties_scroll_->setWidgetResizable(true);
  properties_scroll_->setFrameShape(QFrame::NoFrame);
  properties_scroll_->setWidget(panel);
  properties_scroll_->setMinimumHeight(160);
  layout->addWidget(properties_scroll_, 1);
  // Inserting at index 0 pushes the layers pane to index 1, so the stretch factors below must be
  // set after this call.
  panels_splitter_->insertWidget(0, pane);
  panels_splitter_->setStretchFactor(0, 3);
  panels_splitter_->setStretchFactor(1, 1);
  // Stored after properties_scroll_ is set: refresh_properties_panel checks only the loader and
  // then uses the scroll area too.
  properties_loader_ = std::move(loader);
  refresh_properties_panel();
}

// Replaces any earlier provider of the line and shows the new text at once.
void EditorWindow::Impl::set_status_line_provider(StatusLine line, TextProvider provider) {
  status_providers_[line] = std::move(provider);
  refresh_status_line(line);
}

void EditorWindow::Impl::refresh_status_line(StatusLine line) {
  // at() throws for a line that has no label, so a new StatusLine needs an add_status_label call
  // in one of the columns.
  QLabel* label = status_labels_.at(line);
  const auto provider = status_providers_.find(line);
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
      page_strip_->load_pages(project_.pages, project_.active_page_index);
      return;
    case EditorRefresh::ReloadPage:
      // The scene must be rebuilt first. refresh_all writes the scene back into the project, so a
      // scene still holding the earlier page would put its content into the new document.
      rebuild_scene();
      refresh_all();
      return;
    case EditorRefresh::All:
      refresh_all();
      return;
  }
}

void EditorWindow::Impl::refresh_all() {
  page_strip_->load_pages(project_.pages, project_.active_page_index);
  const CanvasModel& canvas = project_.canvas();
  canvas_view_->show_page(project_.active_page().page_id, QSizeF(canvas.width, canvas.height));
  refresh_layers_list();
  refresh_properties_panel();
  set_alignment_hint();
  // The Autosave line is not in this list; it changes when its provider is set or when
  // refresh_status_line is called for it.
  for (const StatusLine line : {StatusLine::BrandStatus, StatusLine::RecoveryStatus,
                                StatusLine::FirstProjectHint, StatusLine::Coachmark}) {
    refresh_status_line(line);
  }
  // Controllers come last, so they find the page strip, canvas, list and panel already up to date.
  for (const auto& controller : controllers_) controller->refresh();
}

void EditorWindow::Impl::rebuild_scene() {
  while_rebuilding([this] {
    // The project is handed over before the two build calls, which take no arguments and work from
    // what the scene holds.
    scene_->set_project(project_);
    scene_->_build_page();
    scene_->_rebuild_from_project();
  });
}

// Marks the window as rebuilding the scene: the selection changes that removing items
// causes are not user selections and must not write stale items into the document.
void EditorWindow::Impl::while_rebuilding(const std::function<void()>& change) {
  // Restoring the earlier value instead of false makes nesting work: when rebuild_scene runs
  // inside another while_rebuilding, the flag stays true until the outer call ends.
  const bool previous = rebuilding_;
  rebuilding_ = true;
  try {
    change();
  } catch (...) {
    // Without this, an exception would leave the flag set and selecting on the canvas would no
    // longer update the list and panel.
    rebuilding_ = previous;
    throw;
  }
  rebuilding_ = previous;
}

void EditorWindow::Impl::replace_project(ProjectModel project) {
  // Pointers from selected_layer or selected_layers are invalid after this. The history and the
  // saved copy are left alone, so a project that differs from the saved one counts as unsaved.
  project_ = std::move(project);
  refresh(EditorRefresh::ReloadPage);
}

void EditorWindow::Impl::sync_scene_paths() {
  if (!folders_.project_dir.isEmpty()) {
    const QString project_assets = QDir(folders_.project_dir).filePath(QStringLiteral("assets"));
    // A folder given to a design started from a template but not saved yet has no pictures
    // of its own: they are read from the template until the first file is put there, and
    // then copied beside it.
    if (QFileInfo(project_assets).isDir()) {
      // Copying comes before the switch, so the template's pictures are in place when the scene
      // starts reading from the project's folder.
      copy_missing_template_assets(*this);
      folders_.asset_dir = project_assets;
    } else if (folders_.template_asset_dir.isEmpty()) {
      // A design with no template behind it gets its asset path even though the folder does not
      // exist yet.
      folders_.asset_dir = project_assets;
    }
  }
  // Passed on even when nothing changed above, since controllers can edit the folders directly
  // through folders().
  scene_->project_dir = folders_.project_dir;
  scene_->asset_dir = folders_.asset_dir;
}

void EditorWindow::Impl::refresh_layers_list() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> selected(ids.begin(), ids.end());
  // Clearing the list can report a selection change, and its handler would then alter the canvas
  // selection in the middle of the refill.
  const QSignalBlocker blocker(layers_list_);
  // The list's own selection is lost here and not restored, so afterwards selected_layer depends
  // on the canvas selection alone until a row is chosen again.
  layers_list_->clear();
  const std::vector<LayerModel>& layers = project_.layers();
  // Layers are listed from last to first: Background, Photo, Title in the document appear as
  // Title, Photo, Background.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const GroupModel* group = project_.group_for_layer(layer->id);
    auto* item = new QListWidgetItem(layer_kind_icon(*layer),
                                     layer_entry_text(*layer, group, selected.contains(layer->id)));
    item->setToolTip(object_kind_label(layer->object));
    item->setData(kLayerIdRole, layer->id);
    layers_list_->addItem(item);
  }
}

void EditorWindow::Impl::refresh_properties_panel() {
  // Brings the project up to date with the canvas before layers are copied from it. This happens
  // even without a loader, so a refresh always leaves the project synced.
  scene_->sync_back_to_project();
  if (!properties_loader_) return;
  std::vector<LayerModel> shown;
  const std::vector<LayerModel*> selected = selected_layers();
  // Several layers can come only from the canvas. For one or none, selected_layer is asked
  // instead, as it also considers the row chosen in the list.
  if (selected.size() > 1) {
    for (const LayerModel* layer : selected) shown.push_back(*layer);
  } else if (const LayerModel* layer = selected_layer()) {
    shown.push_back(*layer);
  }
  // The loader is called with an empty list too, so the panel learns that nothing is selected.
  properties_loader_(shown);
  // A new selection is read from its first row.
  QStringList ids;
  for (const LayerModel& layer : shown) ids << layer.id;
  // The scroll position is kept while the same layers are shown, so editing a value far down does
  // not jump to the top. Going from one layer to that layer plus another counts as a new
  // selection.
  if (ids != properties_ids_) properties_scroll_->verticalScrollBar()->setValue(0);
  properties_ids_ = ids;
}

void EditorWindow::Impl::set_alignment_hint(const QString& message) {
  // An empty message keeps the last hint, which is how refresh_all repaints the label without
  // resetting its text.
  if (!message.isEmpty()) alignment_hint_ = message;
  alignment_label_->setText(alignment_hint_);
}

// --- Selection link ---

void EditorWindow::Impl::on_scene_selection_changed() {
  if (rebuilding_) return;
  // Groups are completed before the list and panel are filled, so both show the whole group and
  // not just the item that was clicked.
  scene_->extend_selection_to_groups();
  refresh_layers_list();
  refresh_properties_panel();
}

void EditorWindow::Impl::on_layers_list_selection_changed() {
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  // Nothing chosen in the list leaves the canvas selection as it is.
  if (chosen.isEmpty()) return;
  // The id is copied out first because changing the canvas selection below refills the list, which
  // deletes the items that chosen points to.
  const QString layer_id = chosen.first()->data(kLayerIdRole).toString();
  // Only an item that can be selected on the canvas takes over the canvas selection; a
  // hidden or locked layer is shown by the panel without disturbing it.
  QGraphicsItem* item = scene_->get_item_by_layer_id(layer_id);
  if (item != nullptr && item->isVisible() && item->isEnabled()) {
    scene_->clearSelection();
    item->setSelected(true);
  }
  // Needed when the canvas selection did not change, since no scene notification has refreshed the
  // panel in that case.
  refresh_properties_panel();
}

// The pointer leads into the project's layer vector, so it holds only until layers are added,
// removed or replaced.
LayerModel* EditorWindow::Impl::selected_layer() {
  std::vector<LayerModel>& layers = project_.layers();
  const auto find = [&](const QString& id) -> LayerModel* {
    for (LayerModel& layer : layers) {
      if (layer.id == id) return &layer;
    }
    return nullptr;
  };
  // The canvas selection comes first. A selected item that matches no layer is passed over, and
  // the row chosen in the list counts only when no selected item matches.
  for (const QGraphicsItem* item : scene_->selectedItems()) {
    if (LayerModel* layer = find(layer_id_of(item))) return layer;
  }
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  if (!chosen.isEmpty()) return find(chosen.first()->data(kLayerIdRole).toString());
  return nullptr;
}

std::vector<LayerModel*> EditorWindow::Impl::selected_layers() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> wanted(ids.begin(), ids.end());
  std::vector<LayerModel*> layers;
  // Walking the document gives the layers in its order, not in the order they were clicked. A
  // layer chosen only in the list is not included, unlike in selected_layer.
  for (LayerModel& layer : project_.layers()) {
    if (wanted.contains(layer.id)) layers.push_back(&layer);
  }
  return layers;
}

// Null both when nothing is selected and when the selected layer holds something other than an
// image.
LayerModel* EditorContext::selected_image_layer() {
  LayerModel* layer = selected_layer();
  return layer != nullptr && layer->as<ImageObjectModel>() != nullptr ? layer : nullptr;
}

// --- Busy dialog ---

ProgressDialog* EditorWindow::Impl::show_progress_dialog(const QString& title, const QString& message) {
  // An earlier dialog is closed first, because progress_dialog_ can track just one.
  close_progress_dialog();
  progress_dialog_ = new ProgressDialog(title, message, &q_);
  // The dialog deletes itself once closed, so a caller must not use the returned pointer after
  // that.
  progress_dialog_->setAttribute(Qt::WA_DeleteOnClose);
  progress_dialog_->show();
  return progress_dialog_;
}

void EditorWindow::Impl::close_progress_dialog() {
  // After the dialog has deleted itself the pointer is null, and calling this again does nothing.
  if (progress_dialog_) progress_dialog_->close();
}

// --- Saved state and closing ---

void EditorWindow::Impl::mark_saved() { saved_document_ = project_; }

bool EditorWindow::Impl::has_unsaved_changes() {
  // Edits made on the canvas but not yet written back would otherwise be missed by the comparison.
  scene_->sync_back_to_project();
  // Whole documents are compared, so undoing back to the saved content counts as having no
  // changes.
  return !(project_ == saved_document_);
}

bool EditorWindow::Impl::confirm_close() {
  // closed_ is tested first, so a second close after shut_down neither asks again nor touches the
  // scene.
  if (closed_ || !has_unsaved_changes()) return true;
  const QString question = QStringLiteral("Save changes to %1 before closing?").arg(project_.name);
  using Choice = UserInteraction::SaveChoice;
  const Choice answer = user_interaction().ask_save_changes(&q_, QStringLiteral("Unsaved Changes"), question);
  if (answer == Choice::Discard) return true;
  if (answer == Choice::Cancel) return false;
  // Stays false if saving throws, because attempt shows the error and returns normally. The window
  // then remains open with the changes intact.
  bool saved = false;
  attempt(command_failure_title(EditorCommand::Save), [&] { saved = save_project(*this); });
  return saved;
}

void EditorWindow::Impl::shut_down() {
  // Set before the controllers shut down, so anything they trigger already sees the window as
  // closed.
  closed_ = true;
  for (const auto& controller : controllers_) controller->shut_down();
  close_progress_dialog();
  // An empty history takes the place of the old one and frees its snapshots, as the window object
  // may live on after closing.
  history_ = HistoryManager();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, and nothing has been shut down yet, so editing can
  // go on.
  if (!d_->confirm_close()) {
    event->ignore();
    return;
  }
  d_->shut_down();
  QMainWindow::closeEvent(event);
}

}  // namespace maquetra
