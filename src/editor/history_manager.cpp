#include "editor/history_manager.h"

#include <QByteArray>

#include "document/document_json.h"

namespace maquetra {

namespace {

ProjectModel read_snapshot(const std::string& snapshot) {
  return project_from_json_text(
      QByteArray::fromRawData(snapshot.data(), static_cast<qsizetype>(snapshot.size())));
}

}  // namespace

void HistoryManager::capture(const ProjectModel& project) {
  std::string snapshot = project_to_compact_text(project);
  if (undo_stack_.empty() || undo_stack_.back() != snapshot) undo_stack_.push_back(std::move(snapshot));
  redo_stack_.clear();
}

std::optional<ProjectModel> HistoryManager::undo(const ProjectModel& current_project) {
  if (undo_stack_.size() <= 1) return std::nullopt;
  ProjectModel restored = read_snapshot(undo_stack_[undo_stack_.size() - 2]);
  redo_stack_.push_back(project_to_compact_text(current_project));
  undo_stack_.pop_back();
  return restored;
}

std::optional<ProjectModel> HistoryManager::redo(const ProjectModel& current_project) {
  if (redo_stack_.empty()) return std::nullopt;
  ProjectModel restored = read_snapshot(redo_stack_.back());
  undo_stack_.push_back(project_to_compact_text(current_project));
  redo_stack_.pop_back();
  return restored;
}

}  // namespace maquetra
