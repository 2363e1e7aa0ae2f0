#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <functional>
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
// Every step has a name, the words the Edit menu shows ("Undo Move", "Redo Change Font"). A
// capture that changes nothing keeps what can be redone. A capture that differs from the last
// snapshot only in what the user was looking at (the active page) or when it was autosaved
// (`updated_at`) is no step of its own: the last snapshot takes it over.
class HistoryManager {
 public:
  HistoryManager() = default;

  // Records the state as the step `name` unless it equals the last snapshot (then nothing
  // changes, redo included); a new step empties the redo stack.
  void capture(const ProjectModel& project, const QString& asset_source = QString(),
               const QString& name = QString());
  // The document to show after undoing, or none when there is nothing to undo. The current
  // state is kept for redo with the asset source of the last snapshot.
  std::optional<ProjectModel> undo(const ProjectModel& current_project);
  // The document to show after redoing, or none when there is nothing to redo. The redone
  // state becomes the last snapshot again, so the next undo takes it back at once (a current
  // state that differs from the last snapshot is kept as a step before it).
  std::optional<ProjectModel> redo(const ProjectModel& current_project);
  // The name of the step an undo or a redo would take back or bring back; empty when none.
  QString undo_name() const;
  QString redo_name() const;
  // Called after every change of either stack (the menu shows the names).
  void set_on_change(std::function<void()> on_change) { on_change_ = std::move(on_change); }
  // The asset source that goes with the document last captured or returned by undo, redo
  // or rollback. Empty before the first capture.
  const QString& asset_source() const { return asset_source_; }
  // Drops the undo snapshots after the first `depth` (at least one stays) and returns the
  // document of the last one left: a command that failed half-way leaves no step behind.
  ProjectModel rollback_to(std::size_t depth);

  bool can_undo() const { return undo_stack_.size() > 1; }
  bool can_redo() const { return !redo_stack_.empty(); }
  std::size_t undo_depth() const { return undo_stack_.size(); }
  // Bytes of snapshot text held by both stacks, each shared text counted once.
  std::size_t stored_bytes() const;

 private:
  using Text = std::shared_ptr<const std::string>;
  struct Snapshot {
    Text head;                // the project's fields without its pages
    Text content;             // the same without the active page and the time of the last change
    std::vector<Text> pages;  // one compact text per page, in order
    QString asset_source;
    QString name;             // the step that led to this state
    // The same document, apart from the view and time fields of `head`.
    bool same_content(const Snapshot& other) const;
    bool operator==(const Snapshot& other) const;
  };
  // The last text written for a page, with the page it was written from.
  struct KnownPage {
    PageModel page;
    Text text;
  };

  Snapshot snapshot_of(const ProjectModel& project, const QString& asset_source);
  // The last snapshot's text when it is the same, so that equal texts are held once.
  Text shared_text(std::string text, Text Snapshot::*field) const;
  void changed() const;
  Text page_text(const PageModel& page, std::size_t index);
  static ProjectModel read_snapshot(const Snapshot& snapshot);

  std::vector<Snapshot> undo_stack_;  // oldest first
  std::vector<Snapshot> redo_stack_;  // most recently undone last
  QHash<QString, KnownPage> known_pages_;  // by page id
  QString asset_source_;
  std::function<void()> on_change_;
};

}  // namespace maquetra
