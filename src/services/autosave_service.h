#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "document/project_model.h"

namespace maquetra {

// Recovery snapshots of open documents, one file per (project name, project id) pair in
// one shared folder: "{name}.{id}.autosave.json", holding the same text a save would put
// in project.json. Snapshots are replaced in place and never deleted.
class AutosaveService {
 public:
  // Creates the recovery folder with its parents; one that cannot be created is noted
  // (prepare_folder) and each autosave then fails with its own message.
  explicit AutosaveService(QString recovery_dir);

  const QString& recovery_dir() const { return recovery_dir_; }

  // Stamps `updated_at` (kept in the open document) and replaces the snapshot as a whole.
  // Returns the snapshot's path. Throws OSError when it cannot be written.
  QString autosave(ProjectModel& project) const;
  // The UTF-8 JSON text of the latest snapshot of this project: the current-style file,
  // else the older "{name}.autosave.json", else none.
  std::optional<QByteArray> restore(const ProjectModel& project) const;

  QString _project_autosave_path(const ProjectModel& project) const;
  // Letters and digits of any script, "-" and "_" are kept; every other character becomes
  // "_"; an empty result is the fallback; a long one is cut to MAX_NAME_PART_BYTES.
  static QString _safe_token(const QString& value, const QString& fallback);

 private:
  QString recovery_dir_;
};

}  // namespace maquetra
