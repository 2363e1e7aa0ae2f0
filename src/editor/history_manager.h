#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/project_model.h"

namespace maquetra {

// Undo and redo over whole-document snapshots (the project as compact JSON text). The
// undo stack's last entry is normally the current state; the oldest snapshot, the state
// the window opened with, is never undone. Neither stack has a limit.
class HistoryManager {
 public:
  HistoryManager() = default;

  // Records the state unless it equals the last snapshot; always empties the redo stack.
  void capture(const ProjectModel& project);
  // The document to show after undoing, or none when there is nothing to undo.
  std::optional<ProjectModel> undo(const ProjectModel& current_project);
  // The document to show after redoing, or none when there is nothing to redo.
  std::optional<ProjectModel> redo(const ProjectModel& current_project);

  bool can_undo() const { return undo_stack_.size() > 1; }
  bool can_redo() const { return !redo_stack_.empty(); }
  const std::vector<std::string>& undo_stack() const { return undo_stack_; }
  const std::vector<std::string>& redo_stack() const { return redo_stack_; }

 private:
  std::vector<std::string> undo_stack_;  // oldest first
  std::vector<std::string> redo_stack_;  // most recently undone last
};

}  // namespace maquetra
