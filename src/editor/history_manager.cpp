/*
 * Keeps undo and redo as two stacks of whole-project snapshots, held as JSON texts that snapshots
 * share where they are equal, so a step adds little beyond the pages it changed. The top of the
 * undo stack is the last captured state, and each snapshot carries the name of the step that led
 * to it. Capturing writes the project to texts; undoing and redoing parse a stored snapshot and
 * hand the project back for the caller to put in place.
 */
#include "editor/history_manager.h"

#include <QSet>
#include <algorithm>
#include <unordered_set>

#include "document/document_json.h"

namespace maquetra {

bool HistoryManager::Snapshot::same_content(const Snapshot& other) const {
  if (*content != *other.content || pages.size() != other.pages.size() || asset_source != other.asset_source)
    return false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Unchanged pages usually share one text, so the pointer test spares comparing their
    // characters.
    if (pages[i] != other.pages[i] && *pages[i] != *other.pages[i]) return false;
  }
  return true;
}

bool HistoryManager::Snapshot::operator==(const Snapshot& other) const {
  return *head == *other.head && same_content(other);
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
  // Replaces the page's earlier entry, so only its latest state is remembered.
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
  // Pages are stored as texts of their own, and read_snapshot puts them back under this key.
  head.erase("pages");
  head.erase("canvas");
  head.erase("layers");
  // Written before the next two fields are erased: restoring needs them, comparing content must
  // not see them.
  snapshot.head = shared_text(dump_compact(head), &Snapshot::head);
  // What the user looked at and when the document was last autosaved are no edit.
  head.erase("active_page_index");
  head.erase("updated_at");
  snapshot.content = shared_text(dump_compact(head), &Snapshot::content);
  return snapshot;
}

HistoryManager::Text HistoryManager::shared_text(std::string text, Text Snapshot::*field) const {
  if (!undo_stack_.empty() && *(undo_stack_.back().*field) == text) return undo_stack_.back().*field;
  return std::make_shared<const std::string>(std::move(text));
}

ProjectModel HistoryManager::read_snapshot(const Snapshot& snapshot) {
  Json value = parse_json(std::string_view(*snapshot.head));
  Json pages = Json::array();
  for (const Text& page : snapshot.pages) pages.push_back(parse_json(std::string_view(*page)));
  value["pages"] = std::move(pages);
  return project_from_json(value);
}

// A snapshot that differs only in head, such as a switch from page 1 to page 2, refreshes the top
// entry and keeps the redo steps. Only a change of content or asset source adds a step and clears
// them.
void HistoryManager::capture(const ProjectModel& project, const QString& asset_source, const QString& name) {
  Snapshot snapshot = snapshot_of(project, asset_source);
  asset_source_ = asset_source;
  if (!undo_stack_.empty() && undo_stack_.back() == snapshot) return;
  if (!undo_stack_.empty() && undo_stack_.back().same_content(snapshot)) {
    undo_stack_.back().head = snapshot.head;
    return;
  }
  snapshot.name = name;
  undo_stack_.push_back(std::move(snapshot));
  redo_stack_.clear();
  changed();
}

QString HistoryManager::undo_name() const { return can_undo() ? undo_stack_.back().name : QString(); }

std::optional<ProjectModel> HistoryManager::undo(const ProjectModel& current_project) {
  // The bottom entry is the starting state, so a step back needs two entries.
  if (undo_stack_.size() <= 1) return std::nullopt;
  const Snapshot& previous = undo_stack_[undo_stack_.size() - 2];
  ProjectModel restored = read_snapshot(previous);
  QString restored_source = previous.asset_source;
  // Taken from the live project rather than the top entry, so edits not yet captured return on
  // redo. With A and B captured and B edited to C, undo returns A and redo later gives C under B's
  // name. It needs the old asset_source_, which is therefore replaced only afterwards.
  Snapshot undone = snapshot_of(current_project, asset_source_);
  undone.name = undo_stack_.back().name;
  redo_stack_.push_back(std::move(undone));
  undo_stack_.pop_back();
  asset_source_ = std::move(restored_source);
  changed();
  return restored;
}

std::optional<ProjectModel> HistoryManager::redo(const ProjectModel& current_project) {
  if (redo_stack_.empty()) return std::nullopt;
  ProjectModel restored = read_snapshot(redo_stack_.back());
  // Changes made since the last snapshot and not captured stay one undo away.
  Snapshot current = snapshot_of(current_project, asset_source_);
  if (undo_stack_.empty() || !undo_stack_.back().same_content(current)) {
    current.name = QStringLiteral("Edit");
    undo_stack_.push_back(std::move(current));
  }
  // Read before the next line moves the entry away.
  asset_source_ = redo_stack_.back().asset_source;
  undo_stack_.push_back(std::move(redo_stack_.back()));
  redo_stack_.pop_back();
  changed();
  return restored;
}


QString HistoryManager::redo_name() const { return can_redo() ? redo_stack_.back().name : QString(); }

// Runs once the stacks are final, but before undo, redo or rollback_to has returned the project to
// its caller.
void HistoryManager::changed() const {
  if (on_change_) on_change_();
}

ProjectModel HistoryManager::rollback_to(std::size_t depth) {
  if (undo_stack_.empty()) throw std::logic_error("rollback_to: no snapshot taken");
  // With three snapshots, depth 0 keeps one and depth 9 keeps all three; resize thus never adds
  // empty snapshots, whose texts would be null.
  undo_stack_.resize(std::clamp<std::size_t>(depth, 1, undo_stack_.size()));
  asset_source_ = undo_stack_.back().asset_source;
  changed();
  return read_snapshot(undo_stack_.back());
}

std::size_t HistoryManager::stored_bytes() const {
  std::unordered_set<const std::string*> counted;
  std::size_t bytes = 0;
  const auto count = [&](const Text& text) {
    // A text shared by several snapshots is counted once, by its address.
    if (counted.insert(text.get()).second) bytes += text->size();
  };
  for (const auto* stack : {&undo_stack_, &redo_stack_}) {
    for (const Snapshot& snapshot : *stack) {
      count(snapshot.head);
      count(snapshot.content);
      for (const Text& page : snapshot.pages) count(page);
    }
  }
  return bytes;
}

}  // namespace maquetra
