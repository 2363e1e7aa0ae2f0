#include "editor/history_manager.h"

#include <QSet>
#include <algorithm>
#include <unordered_set>

#include "document/document_json.h"

namespace maquetra {

bool HistoryManager::Snapshot::operator==(const Snapshot& other) const {
  if (*head != *other.head || pages.size() != other.pages.size() || asset_source != other.asset_source)
    return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i] != other.pages[i] && *pages[i] != *other.pages[i]) return false;
  }
  return true;
}

// A page equal to the one its text was last written from takes that text again; a changed
// page is written anew, and shares the text of the last snapshot's page at its place when
// it came out the same (a page brought back by undo).
HistoryManager::Text HistoryManager::page_text(const PageModel& page, std::size_t index) {
  const auto known = known_pages_.constFind(page.page_id);
  if (known != known_pages_.cend() && known->page == page) return known->text;
  auto text = std::make_shared<const std::string>(dump_compact(to_json(page)));
  if (!undo_stack_.empty() && index < undo_stack_.back().pages.size() &&
      *undo_stack_.back().pages[index] == *text) {
    text = undo_stack_.back().pages[index];
  }
  known_pages_.insert(page.page_id, KnownPage{page, text});
  return text;
}

HistoryManager::Snapshot HistoryManager::snapshot_of(const ProjectModel& project, const QString& asset_source) {
  Snapshot snapshot;
  snapshot.asset_source = asset_source;
  QSet<QString> page_ids;
  for (std::size_t i = 0; i < project.pages.size(); ++i) {
    snapshot.pages.push_back(page_text(project.pages[i], i));
    page_ids.insert(project.pages[i].page_id);
  }
  // Pages that left the project are forgotten; a page brought back is written once more.
  for (auto known = known_pages_.begin(); known != known_pages_.end();) {
    known = page_ids.contains(known.key()) ? std::next(known) : known_pages_.erase(known);
  }
  // The project's own fields: the file form without the pages and their page-1 mirror.
  Json head = [&] {
    ProjectModel fields;
    fields.project_id = project.project_id;
    fields.version = project.version;
    fields.name = project.name;
    fields.created_at = project.created_at;
    fields.updated_at = project.updated_at;
    fields.active_page_index = project.active_page_index;
    fields.assets = project.assets;
    return to_json(fields);
  }();
  head.erase("pages");
  head.erase("canvas");
  head.erase("layers");
  const std::string head_text = dump_compact(head);
  snapshot.head = !undo_stack_.empty() && *undo_stack_.back().head == head_text
                      ? undo_stack_.back().head
                      : std::make_shared<const std::string>(head_text);
  return snapshot;
}

ProjectModel HistoryManager::read_snapshot(const Snapshot& snapshot) {
  Json value = parse_json(std::string_view(*snapshot.head));
  Json pages = Json::array();
  for (const Text& page : snapshot.pages) pages.push_back(parse_json(std::string_view(*page)));
  value["pages"] = std::move(pages);
  return project_from_json(value);
}

void HistoryManager::capture(const ProjectModel& project, const QString& asset_source, const QString& name) {
  Snapshot snapshot = snapshot_of(project, asset_source);
  snapshot.name = name;
  if (undo_stack_.empty() || !(undo_stack_.back() == snapshot)) undo_stack_.push_back(std::move(snapshot));
  redo_stack_.clear();
  asset_source_ = asset_source;
}

QString HistoryManager::undo_name() const { return can_undo() ? undo_stack_.back().name : QString(); }

std::optional<ProjectModel> HistoryManager::undo(const ProjectModel& current_project) {
  if (undo_stack_.size() <= 1) return std::nullopt;
  const Snapshot& previous = undo_stack_[undo_stack_.size() - 2];
  ProjectModel restored = read_snapshot(previous);
  QString restored_source = previous.asset_source;
  redo_stack_.push_back(snapshot_of(current_project, asset_source_));
  undo_stack_.pop_back();
  asset_source_ = std::move(restored_source);
  return restored;
}

std::optional<ProjectModel> HistoryManager::redo(const ProjectModel& current_project) {
  if (redo_stack_.empty()) return std::nullopt;
  ProjectModel restored = read_snapshot(redo_stack_.back());
  QString restored_source = redo_stack_.back().asset_source;
  undo_stack_.push_back(snapshot_of(current_project, asset_source_));
  redo_stack_.pop_back();
  asset_source_ = std::move(restored_source);
  return restored;
}

ProjectModel HistoryManager::rollback_to(std::size_t depth) {
  if (undo_stack_.empty()) throw std::logic_error("rollback_to: no snapshot taken");
  undo_stack_.resize(std::clamp<std::size_t>(depth, 1, undo_stack_.size()));
  asset_source_ = undo_stack_.back().asset_source;
  return read_snapshot(undo_stack_.back());
}

std::size_t HistoryManager::stored_bytes() const {
  std::unordered_set<const std::string*> counted;
  std::size_t bytes = 0;
  const auto count = [&](const Text& text) {
    if (counted.insert(text.get()).second) bytes += text->size();
  };
  for (const auto* stack : {&undo_stack_, &redo_stack_}) {
    for (const Snapshot& snapshot : *stack) {
      count(snapshot.head);
      for (const Text& page : snapshot.pages) count(page);
    }
  }
  return bytes;
}

}  // namespace maquetra
