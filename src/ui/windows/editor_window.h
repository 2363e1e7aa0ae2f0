#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/json.h"
#include "document/project_model.h"
#include "editor/history_manager.h"
#include "services/export_readiness.h"
#include "services/project_service.h"
#include "ui/windows/editor_commands.h"
#include "ui/windows/editor_services.h"

class QAction;
class QCheckBox;
class QBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QTimer;
class QVBoxLayout;

namespace maquetra {

class AssetPanel;
class CanvasView;
class DesignScene;
class JobsPanel;
class ModelsPanel;
class PageStrip;
class TemplatePanel;
class ProgressDialog;
class PropertiesPanel;
enum class Alignment;
enum class Distribution;

// The main window in which one project is edited: the live scene of the active page in
// the middle, tools and panels on the left, the layers and project controls on the right.
// Every command that changes the document follows one discipline: write the canvas back
// and capture a snapshot, change the document, capture again, refresh what the change
// affects (normally everything). Panels only ask; the window changes the document.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kAutosaveIntervalMs = 20000;
  static constexpr int kPreviewMaxWidth = 640;
  static constexpr int kPreviewMaxHeight = 360;
  static inline const QString kInitialAlignmentHint =
      QStringLiteral("Alignment: drag layers to snap to edges and centers.");

  // `asset_dir` defaults to project_dir/assets. A project without a folder (started from a
  // template or sample) keeps reading its pictures from the given asset folder, which is
  // then also the template asset folder that every save copies missing files from.
  EditorWindow(const EditorServices& services, ProjectModel project, const QString& project_dir = QString(),
               const QString& asset_dir = QString(), QWidget* parent = nullptr);
  ~EditorWindow() override;

  const EditorServices& services() const { return services_; }
  ProjectModel& project() { return project_; }
  const QString& project_dir() const { return project_dir_; }
  const QString& asset_dir() const { return asset_dir_; }
  const QString& template_asset_dir() const { return template_asset_dir_; }
  DesignScene& scene() { return *scene_; }
  HistoryManager& history() { return history_; }

  CanvasView* canvas_view() const { return canvas_view_; }
  PageStrip* page_strip() const { return page_strip_; }
  TemplatePanel* template_panel() const { return template_panel_; }
  AssetPanel* asset_panel() const { return asset_panel_; }
  QListWidget* layers_list() const { return layers_list_; }
  QListWidget* tools_list() const { return tools_list_; }
  // The menu entry of a bound command; nullptr for a command without one.
  QAction* command_action(EditorCommand command) const;

  // --- The refresh cycle and the history discipline ---
  // Page strip, layers list, properties panel, asset panel, alignment hint, status lines,
  // models and jobs panels, in this order.
  void refresh_all();
  // Rebuilds the page rectangle and every canvas item from the active page, then refreshes.
  void reload_active_page();
  // Writes the canvas back into the document and snapshots it.
  void capture_history();
  // Puts another document in place of the open one (undo, redo, restore, import).
  void replace_project(ProjectModel project);
  // Points the asset folder at the project folder's assets (when there is a folder) and
  // hands both folders to the scene.
  void sync_scene_paths();
  // Rebuilds the page rectangle and the items without refreshing the panels.
  void rebuild_scene();
  void refresh_layers_list();
  void refresh_properties_panel();

  // The layer of the first selected canvas item, else of the selected layers-list entry.
  LayerModel* selected_layer();
  // The active page's layers selected on the canvas, in document order.
  std::vector<LayerModel*> selected_layers();
  LayerModel* selected_image_layer();
  // Remembers and shows a non-empty message; shows the remembered one otherwise.
  void set_alignment_hint(const QString& message = QString());
  QString alignment_hint() const { return alignment_hint_; }
  // Layer name, layer id, object name and object id in lower case, space separated.
  static QString layer_identifier_text(const LayerModel& layer);

  // --- Commands of the window ---
  void undo();
  void redo();
  void group_selected();
  void ungroup_selected();
  void delete_selected();

  void select_page(int index);
  void add_page();
  void duplicate_page();
  void delete_page(int index);
  void move_page(int index, int direction);
  void rename_page(int index, const QString& name);

  void add_text();
  void add_rectangle();
  void add_ellipse();
  void add_card();
  void add_image();
  void add_icon();
  void insert_existing_asset(const QString& stored_filename);
  // Copies a file into the project's assets under a new name and registers it. The project
  // must have a folder (ensure_project_folder first).
  AssetModel import_asset_from_path(const QString& source_path);
  // True when the project has a folder, else leads through a silent save as.
  bool ensure_project_folder();
  void save();
  bool save_as(bool silent = false);
  void write_preview_thumbnail();

  // The single exports: each asks for its file (proposed in the project's exports folder),
  // writes the active page (the print PDF: every page), records the run and says so.
  void export_png();
  void export_jpg(int quality = 92);
  void export_pdf();
  void export_print_pdf();
  // "Transparent PNG": read by export_png, set by the export dialog.
  QCheckBox* transparent_png_box() const { return transparent_png_box_; }

  // The readiness of the active page for an export; `options` as an export dialog result
  // ("pack_sizes", "format", "transparent").
  ExportReadiness _export_readiness_summary(const Json& options = Json::object());
  // Records a finished export and tells the user what was written.
  void _show_export_success(const QStringList& outputs, const Json& export_settings = Json::object());

  AssetAuditReport recovery_state() const;
  QString recovery_status_text() const;
  void show_asset_recovery_report();
  // Copies the project's files that exist only in the template asset folder into the
  // project's assets; never overwrites.
  void copy_missing_template_assets();
  void set_template_asset_source(const QString& template_id);

  // Writes a recovery snapshot; throws when it cannot be written.
  void run_autosave();
  void restore_autosave();

  // --- Layer and arrangement commands; the properties panel's requests ---
  void duplicate_selected();
  void replace_selected_image();
  void resize_canvas();
  void align_selected(Alignment alignment);
  void distribute_selected(Distribution distribution);
  // +1 one step up the stacking order, -1 one step down.
  void move_selected_layer(int direction);
  void toggle_selected_visible();
  void toggle_selected_lock();
  void toggle_section_lock();
  // The template's canvas and layers replace the active page's, its asset list the
  // project's; its assets folder becomes the template asset source.
  void apply_template(const QString& template_id);
  void apply_properties(const QVariantMap& payload);
  void apply_selection_format(const QVariantMap& payload);
  PropertiesPanel* properties_panel() const { return properties_panel_; }

  void cancel_job(const QString& job_id);
  void clear_finished_jobs();
  void open_model_manager();

  // --- Places for the controls of later features ---
  enum class LeftPanel { Templates, Assets, AI, Models, Jobs };
  enum class StatusLine { FirstProjectHint, BrandStatus, Coachmark };
  using PropertiesLoader = std::function<void(const std::vector<LayerModel>&)>;
  using TextProvider = std::function<QString()>;

  // Puts a panel into its place in the left column; the panels share the spare height.
  // The AI panel also brings the "AI" entry of the tools list, which focuses it.
  void add_left_panel(LeftPanel slot, QWidget* panel);
  // Puts the properties panel at the top of the right column under its label; the loader
  // receives the layers to show (none, one, or several for multi-edit) on every refresh.
  void set_properties_panel(QWidget* panel, PropertiesLoader loader);
  // A status line shows what its provider says on every full refresh; empty hides it.
  void set_status_line_provider(StatusLine line, TextProvider provider);
  void refresh_status_line(StatusLine line);
  // The one busy dialog of a background job, shown without blocking.
  ProgressDialog* show_progress_dialog(const QString& title, const QString& message);
  void close_progress_dialog();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class RebuildGuard;

  // Binds the commands of every feature; menus and buttons are built from what is bound.
  void register_commands();
  void bind_command(EditorCommand command, std::function<void()> handler);
  bool run_command(EditorCommand command);
  // Runs `action`; an error is shown in a critical box with the given title.
  void attempt(const QString& failure_title, const std::function<void()>& action);

  void build_layout();
  void build_properties_panel();
  QWidget* build_left_column();
  QWidget* build_middle_column();
  QWidget* build_right_column();
  void build_menus();
  void build_buttons();
  // A left-aligned row of command buttons that wraps when the column is too narrow.
  void add_button_row(QBoxLayout* layout, ButtonArea area);
  QLabel* add_status_label(QBoxLayout* layout, const QString& style, const QString& object_name = QString());
  void run_tool(const QString& tool);
  void focus_panel(QWidget* panel);

  void on_scene_selection_changed();
  void on_layers_list_selection_changed();
  // The common end of every insert: snapshot, refresh, and the new layer selected.
  void finish_insert(const QString& layer_id);
  // Inserts a new object with the scene's `insert`.
  void insert_new(LayerModel (DesignScene::*insert)());
  // Asks for one file, imports it and inserts it with the scene's `insert`.
  void import_and_insert(const QString& title, const QString& filter,
                         LayerModel (DesignScene::*insert)(const QString&));
  void autosave_tick();
  // The frame of a single export: folder, file choice, write, success step; an error is
  // shown under "{title} Failed". `write` writes the file and returns its export settings.
  // True when the file was written and recorded.
  bool run_single_export(const QString& title, const QString& suffix, const QString& filter,
                         const std::function<Json(const QString& path)>& write);
  // Save as minus its message; the folder is chosen by the caller.
  void save_into(const QString& folder);

  EditorServices services_;
  ProjectModel project_;
  QString project_dir_;
  QString asset_dir_;
  QString template_asset_dir_;
  HistoryManager history_;
  std::unique_ptr<DesignScene> scene_;
  QString alignment_hint_ = kInitialAlignmentHint;
  bool rebuilding_ = false;
  bool fitted_ = false;

  std::map<EditorCommand, std::function<void()>> commands_;
  std::map<EditorCommand, QAction*> actions_;
  std::map<ButtonArea, QLayout*> button_areas_;
  PropertiesLoader properties_loader_;
  std::map<StatusLine, TextProvider> status_providers_;
  std::map<StatusLine, QLabel*> status_labels_;
  std::array<QWidget*, 5> left_panels_{};
  QPointer<ProgressDialog> progress_dialog_;

  QVBoxLayout* left_layout_ = nullptr;
  QVBoxLayout* right_layout_ = nullptr;
  QListWidget* tools_list_ = nullptr;
  TemplatePanel* template_panel_ = nullptr;
  AssetPanel* asset_panel_ = nullptr;
  PropertiesPanel* properties_panel_ = nullptr;
  ModelsPanel* models_panel_ = nullptr;
  JobsPanel* jobs_panel_ = nullptr;
  PageStrip* page_strip_ = nullptr;
  CanvasView* canvas_view_ = nullptr;
  QLabel* autosave_label_ = nullptr;
  QLabel* alignment_label_ = nullptr;
  QLabel* recovery_label_ = nullptr;
  QListWidget* layers_list_ = nullptr;
  QCheckBox* transparent_png_box_ = nullptr;
  QTimer* autosave_timer_ = nullptr;
};

}  // namespace maquetra
