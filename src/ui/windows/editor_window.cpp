#include "ui/windows/editor_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ai/job_queue.h"
#include "editor/canvas_item.h"
#include "editor/design_scene.h"
#include "services/layer_commands.h"
#include "ui/panels/asset_panel.h"
#include "ui/panels/jobs_panel.h"
#include "ui/panels/models_panel.h"
#include "ui/panels/template_panel.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/flow_layout.h"
#include "ui/widgets/page_strip.h"
#include "ui/widgets/progress_dialog.h"
#include "ui/windows/model_manager_dialog.h"

namespace maquetra {

namespace {

constexpr int kToolsWidth = 150;
constexpr int kLeftColumnWidth = 290;
constexpr int kRightColumnWidth = 380;
constexpr int kLayerIdRole = Qt::UserRole;

// The layers-list text of a layer: the canvas-selection mark, the group prefix, the name
// and the flags ("[section | hidden | locked]").
QString layer_entry_text(const LayerModel& layer, const GroupModel* group, bool selected_on_canvas) {
  QStringList flags;
  if (!layer.section_name.isEmpty()) flags << layer.section_name;
  if (!layer.visible) flags << QStringLiteral("hidden");
  if (layer.locked) flags << QStringLiteral("locked");
  const QString flag_text = flags.isEmpty() ? QString() : QStringLiteral(" [") + flags.join(" | ") + "]";
  const QString prefix =
      group != nullptr ? QStringLiteral("    ↳ ") + group->name + QStringLiteral(" · ") : QString();
  return (selected_on_canvas ? QStringLiteral("• ") : QString()) + prefix + layer.name + flag_text;
}

// A column of widgets edge to edge.
QVBoxLayout* column_layout(QWidget* column) {
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

}  // namespace

// Marks the window as rebuilding the scene: the selection changes that removing items
// causes are not user selections and must not write stale items into the document.
class EditorWindow::RebuildGuard {
 public:
  explicit RebuildGuard(EditorWindow& window) : window_(window), previous_(window.rebuilding_) {
    window_.rebuilding_ = true;
  }
  ~RebuildGuard() { window_.rebuilding_ = previous_; }
  RebuildGuard(const RebuildGuard&) = delete;
  RebuildGuard& operator=(const RebuildGuard&) = delete;

 private:
  EditorWindow& window_;
  bool previous_;
};

EditorWindow::EditorWindow(const EditorServices& services, ProjectModel project, const QString& project_dir,
                           const QString& asset_dir, QWidget* parent)
    : QMainWindow(parent), services_(services), project_(std::move(project)), project_dir_(project_dir) {
  asset_dir_ = !asset_dir.isEmpty()     ? asset_dir
               : !project_dir.isEmpty() ? QDir(project_dir).filePath(QStringLiteral("assets"))
                                        : QString();
  if (project_dir_.isEmpty()) template_asset_dir_ = asset_dir_;
  scene_ = std::make_unique<DesignScene>(project_, project_dir_, asset_dir_);
  // The opening state as the canvas lays it out (stacking numbers, text heights), so that
  // the first command's snapshot before it is this very state and not a step of its own.
  capture_history();

  setWindowTitle(QStringLiteral("Maquetra - ") + project_.name);
  resize(1680, 980);
  register_commands();
  build_layout();
  build_properties_panel();
  build_menus();
  build_buttons();
  refresh_all();

  autosave_timer_ = new QTimer(this);
  autosave_timer_->setInterval(kAutosaveIntervalMs);
  connect(autosave_timer_, &QTimer::timeout, this, &EditorWindow::autosave_tick);
  autosave_timer_->start();
}

// The scene goes first, with its notifications cut: the panels it would notify are
// being torn down.
EditorWindow::~EditorWindow() {
  scene_->disconnect(this);
  scene_.reset();
}

// --- Commands and their controls ---

void EditorWindow::register_commands() {
  using C = EditorCommand;
  bind_command(C::Save, [this] { save(); });
  bind_command(C::SaveAs, [this] { save_as(); });
  bind_command(C::Undo, [this] { undo(); });
  bind_command(C::Redo, [this] { redo(); });
  bind_command(C::Group, [this] { group_selected(); });
  bind_command(C::Ungroup, [this] { ungroup_selected(); });
  bind_command(C::DeleteSelected, [this] { delete_selected(); });
  bind_command(C::AddPage, [this] { add_page(); });
  bind_command(C::DuplicatePage, [this] { duplicate_page(); });
  bind_command(C::RestoreAutosave, [this] { restore_autosave(); });
  bind_command(C::RunAutosave, [this] { run_autosave(); });
  bind_command(C::AddText, [this] { add_text(); });
  bind_command(C::AddRectangle, [this] { add_rectangle(); });
  bind_command(C::AddEllipse, [this] { add_ellipse(); });
  bind_command(C::AddCard, [this] { add_card(); });
  bind_command(C::ImportImage, [this] { add_image(); });
  bind_command(C::ImportSvg, [this] { add_icon(); });
  bind_command(C::ReviewAssetRecovery, [this] { show_asset_recovery_report(); });
  bind_command(C::ExportPng, [this] { export_png(); });
  bind_command(C::ExportJpg, [this] { export_jpg(); });
  bind_command(C::ExportPdf, [this] { export_pdf(); });
  bind_command(C::ExportPrintPdf, [this] { export_print_pdf(); });
  bind_command(C::Duplicate, [this] { duplicate_selected(); });
  bind_command(C::ReplaceImage, [this] { replace_selected_image(); });
  bind_command(C::ResizeCanvas, [this] { resize_canvas(); });
  bind_command(C::AlignLeft, [this] { align_selected(Alignment::Left); });
  bind_command(C::AlignCenter, [this] { align_selected(Alignment::Center); });
  bind_command(C::AlignRight, [this] { align_selected(Alignment::Right); });
  bind_command(C::AlignTop, [this] { align_selected(Alignment::Top); });
  bind_command(C::AlignMiddle, [this] { align_selected(Alignment::Middle); });
  bind_command(C::AlignBottom, [this] { align_selected(Alignment::Bottom); });
  bind_command(C::DistributeHorizontally, [this] { distribute_selected(Distribution::Horizontal); });
  bind_command(C::DistributeVertically, [this] { distribute_selected(Distribution::Vertical); });
  bind_command(C::MoveUp, [this] { move_selected_layer(1); });
  bind_command(C::MoveDown, [this] { move_selected_layer(-1); });
  bind_command(C::ToggleVisible, [this] { toggle_selected_visible(); });
  bind_command(C::ToggleLock, [this] { toggle_selected_lock(); });
  bind_command(C::ToggleSectionLock, [this] { toggle_section_lock(); });
}

void EditorWindow::bind_command(EditorCommand command, std::function<void()> handler) {
  commands_[command] = std::move(handler);
}

bool EditorWindow::run_command(EditorCommand command) {
  const auto found = commands_.find(command);
  if (found == commands_.end()) return false;
  attempt(command_failure_title(command), found->second);
  return true;
}

void EditorWindow::attempt(const QString& failure_title, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    user_interaction().critical(this, failure_title, QString::fromUtf8(error.what()));
  }
}

QAction* EditorWindow::command_action(EditorCommand command) const {
  const auto found = actions_.find(command);
  return found != actions_.end() ? found->second : nullptr;
}

void EditorWindow::build_menus() {
  QMap<QString, QMenu*> menus;
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (!commands_.contains(entry.command)) continue;
    QMenu*& menu = menus[entry.menu];
    if (menu == nullptr) menu = menuBar()->addMenu(entry.menu);
    QAction* action = menu->addAction(entry.text);
    action->setShortcut(entry.shortcut);
    const EditorCommand command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { run_command(command); });
    actions_[command] = action;
  }
}

void EditorWindow::build_buttons() {
  for (const ButtonEntry& entry : editor_button_entries()) {
    if (!commands_.contains(entry.command)) continue;
    auto* button = new QPushButton(entry.text, this);
    if (!entry.object_name.isEmpty()) button->setObjectName(entry.object_name);
    const EditorCommand command = entry.command;
    connect(button, &QPushButton::clicked, this, [this, command] { run_command(command); });
    button_areas_.at(entry.area)->addWidget(button);
  }
}

void EditorWindow::run_tool(const QString& tool) {
  static const QMap<QString, EditorCommand> tools = {{"Text", EditorCommand::AddText},
                                                     {"Rectangle", EditorCommand::AddRectangle},
                                                     {"Ellipse", EditorCommand::AddEllipse},
                                                     {"Image", EditorCommand::ImportImage}};
  if (tool == QLatin1String("AI")) {
    focus_panel(left_panels_[static_cast<size_t>(LeftPanel::AI)]);
  } else if (tools.contains(tool)) {
    run_command(tools.value(tool));
  }
  // The tools are one-shot: the list returns to "Select".
  tools_list_->setCurrentRow(0);
}

// A panel takes the focus in its first control that takes it from the keyboard.
void EditorWindow::focus_panel(QWidget* panel) {
  if (panel == nullptr) return;
  QList<QWidget*> candidates{panel};
  candidates += panel->findChildren<QWidget*>();
  for (QWidget* widget : candidates) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()) {
      widget->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// --- Layout ---

void EditorWindow::build_layout() {
  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(8, 8, 8, 8);
  columns->setSpacing(10);
  columns->addWidget(build_left_column());
  columns->addWidget(build_middle_column(), 1);
  columns->addWidget(build_right_column());
  setCentralWidget(central);
}

QWidget* EditorWindow::build_left_column() {
  auto* column = new QWidget(this);
  column->setFixedWidth(kLeftColumnWidth);
  left_layout_ = column_layout(column);
  left_layout_->addWidget(new QLabel(QStringLiteral("Tools"), column));
  tools_list_ = new QListWidget(column);
  tools_list_->addItems({"Select", "Text", "Rectangle", "Ellipse", "Image"});
  tools_list_->setMaximumWidth(kToolsWidth);
  tools_list_->setFixedHeight(tools_list_->sizeHintForRow(0) * 6 + 2 * tools_list_->frameWidth() + 4);
  tools_list_->setCurrentRow(0);
  connect(tools_list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { run_tool(item->text()); });
  left_layout_->addWidget(tools_list_);

  template_panel_ = new TemplatePanel(&services_.template_service, column);
  connect(template_panel_, &TemplatePanel::apply_template_requested, this, &EditorWindow::apply_template);
  add_left_panel(LeftPanel::Templates, template_panel_);

  asset_panel_ = new AssetPanel(column);
  connect(asset_panel_, &AssetPanel::asset_insert_requested, this, [this](const QString& name) {
    attempt(QStringLiteral("Insert Asset Failed"), [&] { insert_existing_asset(name); });
  });
  add_left_panel(LeftPanel::Assets, asset_panel_);

  models_panel_ = new ModelsPanel(services_.ai_service, services_.model_manager, column);
  connect(models_panel_, &ModelsPanel::open_manager_requested, this, &EditorWindow::open_model_manager);
  add_left_panel(LeftPanel::Models, models_panel_);

  jobs_panel_ = new JobsPanel(services_.job_queue, column);
  connect(jobs_panel_, &JobsPanel::cancel_requested, this, &EditorWindow::cancel_job);
  connect(jobs_panel_, &JobsPanel::clear_requested, this, &EditorWindow::clear_finished_jobs);
  add_left_panel(LeftPanel::Jobs, jobs_panel_);
  return column;
}

void EditorWindow::add_left_panel(LeftPanel slot, QWidget* panel) {
  const auto index = static_cast<size_t>(slot);
  int position = 2;  // after the tools label and list
  for (size_t i = 0; i < index; ++i) position += left_panels_[i] != nullptr ? 1 : 0;
  left_panels_[index] = panel;
  panel->setParent(left_layout_->parentWidget());
  left_layout_->insertWidget(position, panel, 1);
  // The column grows to what its widest panel needs (a row of buttons, say), never less.
  QWidget* column = left_layout_->parentWidget();
  column->setFixedWidth(std::max({kLeftColumnWidth, column->width(), panel->minimumSizeHint().width()}));
  if (slot == LeftPanel::AI) tools_list_->addItem(QStringLiteral("AI"));
}

QWidget* EditorWindow::build_middle_column() {
  auto* column = new QWidget(this);
  QVBoxLayout* layout = column_layout(column);

  page_strip_ = new PageStrip(column);
  layout->addWidget(page_strip_);
  const auto guarded = [this](const QString& title, std::function<void()> action) { attempt(title, action); };
  connect(page_strip_, &PageStrip::page_selected, this,
          [=, this](int index) { guarded("Select Page Failed", [=, this] { select_page(index); }); });
  connect(page_strip_, &PageStrip::page_added, this,
          [=, this] { guarded("Add Page Failed", [this] { add_page(); }); });
  connect(page_strip_, &PageStrip::page_duplicated, this,
          [=, this] { guarded("Duplicate Page Failed", [this] { duplicate_page(); }); });
  connect(page_strip_, &PageStrip::page_removed, this,
          [=, this](int index) { guarded("Delete Page Failed", [=, this] { delete_page(index); }); });
  connect(page_strip_, &PageStrip::page_moved, this, [=, this](int index, int direction) {
    guarded("Move Page Failed", [=, this] { move_page(index, direction); });
  });
  connect(page_strip_, &PageStrip::page_renamed, this, [=, this](int index, const QString& name) {
    guarded("Rename Page Failed", [=, this] { rename_page(index, name); });
  });

  canvas_view_ = new CanvasView(scene_.get(), column);
  layout->addWidget(canvas_view_, 1);
  connect(canvas_view_, &CanvasView::delete_pressed, this,
          [this] { run_command(EditorCommand::DeleteSelected); });
  connect(scene_.get(), &QGraphicsScene::selectionChanged, this, &EditorWindow::on_scene_selection_changed);

  add_button_row(layout, ButtonArea::CanvasRow1);
  add_button_row(layout, ButtonArea::CanvasRow2);
  autosave_label_ = add_status_label(layout, QString(), QStringLiteral("autosaveStatus"));
  autosave_label_->setText(QStringLiteral("Autosave: idle"));
  status_labels_[StatusLine::Coachmark] = add_status_label(
      layout, QStringLiteral("color: #7c3aed; font-size: 12px;"), QStringLiteral("coachmarkHint"));
  alignment_label_ = add_status_label(layout, QStringLiteral("color: #64748B; font-size: 11px;"),
                                      QStringLiteral("alignmentHint"));
  return column;
}

QWidget* EditorWindow::build_right_column() {
  auto* column = new QWidget(this);
  column->setFixedWidth(kRightColumnWidth);
  right_layout_ = column_layout(column);

  right_layout_->addWidget(new QLabel(QStringLiteral("Layers"), column));
  layers_list_ = new QListWidget(column);
  layers_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(layers_list_, &QListWidget::itemSelectionChanged, this,
          &EditorWindow::on_layers_list_selection_changed);
  right_layout_->addWidget(layers_list_, 2);

  add_button_row(right_layout_, ButtonArea::LayerOrderRow);
  add_button_row(right_layout_, ButtonArea::LayerFlagsRow);
  transparent_png_box_ = new QCheckBox(QStringLiteral("Transparent PNG"), column);
  right_layout_->addWidget(transparent_png_box_);
  auto* save_column = new QVBoxLayout();
  right_layout_->addLayout(save_column);
  button_areas_[ButtonArea::SaveColumn] = save_column;

  status_labels_[StatusLine::FirstProjectHint] =
      add_status_label(right_layout_, QStringLiteral("color: #475569; font-size: 12px;"));
  status_labels_[StatusLine::BrandStatus] = add_status_label(
      right_layout_, QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"), "brandStatusHint");
  recovery_label_ = add_status_label(right_layout_, QStringLiteral("color: #7C2D12; font-size: 12px;"),
                                     QStringLiteral("recoveryStatusHint"));
  auto* workflow = new QVBoxLayout();
  right_layout_->addLayout(workflow);
  button_areas_[ButtonArea::WorkflowColumn] = workflow;
  return column;
}

void EditorWindow::add_button_row(QBoxLayout* layout, ButtonArea area) {
  auto* row = new FlowLayout();
  layout->addLayout(row);
  button_areas_[area] = row;
}

QLabel* EditorWindow::add_status_label(QBoxLayout* layout, const QString& style, const QString& object_name) {
  auto* label = new QLabel(layout->parentWidget());
  label->setWordWrap(true);
  if (!style.isEmpty()) label->setStyleSheet(style);
  if (!object_name.isEmpty()) label->setObjectName(object_name);
  layout->addWidget(label);
  return label;
}

void EditorWindow::set_properties_panel(QWidget* panel, PropertiesLoader loader) {
  QWidget* column = right_layout_->parentWidget();
  right_layout_->insertWidget(0, new QLabel(QStringLiteral("Properties"), column));
  // The panel's rows scroll within their share of the column (wide rows sideways too).
  auto* scroll = new QScrollArea(column);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(panel);
  right_layout_->insertWidget(1, scroll, 3);
  properties_loader_ = std::move(loader);
  refresh_properties_panel();
}

void EditorWindow::set_status_line_provider(StatusLine line, TextProvider provider) {
  status_providers_[line] = std::move(provider);
  refresh_status_line(line);
}

void EditorWindow::refresh_status_line(StatusLine line) {
  QLabel* label = status_labels_.at(line);
  const auto provider = status_providers_.find(line);
  const QString text = provider != status_providers_.end() ? provider->second() : QString();
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (fitted_) return;
  fitted_ = true;
  // Once the layout has its size: the whole page in view.
  QTimer::singleShot(0, this, [this] {
    const CanvasModel& canvas = project_.canvas();
    canvas_view_->fit_rect(QRectF(0, 0, canvas.width, canvas.height));
  });
}

// --- Refresh cycle ---

void EditorWindow::refresh_all() {
  page_strip_->load_pages(project_.pages, project_.active_page_index);
  refresh_layers_list();
  refresh_properties_panel();
  asset_panel_->refresh_assets(project_.assets);
  set_alignment_hint();
  refresh_status_line(StatusLine::BrandStatus);
  recovery_label_->setText(recovery_status_text());
  models_panel_->refresh();
  jobs_panel_->refresh();
  refresh_status_line(StatusLine::FirstProjectHint);
  refresh_status_line(StatusLine::Coachmark);
}

void EditorWindow::rebuild_scene() {
  const RebuildGuard guard(*this);
  scene_->set_project(project_);
  scene_->_build_page();
  scene_->_rebuild_from_project();
}

void EditorWindow::reload_active_page() {
  rebuild_scene();
  refresh_all();
}

void EditorWindow::capture_history() {
  scene_->sync_back_to_project();
  history_.capture(project_);
}

void EditorWindow::replace_project(ProjectModel project) {
  project_ = std::move(project);
  reload_active_page();
}

void EditorWindow::sync_scene_paths() {
  if (!project_dir_.isEmpty()) asset_dir_ = QDir(project_dir_).filePath(QStringLiteral("assets"));
  scene_->project_dir = project_dir_;
  scene_->asset_dir = asset_dir_;
}

void EditorWindow::refresh_layers_list() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> selected(ids.begin(), ids.end());
  const QSignalBlocker blocker(layers_list_);
  layers_list_->clear();
  const std::vector<LayerModel>& layers = project_.layers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const GroupModel* group = project_.group_for_layer(layer->id);
    auto* item = new QListWidgetItem(layer_entry_text(*layer, group, selected.contains(layer->id)));
    item->setData(kLayerIdRole, layer->id);
    layers_list_->addItem(item);
  }
}

void EditorWindow::refresh_properties_panel() {
  scene_->sync_back_to_project();
  if (!properties_loader_) return;
  std::vector<LayerModel> shown;
  const std::vector<LayerModel*> selected = selected_layers();
  if (selected.size() > 1) {
    for (const LayerModel* layer : selected) shown.push_back(*layer);
  } else if (const LayerModel* layer = selected_layer()) {
    shown.push_back(*layer);
  }
  properties_loader_(shown);
}

void EditorWindow::set_alignment_hint(const QString& message) {
  if (!message.isEmpty()) alignment_hint_ = message;
  alignment_label_->setText(alignment_hint_);
}

// --- Selection link ---

void EditorWindow::on_scene_selection_changed() {
  if (rebuilding_) return;
  scene_->extend_selection_to_groups();
  refresh_layers_list();
  refresh_properties_panel();
}

void EditorWindow::on_layers_list_selection_changed() {
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  if (chosen.isEmpty()) return;
  const QString layer_id = chosen.first()->data(kLayerIdRole).toString();
  // Only an item that can be selected on the canvas takes over the canvas selection; a
  // hidden or locked layer is shown by the panel without disturbing it.
  QGraphicsItem* item = scene_->get_item_by_layer_id(layer_id);
  if (item != nullptr && item->isVisible() && item->isEnabled()) {
    scene_->clearSelection();
    item->setSelected(true);
  }
  refresh_properties_panel();
}

LayerModel* EditorWindow::selected_layer() {
  std::vector<LayerModel>& layers = project_.layers();
  const auto find = [&](const QString& id) -> LayerModel* {
    for (LayerModel& layer : layers) {
      if (layer.id == id) return &layer;
    }
    return nullptr;
  };
  for (const QGraphicsItem* item : scene_->selectedItems()) {
    if (LayerModel* layer = find(layer_id_of(item))) return layer;
  }
  const QList<QListWidgetItem*> chosen = layers_list_->selectedItems();
  if (!chosen.isEmpty()) return find(chosen.first()->data(kLayerIdRole).toString());
  return nullptr;
}

std::vector<LayerModel*> EditorWindow::selected_layers() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  const QSet<QString> wanted(ids.begin(), ids.end());
  std::vector<LayerModel*> layers;
  for (LayerModel& layer : project_.layers()) {
    if (wanted.contains(layer.id)) layers.push_back(&layer);
  }
  return layers;
}

LayerModel* EditorWindow::selected_image_layer() {
  LayerModel* layer = selected_layer();
  return layer != nullptr && layer->as<ImageObjectModel>() != nullptr ? layer : nullptr;
}

QString EditorWindow::layer_identifier_text(const LayerModel& layer) {
  const BaseObjectModel& object = layer.base();
  return QStringList{layer.name, layer.id, object.name, object.id}.join(QLatin1Char(' ')).toLower();
}

// --- History and grouping ---

void EditorWindow::undo() {
  scene_->sync_back_to_project();
  if (std::optional<ProjectModel> previous = history_.undo(project_)) replace_project(std::move(*previous));
}

void EditorWindow::redo() {
  scene_->sync_back_to_project();
  if (std::optional<ProjectModel> next = history_.redo(project_)) replace_project(std::move(*next));
}

void EditorWindow::group_selected() {
  const std::vector<QString> ids = scene_->selected_layer_ids();
  if (ids.size() < 2) {
    user_interaction().inform(
        this, QStringLiteral("Group Layers"),
        QStringLiteral("Select two or more layers to group them. Hold Ctrl or Shift to add to a selection."));
    return;
  }
  capture_history();
  const std::optional<GroupModel> group = project_.group_layers(ids);
  if (!group) return;
  capture_history();
  refresh_all();
  const size_t members = project_.active_page().group_members(group->group_id).size();
  set_alignment_hint(QStringLiteral("Grouped %1 layers as '%2'.").arg(members).arg(group->name));
}

void EditorWindow::ungroup_selected() {
  QStringList group_ids;
  for (const LayerModel* layer : selected_layers()) {
    if (layer->group_id && !layer->group_id->isEmpty() && !group_ids.contains(*layer->group_id)) {
      group_ids << *layer->group_id;
    }
  }
  if (group_ids.isEmpty()) {
    user_interaction().inform(this, QStringLiteral("Ungroup Layers"),
                              QStringLiteral("The selection is not grouped."));
    return;
  }
  capture_history();
  for (const QString& group_id : group_ids) project_.ungroup(group_id);
  capture_history();
  refresh_all();
  set_alignment_hint(group_ids.size() == 1 ? QStringLiteral("Ungrouped 1 group.")
                                           : QStringLiteral("Ungrouped %1 groups.").arg(group_ids.size()));
}

void EditorWindow::delete_selected() {
  if (scene_->selected_layer_ids().empty()) return;
  capture_history();
  {
    const RebuildGuard guard(*this);
    scene_->delete_selected();
  }
  capture_history();
  refresh_all();
}

// --- AI jobs and models ---

void EditorWindow::cancel_job(const QString& job_id) {
  services_.job_queue.cancel(job_id);
  close_progress_dialog();
  jobs_panel_->refresh();
  user_interaction().inform(this, QStringLiteral("Canceled"), QStringLiteral("Job canceled."));
}

void EditorWindow::clear_finished_jobs() {
  services_.job_queue.clear_finished();
  jobs_panel_->refresh();
}

void EditorWindow::open_model_manager() {
  ModelManagerDialog dialog(services_.model_manager, this);
  user_interaction().exec(dialog);
  models_panel_->refresh();
}

ProgressDialog* EditorWindow::show_progress_dialog(const QString& title, const QString& message) {
  close_progress_dialog();
  progress_dialog_ = new ProgressDialog(title, message, this);
  progress_dialog_->setAttribute(Qt::WA_DeleteOnClose);
  progress_dialog_->show();
  return progress_dialog_;
}

void EditorWindow::close_progress_dialog() {
  if (progress_dialog_) progress_dialog_->close();
}

}  // namespace maquetra
