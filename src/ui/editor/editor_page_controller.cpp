/*
 * Turns the page strip's signals and two menu commands into changes of the project's page list. A
 * strip signal passes through a shared guard, which hands the action to the editor's `attempt`
 * with a failure title, and then reaches a method that changes the project. Edits open an
 * EditScope before the first change, while showing another page opens none and writes the canvas
 * back instead. The editor context holds refresh_strip as a callback, which fills the strip from
 * the project again.
 */
#include "ui/editor/editor_page_controller.h"

#include "editor/design_scene.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/page_strip.h"

namespace maquetra {

EditorPageController::EditorPageController(EditorContext& editor)
    : EditorController(editor), strip_(new PageStrip(editor.window())) {
  PageStrip* strip = strip_;
  QWidget* window = editor_.window();
  // Copied into each slot below, so it outlives this constructor; it may capture `this` but no
  // reference to a local.
  const auto guarded = [this](const QString& title, std::function<void()> action) {
    editor_.attempt(title, action);
  };
  QObject::connect(strip, &PageStrip::page_selected, window,
                   [=, this](int index) { guarded("Select Page Failed", [=, this] { select_page(index); }); });
  QObject::connect(strip, &PageStrip::page_added, window,
                   [=, this] { guarded("Add Page Failed", [this] { add_page(); }); });
  QObject::connect(strip, &PageStrip::page_duplicated, window,
                   [=, this] { guarded("Duplicate Page Failed", [this] { duplicate_page(); }); });
  QObject::connect(strip, &PageStrip::page_removed, window,
                   [=, this](int index) { guarded("Delete Page Failed", [=, this] { delete_page(index); }); });
  QObject::connect(strip, &PageStrip::page_moved, window, [=, this](int index, int direction) {
    guarded("Move Page Failed", [=, this] { move_page(index, direction); });
  });
  QObject::connect(strip, &PageStrip::page_dragged, window, [=, this](int from, int to) {
    guarded("Move Page Failed", [=, this] { move_page_to(from, to); });
  });
  QObject::connect(strip, &PageStrip::page_renamed, window, [=, this](int index, const QString& name) {
    guarded("Rename Page Failed", [=, this] { rename_page(index, name); });
  });
  editor_.set_page_strip(strip, [this] { refresh_strip(); });
}

void EditorPageController::refresh_strip() {
  const ProjectModel& project = editor_.project();
  strip_->load_pages(project.pages, project.active_page_index);
  // Runs before the hidden check, so a hidden strip gets this too; only the drawing of the
  // pictures is skipped.
  thumbnails_.keep_only(project);
  if (strip_->isHidden()) return;
  const EditorFolders& folders = editor_.folders();
  QList<QIcon> icons;
  for (int i = 0; i < project.page_count(); ++i) {
    icons << thumbnails_.thumbnail(project, i, folders.project_dir, folders.asset_dir);
  }
  strip_->set_thumbnails(icons);
}

void EditorPageController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::AddPage, [this] { add_page(); });
  commands.bind(EditorCommand::DuplicatePage, [this] { duplicate_page(); });
}

void show_page(EditorContext& editor, int index) {
  ProjectModel& project = editor.project();
  if (index == project.active_page_index || index < 0 || index >= project.page_count()) return;
  // The canvas still holds the page being left, so it is written back while that page is the
  // active one. After set_active_page it would be too late.
  editor.scene().sync_back_to_project();
  project.set_active_page(index);
  editor.refresh(EditorRefresh::ReloadPage);
}

void EditorPageController::select_page(int index) { show_page(editor_, index); }

void EditorPageController::add_page() {
  const EditScope scope(editor_, tr("Add Page"), EditorRefresh::ReloadPage);
  editor_.project().add_page();
}

void EditorPageController::duplicate_page() {
  const EditScope scope(editor_, tr("Duplicate Page"), EditorRefresh::ReloadPage);
  editor_.project().duplicate_page();
}

void EditorPageController::delete_page(int index) {
  ProjectModel& project = editor_.project();
  const QString title = tr("Delete Page");
  // Tested before the index, so a project with one page gets the message whatever index was sent.
  if (project.page_count() <= 1) {
    user_interaction().inform(editor_.window(), title, tr("A project needs at least one page."));
    return;
  }
  if (index < 0 || index >= project.page_count()) return;
  const QString name = PageStrip::display_name(project.pages[static_cast<size_t>(index)], index);
  const QString question =
      tr("Delete '%1' and everything on it? This can be undone with Undo.").arg(name);
  if (!user_interaction().ask(editor_.window(), title, question)) return;
  // Opened only after a Yes. It is not const, because a refused removal has to switch the reload
  // off.
  EditScope scope(editor_, title, EditorRefresh::ReloadPage);
  if (!project.remove_page(index)) scope.set_refresh(EditorRefresh::None);
}

void EditorPageController::move_page(int index, int direction) {
  EditScope scope(editor_, tr("Move Page"), EditorRefresh::ReloadPage);
  if (!editor_.project().move_page(index, direction)) scope.set_refresh(EditorRefresh::None);
}

// Step by step, in one edit: the whole move is one undo step.
void EditorPageController::move_page_to(int from, int to) {
  ProjectModel& project = editor_.project();
  const int count = project.page_count();
  if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
    // A drop that moves nothing still refreshes the strip, so that it shows the project's order
    // whatever the drag left there.
    editor_.refresh(EditorRefresh::PageStrip);
    return;
  }
  const EditScope scope(editor_, tr("Move Page"), EditorRefresh::ReloadPage);
  const int step = to > from ? 1 : -1;
  // `index` follows the page as it travels: from 1 to 3 the step is 1 and the calls are (1, 1),
  // then (2, 1); from 3 to 1 they are (3, -1), then (2, -1).
  for (int index = from; index != to; index += step) project.move_page(index, step);
}

void EditorPageController::rename_page(int index, const QString& name) {
  ProjectModel& project = editor_.project();
  if (index < 0 || index >= project.page_count()) return;
  PageModel& page = project.pages[static_cast<size_t>(index)];
  // Compared before the scope opens, so confirming the same name makes no edit.
  if (page.name == name) return;
  const EditScope scope(editor_, tr("Rename Page"), EditorRefresh::PageStrip);
  page.name = name;
}

}  // namespace maquetra
