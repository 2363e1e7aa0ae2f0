#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

#include "ui/editor/editor_commands.h"
#include "ui/editor/editor_services.h"

class QAction;

namespace maquetra {

class DesignScene;
class EditorContext;
class EditorController;
class HistoryManager;
struct ProjectModel;

// The main window in which one project is edited: the command bar on top, the live scene of
// the active page in the middle under the tools and the bar that follows the selection, a
// rail of panels on the left, properties, layers and the publishing panel on the right.
// The window keeps the layout, the command table, the refresh cycle and the selection
// link; each feature is a controller (editor_controller.h) that binds its commands and
// reaches the window through its EditorContext.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kAutosaveIntervalMs = 20000;

  // `asset_dir` defaults to project_dir/assets. A project without a folder (started from a
  // template or sample) keeps reading its pictures from the given asset folder, which is
  // then also the template asset folder that every save copies missing files from. The
  // window enters the services' registry of open editors.
  EditorWindow(const EditorServices& services, ProjectModel project, const QString& project_dir = QString(),
               const QString& asset_dir = QString(), QWidget* parent = nullptr);
  ~EditorWindow() override;

  ProjectModel& project();
  DesignScene& scene();
  HistoryManager& history();
  const QString& project_dir() const;
  const QString& asset_dir() const;
  const QString& template_asset_dir() const;
  // What the features reach of the window.
  EditorContext& context();

  // Runs a bound command as its menu entry or button would; false when none is bound.
  bool run_command(EditorCommand command);
  // The action of a bound command, shared by its menu entry and buttons; nullptr for a
  // command without a handler.
  QAction* command_action(EditorCommand command) const;
  // The feature controller of type T; nullptr when the window has none.
  template <class T>
  T* controller() const {
    for (EditorController* candidate : controllers()) {
      if (auto* found = dynamic_cast<T*>(candidate)) return found;
    }
    return nullptr;
  }

  // True when the document differs from what was last saved (or opened).
  bool has_unsaved_changes();
  // True once the window has been closed: it no longer autosaves.
  bool is_closed() const;

 signals:
  // The project was saved, or an export or a campaign clone was recorded.
  void records_changed();

 protected:
  // With unsaved changes asks "Save changes to {name} before closing?" (Save, Discard,
  // Cancel); a window that closes stops its autosave and drops its history.
  void closeEvent(QCloseEvent* event) override;
  // The side columns follow the window's width, so that the canvas keeps most of it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Impl;
  std::vector<EditorController*> controllers() const;

  std::unique_ptr<Impl> d_;
};

}  // namespace maquetra
