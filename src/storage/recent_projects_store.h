#pragma once

#include <QList>
#include <QString>

namespace maquetra {

// One entry of the recent-projects list.
struct RecentProject {
  QString name;  // the project's name when it was last saved or opened
  QString path;  // the project folder as text
  bool operator==(const RecentProject&) const = default;
};

// The recently used project folders (recent_projects.json), most recent first, at most
// 20. Every operation reads the file afresh and writes it back at once; a missing file
// reads as an empty list, and so does a malformed one, which is first moved aside (see
// storage/state_file.h) so that the next write does not replace it.
class RecentProjectsStore {
 public:
  static constexpr int kMaxEntries = 20;
  // The most entries read from the file: a longer list reads as its first ones.
  static constexpr int kMaxReadEntries = 10000;

  explicit RecentProjectsStore(QString file_path);

  const QString& file_path() const { return file_path_; }

  QList<RecentProject> load() const;
  // Writes the entries as given (two-space indentation, non-ASCII as \u escapes).
  void save(const QList<RecentProject>& items) const;
  // The stored entries whose folder still exists; drops the others from the file.
  QList<RecentProject> existing() const;
  // Records a use of a project folder: its entry moves to the front (paths compared as
  // text), and the list keeps its first 20 entries.
  void add(const QString& name, const QString& path) const;

 private:
  QString file_path_;
};

}  // namespace maquetra
