#include "services/recent_work.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <exception>

#include "document/file_io.h"
#include "document/json.h"
#include "document/limits.h"
#include "storage/project_store.h"

namespace maquetra {

namespace {

QString project_file(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(ProjectStore::kProjectFile)); }

QString title_of(const RecentProject& record) {
  return record.name.trimmed().isEmpty() ? QStringLiteral("Untitled") : record.name;
}

int whole_number(const Json& object, const char* key) {
  if (!object.is_object()) return 0;
  const auto value = object.find(key);
  return value != object.end() && value->is_number() ? value->get<int>() : 0;
}

// The canvas of the page the project opens on (the single-page form keeps it at the top).
void read_canvas(const Json& document, RecentProjectSummary& summary) {
  const auto pages = document.find("pages");
  if (pages != document.end() && pages->is_array() && !pages->empty()) {
    summary.page_count = static_cast<int>(pages->size());
    const int active = std::clamp(whole_number(document, "active_page_index"), 0, summary.page_count - 1);
    const Json& page = (*pages)[static_cast<std::size_t>(active)];
    if (page.is_object() && page.contains("canvas")) {
      summary.width = whole_number(page["canvas"], "width");
      summary.height = whole_number(page["canvas"], "height");
    }
    return;
  }
  summary.page_count = 1;
  if (document.contains("canvas")) {
    summary.width = whole_number(document["canvas"], "width");
    summary.height = whole_number(document["canvas"], "height");
  }
}

}  // namespace

RecentProjectSummary summarise_recent_project(const RecentProject& record) {
  RecentProjectSummary summary;
  summary.record = record;
  summary.title = title_of(record);
  const QFileInfo file(project_file(record.path));
  if (file.isFile()) summary.saved = file.lastModified();
  try {
    const Json document = parse_json(read_file_bytes(file.filePath(), MAX_PROJECT_FILE_BYTES), "The project file");
    if (document.is_object()) read_canvas(document, summary);
  } catch (const std::exception&) {
    summary.width = summary.height = summary.page_count = 0;
  }
  if (summary.width <= 0 || summary.height <= 0) summary.width = summary.height = 0;
  return summary;
}

QList<RecentProjectSummary> RecentProjectSummaries::summarise(const QList<RecentProject>& records) {
  QList<RecentProjectSummary> summaries;
  QHash<QString, Entry> kept;
  for (const RecentProject& record : records) {
    const QFileInfo file(project_file(record.path));
    Entry entry{file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0, file.exists() ? file.size() : -1, {}};
    const auto cached = cache_.constFind(record.path);
    if (cached != cache_.constEnd() && cached->modified == entry.modified && cached->bytes == entry.bytes) {
      entry.summary = cached->summary;
      entry.summary.record = record;  // the name may have changed without a save
      entry.summary.title = title_of(record);
    } else {
      entry.summary = summarise_recent_project(record);
    }
    summaries.append(entry.summary);
    kept.insert(record.path, entry);
  }
  cache_ = kept;
  return summaries;
}

QString saved_ago_text(const QDateTime& saved, const QDateTime& now) {
  if (!saved.isValid()) return QString();
  const qint64 seconds = saved.secsTo(now);
  const auto count = [](qint64 n, const char* one, const char* many) {
    return n == 1 ? QString::fromLatin1(one) : QString::fromLatin1(many).arg(n);
  };
  if (seconds < 60) return QStringLiteral("Just now");
  if (seconds < 3600) return count(seconds / 60, "1 minute ago", "%1 minutes ago");
  if (seconds < 24 * 3600) return count(seconds / 3600, "1 hour ago", "%1 hours ago");
  const qint64 days = seconds / (24 * 3600);
  if (days == 1) return QStringLiteral("Yesterday");
  if (days < 7) return QStringLiteral("%1 days ago").arg(days);
  const QLocale english(QLocale::English);
  return english.toString(saved.date(),
                          saved.date().year() == now.date().year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy"));
}

}  // namespace maquetra
