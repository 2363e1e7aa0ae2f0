#include "storage/recent_projects_store.h"

#include <QFileInfo>

#include "document/json.h"
#include "storage/state_file.h"

namespace maquetra {

namespace {

QString text_or_empty(const Json& entry, const char* key) {
  // A missing key and a value that is not a string both read as empty text.
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? from_json_text(*it) : QString();
}

}  // namespace

RecentProjectsStore::RecentProjectsStore(QString file_path) : file_path_(std::move(file_path)) {}

QList<RecentProject> RecentProjectsStore::load() const {
  const Json data = read_state_file(file_path_, RECENT_LIST_LIMITS, JsonShape::List);
  QList<RecentProject> items;
  if (!data.is_array()) return items;
  for (const Json& entry : data) {
    // Entries that are not objects cannot name a folder; they are left out. A list grown
    // long by hand or by an older version is trimmed, not refused.
    if (items.size() == kMaxReadEntries) break;
    if (entry.is_object()) items.append({text_or_empty(entry, "name"), text_or_empty(entry, "path")});
  }
  return items;
}

void RecentProjectsStore::save(const QList<RecentProject>& items) const {
  Json data = Json::array();
  for (const RecentProject& item : items) {
    data.push_back(Json{{"name", to_json(item.name)}, {"path", to_json(item.path)}});
  }
  write_state_file(file_path_, data, RECENT_LIST_LIMITS);
}

QList<RecentProject> RecentProjectsStore::existing() const {
  const QList<RecentProject> items = load();
  QList<RecentProject> kept;
  for (const RecentProject& item : items) {
    if (!item.path.isEmpty() && QFileInfo::exists(item.path)) kept.append(item);
  }
  if (kept.size() != items.size()) {
    // The list never stops the program: when the shortened list cannot be written, the
    // next call prunes again.
    try {
      save(kept);
    } catch (const OSError&) {
    }
  }
  return kept;
}

void RecentProjectsStore::add(const QString& name, const QString& path) const {
  QList<RecentProject> items = load();
  // Removing the old entry before prepending keeps a repeat from costing a slot: 20 entries with
  // one match become 19, then 20 again, and the oldest stays. Unlike pruning, a failed save here
  // reaches the caller.
  items.removeIf([&](const RecentProject& item) { return item.path == path; });
  items.prepend({name, path});
  if (items.size() > kMaxEntries) items.resize(kMaxEntries);
  save(items);
}

}  // namespace maquetra
