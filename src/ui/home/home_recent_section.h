#pragma once

#include <QDateTime>
#include <QList>
#include <QListWidget>
#include <QWidget>
#include <functional>

#include "services/recent_work.h"
#include "ui/widgets/design_card.h"

class QLabel;
class QToolButton;

namespace maquetra {

class ProjectThumbnails;

// The recent-projects list drawn as a row of cards: a picture of the page at the design's
// aspect, the name, the size and when it was last saved. Each item keeps the list's plain row text
// "{name} - {path}" and its record. The row pages sideways with the section's arrows (or
// the arrow keys); the wheel scrolls the page, not the row.
class RecentProjectsList : public QListWidget {
  Q_OBJECT

 public:
  // Item data besides the row text.
  static constexpr int kPathRole = Qt::UserRole;
  static constexpr int kNameRole = Qt::UserRole + 1;
  static constexpr int kTitleRole = Qt::UserRole + 2;
  static constexpr int kSizeRole = Qt::UserRole + 3;     // QSize of the canvas, empty when unknown
  static constexpr int kSavedRole = Qt::UserRole + 4;    // "2 hours ago"
  static constexpr int kPictureRole = Qt::UserRole + 5;  // the page's thumbnail, "" until it is drawn

  explicit RecentProjectsList(const ProjectThumbnails& thumbnails, QWidget* parent = nullptr);

  // Replaces the items: one card per project, in the given order, with the pictures
  // already drawn; the others come one at a time once control returns to the event loop.
  void show_projects(const QList<RecentProjectSummary>& summaries, const QDateTime& now);
  const DesignCardMetrics& card_metrics() const { return metrics_; }
  // Scrolls the row by a page, back (-1) or forward (+1).
  void page(int direction);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Draws the next missing picture, then comes back for the one after it.
  void draw_next_picture();

  const ProjectThumbnails& thumbnails_;
  DesignCardMetrics metrics_;
  QStringList missing_pictures_;  // project folders, in card order
};

// "Recent projects": the heading and the cards, or what to do while there are none.
class RecentProjectsSection : public QWidget {
  Q_OBJECT

 public:
  RecentProjectsSection(std::function<void(const RecentProject&)> open, const ProjectThumbnails& thumbnails,
                        QWidget* parent = nullptr);

  void show_projects(const QList<RecentProjectSummary>& summaries, const QDateTime& now);

  RecentProjectsList* list() const { return list_; }
  QLabel* empty_label() const { return empty_; }

 private:
  void update_arrows();

  RecentProjectsList* list_;
  QLabel* empty_;
  QToolButton* back_;
  QToolButton* forward_;
};

}  // namespace maquetra
