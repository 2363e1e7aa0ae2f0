#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

#include "document/project_model.h"
#include "ui/editor/editor_commands.h"
#include "ui/editor/editor_services.h"

class QAction;
class QRectF;
class QToolButton;
class QWidget;

namespace maquetra {

class DesignScene;
class EditorController;
class HistoryManager;

// What is brought up to date after a change of the document.
enum class EditorRefresh {
  None,        // nothing: the command showed its change itself
  PageStrip,   // the page strip only (a page renamed)
  All,         // the full refresh of the panels
  ReloadPage,  // the page rectangle and every canvas item rebuilt, then the full refresh
               // (in an edit scope: rebuilt before the closing snapshot)
};

// The folders of the open project. `project_dir` is empty until the first save;
// `asset_dir` is where the scene looks up asset files; `template_asset_dir` is the
// template's assets folder that every save copies missing files from.
struct EditorFolders {
  QString project_dir;
  QString asset_dir;
  QString template_asset_dir;
  // The files copied from a template into the project's assets while the window is open;
  // a save removes those that nothing uses any more (a template applied, then undone).
  QStringList template_copies;
};

// The places of the window that take the panels and status lines of the features.
enum class LeftPanel { Templates, Elements, Assets, AI, Models, Jobs };
enum class StatusLine { FirstProjectHint, BrandStatus, RecoveryStatus, Coachmark };

// What the canvas tells the feature that handles it: an arrow key's nudge of the selection
// (in page units) and a new zoom factor.
struct CanvasHandlers {
  std::function<void(double dx, double dy)> nudge;
  std::function<void(double factor)> zoom_changed;
};

// What a feature controller may reach of its editor window: the document, the scene, the
// history, the project's folders, the refresh cycle, the selection, the canvas's view
// operations, the other features and the places where features put their controls (the
// widgets stay the window's or the controller's own). Message boxes and dialogs go through
// `user_interaction()` with `window()` as parent.
class EditorContext {
 public:
  using PropertiesLoader = std::function<void(const std::vector<LayerModel>&)>;
  using TextProvider = std::function<QString()>;

  virtual ~EditorContext() = default;

  virtual QWidget* window() = 0;
  virtual const EditorServices& services() const = 0;
  virtual ProjectModel& project() = 0;
  virtual DesignScene& scene() = 0;
  virtual HistoryManager& history() = 0;
  virtual EditorFolders& folders() = 0;

  // Points the asset folder at the project folder's assets (when there is a folder) and
  // hands both folders to the scene.
  virtual void sync_scene_paths() = 0;
  virtual void refresh(EditorRefresh what) = 0;
  // Rebuilds the page rectangle and the items without refreshing the panels.
  virtual void rebuild_scene() = 0;
  // Runs `change`, which removes or recreates canvas items, without the selection changes
  // it causes being taken for the user's.
  virtual void while_rebuilding(const std::function<void()>& change) = 0;
  // Puts another document in place of the open one (undo, redo, restore, import).
  virtual void replace_project(ProjectModel project) = 0;

  // The layer of the first selected canvas item, else of the selected layers-list entry.
  virtual LayerModel* selected_layer() = 0;
  // The active page's layers selected on the canvas, in document order.
  virtual std::vector<LayerModel*> selected_layers() = 0;
  // The selected layer when its object is a picture.
  LayerModel* selected_image_layer();
  // Remembers and shows a non-empty message; shows the remembered one otherwise.
  virtual void set_alignment_hint(const QString& message = QString()) = 0;

  // Puts a panel into its place among the left column's tabs (one panel open at a time,
  // at the column's full height). The AI panel also brings the "AI" tool, which opens it.
  virtual void add_left_panel(LeftPanel slot, QWidget* panel) = 0;
  // Shows the left panel of the slot (opening its tab) and focuses its first control.
  virtual void show_left_panel(LeftPanel slot) = 0;
  // Puts the properties panel at the top of the right column under its label; the loader
  // receives the layers to show (none, one, or several for multi-edit) on every refresh.
  virtual void set_properties_panel(QWidget* panel, PropertiesLoader loader) = 0;
  // Puts the bar that follows the selection above the canvas.
  virtual void set_context_bar(QWidget* bar) = 0;
  // Puts a widget at the top of the "Publish" panel (above its status lines and buttons).
  virtual void add_publish_widget(QWidget* widget) = 0;
  // The action every control of a command shares (menu entry, buttons): its text, icon and
  // shortcut, running the command.
  virtual QAction* command_action(EditorCommand command) = 0;
  // A tool button running the command with its label and icon, enabled with its action.
  QToolButton* command_button(EditorCommand command, QWidget* parent);
  // The quiet save line of the status bar: "Saved 12:41", "Autosaved 12:43".
  virtual void set_save_status(const QString& text) = 0;
  // A status line shows what its provider says on every full refresh; empty hides it.
  virtual void set_status_line_provider(StatusLine line, TextProvider provider) = 0;
  virtual void refresh_status_line(StatusLine line) = 0;
  // Puts the page strip under the canvas; `refresh` brings it up to date on a full refresh
  // and on EditorRefresh::PageStrip.
  virtual void set_page_strip(QWidget* strip, std::function<void()> refresh) = 0;
  // The canvas's zoom (1 for 100 %), a new one, the whole page in view, and the part of the
  // page in view (page units).
  virtual double zoom() const = 0;
  virtual void set_zoom(double factor) = 0;
  virtual void fit_page() = 0;
  virtual QRectF visible_page_area() = 0;
  virtual void set_canvas_handlers(CanvasHandlers handlers) = 0;
  // Takes what is dragged onto the canvas in the given format: `drop` receives its data and
  // the page point it was dropped at, once the drag has ended.
  virtual void accept_canvas_drops(const QString& mime_type,
                                   std::function<void(const QByteArray& data, QPointF at)> drop) = 0;
  // "Transparent PNG" of the export menu: read by the PNG export, set by the export dialog.
  virtual bool transparent_png() const = 0;
  virtual void set_transparent_png(bool transparent) = 0;

  // The document as it is now counts as saved; closing asks only about later changes.
  virtual void mark_saved() = 0;
  // Tells the window's watchers that the project was saved, or that an export or a campaign
  // clone was recorded, so that what they show of the stored records can follow.
  virtual void announce_records_changed() = 0;

  // Runs `action`; an error is shown in a critical box with the given title.
  virtual void attempt(const QString& failure_title, const std::function<void()>& action) = 0;
  // Runs a bound command as its menu entry or button would; false when none is bound.
  virtual bool run_command(EditorCommand command) = 0;
  // What the steps of the command running now are called in the Edit menu ("Duplicate");
  // "Edit" outside a command.
  virtual QString current_step_name() const = 0;
  // Whether a controller handles the command (so that a hint may name it).
  virtual bool command_bound(EditorCommand command) const = 0;

  // The window's features, in the order they were created.
  virtual std::vector<EditorController*> controllers() const = 0;
  // The feature of type T; nullptr when the window has none.
  template <class T>
  T* controller() const {
    for (EditorController* controller : controllers()) {
      if (auto* found = dynamic_cast<T*>(controller)) return found;
    }
    return nullptr;
  }
};

}  // namespace maquetra
