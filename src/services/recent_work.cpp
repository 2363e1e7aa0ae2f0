/*
 * Builds the start page's project summaries from each project file on disk, and words the time
 * since the last save. RecentProjectSummaries compares a file's time and size with its cached
 * entry and calls summarise_recent_project, which reads and parses the file, only when they
 * differ. Name and record are taken from the caller each time, as they can change without the
 * file.
 */
#include "services/recent_work.h"

#include <QCoreApplication>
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

// Trimming serves only the test; a name with outer blanks is shown as recorded.
QString title_of(const RecentProject& record) {
  return record.name.trimmed().isEmpty() ? QStringLiteral("Untitled") : record.name;
}

// Zero stands for a missing key, a value that is not a number and a parent that is not an object,
// which the callers take as "size unknown".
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
    // A stored index may lie outside the list: with 3 pages, 7 becomes 2 and -1 becomes 0. The
    // clamp needs at least one page, which the test above ensures.
    const int active = std::clamp(whole_number(document, "active_page_index"), 0, summary.page_count - 1);
    const Json& page = (*pages)[static_cast<std::size_t>(active)];
    if (page.is_object() && page.contains("canvas")) {
      summary.width = whole_number(page["canvas"], "width");
      summary.height = whole_number(page["canvas"], "height");
    }
    return;
  }
  // Also reached when "pages" is present but empty.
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
  // Taken before the file is parsed, so a damaged project still shows when it was saved.
  if (file.isFile()) summary.saved = file.lastModified();
  try {
    const Json document = parse_json(read_file_bytes(file.filePath(), MAX_PROJECT_FILE_BYTES), "The project file");
    if (document.is_object()) read_canvas(document, summary);
  } catch (const std::exception&) {
    // Clears all three, since the failure may come after some of them were filled in.
    summary.width = summary.height = summary.page_count = 0;
  }
  // One unusable side discards both: 1080 x 0 becomes 0 x 0. The page count stays.
  if (summary.width <= 0 || summary.height <= 0) summary.width = summary.height = 0;
  return summary;
}

QList<RecentProjectSummary> RecentProjectSummaries::summarise(const QList<RecentProject>& records) {
  QList<RecentProjectSummary> summaries;
  // Collects just the projects of this call and then replaces the cache, so entries of projects
  // that left the list do not pile up.
  QHash<QString, Entry> kept;
  for (const RecentProject& record : records) {
    const QFileInfo file(project_file(record.path));
    // A missing file is marked 0 and -1, which an existing empty file, with size 0, cannot match.
    // It has a cache entry like the others and is tried again once the file appears.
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
  // Negative when the saved time lies after `now`, for instance after a clock change; that also
  // reads "Just now".
  const qint64 seconds = saved.secsTo(now);
  const auto text = [](const char* source) { return QCoreApplication::translate("RecentWork", source); };
  // Whole phrases for one and for more, so that each language words both as it says them.
  const auto count = [&text](qint64 n, const char* one, const char* many) {
    return n == 1 ? text(one) : text(many).arg(n);
  };
  if (seconds < 60) return text(QT_TRANSLATE_NOOP("RecentWork", "Just now"));
  if (seconds < 3600)
    return count(seconds / 60, QT_TRANSLATE_NOOP("RecentWork", "1 minute ago"),
                 QT_TRANSLATE_NOOP("RecentWork", "%1 minutes ago"));
  if (seconds < 24 * 3600)
    return count(seconds / 3600, QT_TRANSLATE_NOOP("RecentWork", "1 hour ago"),
                 QT_TRANSLATE_NOOP("RecentWork", "%1 hours ago"));
  // Counts full 24-hour spans, not calendar days: 30 hours give 1 and read "Yesterday", 6 days and
  // 23 hours give 6.
  const qint64 days = seconds / (24 * 3600);
  if (days == 1) return text(QT_TRANSLATE_NOOP("RecentWork", "Yesterday"));
  if (days < 7) return text(QT_TRANSLATE_NOOP("RecentWork", "%1 days ago")).arg(days);
  // The date in the interface's language and in its order ("12 Mar" in English, "12. März"
  // in German): the patterns are translated as the languages write a day and a month.
  const bool this_year = saved.date().year() == now.date().year();
  return QLocale().toString(saved.date(), this_year ? text(QT_TRANSLATE_NOOP("RecentWork", "d MMM"))
                                                    : text(QT_TRANSLATE_NOOP("RecentWork", "d MMM yyyy")));
}

}  // namespace maquetra
