#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/project_model.h"

namespace maquetra {

// Undo and redo over whole-document snapshots. A snapshot is the project in its compact
// JSON form, held in parts: the project's own fields and one text per page. Texts are
// immutable and shared, so a page that did not change between two snapshots is stored
// once. The undo stack's last entry is normally the current state; the oldest snapshot,
// the state the window opened with, is never undone. Neither stack has a limit.
// Each snapshot also holds the asset source of its moment: the folder the pictures of a
// design not yet saved are read from, which a command such as applying a template changes
// with the layers; undo and redo bring it back with them.
class HistoryManager {
 public:
  HistoryManager() = default;

  // Records the state unless it equals the last snapshot; always empties the redo stack.
  // `name` names the step that led to the state ("Apply Headline"), for the Undo control.
  void capture(const ProjectModel& project, const QString& asset_source = QString(),
               const QString& name = QString());
  // The name of the step an undo would take back ("" when it has none or there is none).
  QString undo_name() const;
  // The document to show after undoing, or none when there is nothing to undo. The current
  // state is kept for redo with the asset source of the last snapshot.
  std::optional<ProjectModel> undo(const ProjectModel& current_project);
  // The document to show after redoing, or none when there is nothing to redo.
  std::optional<ProjectModel> redo(const ProjectModel& current_project);
  // The asset source that goes with the document last captured or returned by undo, redo
  // or rollback. Empty before the first capture.
  const QString& asset_source() const { return asset_source_; }
  // Drops the undo snapshots after the first `depth` (at least one stays) and returns the
  // document of the last one left: a command that failed half-way leaves no step behind.
  ProjectModel rollback_to(std::size_t depth);

  bool can_undo() const { return undo_stack_.size() > 1; }
  bool can_redo() const { return !redo_stack_.empty(); }
  std::size_t undo_depth() const { return undo_stack_.size(); }
  std::size_t redo_depth() const { return redo_stack_.size(); }
  // Bytes of snapshot text held by both stacks, each shared text counted once.
  std::size_t stored_bytes() const;

 private:
  using Text = std::shared_ptr<const std::string>;
  struct Snapshot {
    Text head;                // the project's fields without its pages
    std::vector<Text> pages;  // one compact text per page, in order
    QString asset_source;
    QString name;  // of the step that led to it; not part of the comparison
    bool operator==(const Snapshot& other) const;
  };
  // The last text written for a page, with the page it was written from.
  struct KnownPage {
    PageModel page;
    Text text;
  };

  Snapshot snapshot_of(const ProjectModel& project, const QString& asset_source);
  Text page_text(const PageModel& page, std::size_t index);
  static ProjectModel read_snapshot(const Snapshot& snapshot);

  std::vector<Snapshot> undo_stack_;  // oldest first
  std::vector<Snapshot> redo_stack_;  // most recently undone last
  QHash<QString, KnownPage> known_pages_;  // by page id
  QString asset_source_;
};

}  // namespace maquetra
