// The page commands of the editor window, driven by the page strip and the "Pages" menu.
#include "editor/design_scene.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/page_strip.h"
#include "ui/windows/editor_window.h"

namespace maquetra {

// A page switch is navigation, not an edit: it takes no snapshot.
void EditorWindow::select_page(int index) {
  // Picking the page that is already active counts as nothing to do, like an index outside the
  // project: with three pages and page 1 active, only 0 and 2 get through.
  if (index == project_.active_page_index || index < 0 || index >= project_.page_count()) return;
  // The scene still holds the outgoing page here, so its state goes back to the project before
  // another page becomes active and the reload replaces what the canvas shows.
  scene().sync_back_to_project();
  project_.set_active_page(index);
  reload_active_page();
}

void EditorWindow::add_page() {
  // One capture before the change and one after it bracket the edit, so the history holds both
  // states.
  capture_history();
  project_.add_page();
  capture_history();
  reload_active_page();
}

void EditorWindow::duplicate_page() {
  capture_history();
  project_.duplicate_page();
  capture_history();
  reload_active_page();
}

void EditorWindow::delete_page(int index) {
  const QString title = QStringLiteral("Delete Page");
  if (project_.page_count() <= 1) {
    user_interaction().inform(this, title, QStringLiteral("A project needs at least one page."));
    return;
  }
  if (index < 0 || index >= project_.page_count()) return;
  const QString name = PageStrip::display_name(project_.pages[static_cast<size_t>(index)], index);
  const QString question =
      QStringLiteral("Delete '%1' and everything on it? This can be undone with Undo.").arg(name);
  if (!user_interaction().ask(this, title, question)) return;
  capture_history();
  if (!project_.remove_page(index)) return;
  capture_history();
  reload_active_page();
}

void EditorWindow::move_page(int index, int direction) {
  capture_history();
  if (!project_.move_page(index, direction)) return;
  capture_history();
  reload_active_page();
}

void EditorWindow::rename_page(int index, const QString& name) {
  if (index < 0 || index >= project_.page_count()) return;
  PageModel& page = project_.pages[static_cast<size_t>(index)];
  // Confirming an unchanged name returns before the first capture and leaves the history alone.
  if (page.name == name) return;
  capture_history();
  page.name = name;
  capture_history();
  // A name changes nothing on the canvas, so the strip is reloaded rather than the page.
  page_strip_->load_pages(project_.pages, project_.active_page_index);
}

}  // namespace maquetra
