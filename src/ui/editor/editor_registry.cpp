/*
 * Tracks editor windows through guarded pointers and looks them up by comparing canonical folder
 * paths. `open` tries `find` first and calls `make` only when no live window matches.
 */
#include "ui/editor/editor_registry.h"

#include <QDir>
#include <QFileInfo>

#include "ui/editor/editor_window.h"
#include "ui/utils/window_geometry.h"

namespace maquetra {

QString canonical_project_dir(const QString& folder) {
  if (folder.trimmed().isEmpty()) return QString();
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  // Qt gives an empty canonical path for a folder that does not exist, hence the fallback.
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

EditorWindow* EditorRegistry::find(const QString& project_dir) const {
  const QString wanted = canonical_project_dir(project_dir);
  if (wanted.isEmpty()) return nullptr;
  for (const QPointer<EditorWindow>& window : windows_) {
    // A closed window may still exist as an object, so both states are checked.
    if (window && !window->is_closed() && canonical_project_dir(window->project_dir()) == wanted) return window;
  }
  return nullptr;
}

EditorWindow* EditorRegistry::open(const QString& project_dir, const std::function<EditorWindow*()>& make) {
  if (EditorWindow* open = find(project_dir)) {
    bring_to_front(*open);
    return open;
  }
  EditorWindow* window = make();
  if (window != nullptr) add(window);
  return window;
}

void EditorRegistry::add(EditorWindow* window) {
  // Drops destroyed windows only; closed ones still alive stay listed and are skipped by the
  // lookups.
  std::erase_if(windows_, [](const QPointer<EditorWindow>& open) { return open.isNull(); });
  // Returning here keeps `opened` from being emitted twice for one window.
  if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) return;
  windows_.emplace_back(window);
  emit opened(window);
}

QList<EditorWindow*> EditorRegistry::windows() const {
  QList<EditorWindow*> open;
  for (const QPointer<EditorWindow>& window : windows_) {
    if (window && !window->is_closed()) open << window;
  }
  return open;
}

}  // namespace maquetra
