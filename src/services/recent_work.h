#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include "storage/recent_projects_store.h"

// What the start page's recent-project cards show: the design's size and when it was last
// saved, read from the project folder without opening the project.
namespace maquetra {

struct RecentProjectSummary {
  RecentProject record;
  QString title;          // the recorded name, "Untitled" when it has none
  int width = 0;          // the open page's canvas; 0 when project.json cannot be read
  int height = 0;
  int page_count = 0;
  QDateTime saved;        // the last write of project.json; invalid when it is missing
};

// Never throws: a damaged or missing project.json gives a summary without size (opening
// the project says what is wrong with it).
RecentProjectSummary summarise_recent_project(const RecentProject& record);

// Summaries of the recent projects, each project.json read again only after it changed,
// so that refreshing the start page on every activation stays cheap. GUI thread only.
class RecentProjectSummaries {
 public:
  QList<RecentProjectSummary> summarise(const QList<RecentProject>& records);

 private:
  struct Entry {
    qint64 modified = 0;
    qint64 bytes = -1;
    RecentProjectSummary summary;
  };
  QHash<QString, Entry> cache_;
};

// How long ago something was saved, as people say it: "Just now", "5 minutes ago",
// "1 hour ago", "Yesterday", "3 days ago", then the date ("12 Mar", with the year when it
// is not this year's). Empty for an invalid time.
QString saved_ago_text(const QDateTime& saved, const QDateTime& now);

}  // namespace maquetra
