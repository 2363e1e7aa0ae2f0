#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace maquetra {

class EditorWindow;

// Every editor window that is open, whoever opened it, so that one project has one editor:
// opening a project folder that an open window edits brings that window to the front instead
// of opening a second one, whose save would overwrite the first one's. Windows are matched by
// the folder they edit now (a save may give a design its folder, or another one). Whoever
// opened a window, the home window hears of it (`opened`): its saves and exports refresh the
// home window, and the end of the desktop session asks it about its changes.
class EditorRegistry : public QObject {
  Q_OBJECT

 public:
  // The open window editing the folder; none when there is no such window.
  EditorWindow* find(const QString& project_dir) const;
  // Brings the window editing the folder to the front and returns it; without one, `make`
  // opens a window (or gives none, having said why), which is then kept here.
  EditorWindow* open(const QString& project_dir, const std::function<EditorWindow*()>& make);
  // Keeps a window opened on a design without a folder yet.
  void add(EditorWindow* window);
  // The open windows, in the order they were opened.
  QList<EditorWindow*> windows() const;

 signals:
  // A window was kept here for the first time.
  void opened(EditorWindow* window);

 private:
  std::vector<QPointer<EditorWindow>> windows_;
};

// A folder as the registry compares it: its canonical path (links resolved), or its cleaned
// absolute path while it does not exist. Empty for an empty folder name.
QString canonical_project_dir(const QString& folder);

}  // namespace maquetra
