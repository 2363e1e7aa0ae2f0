#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>
#include <vector>

#include "document/project_model.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace maquetra {

// The one-row page selector under the canvas. It shows each page as a picture over its name
// and reports what the user asks for (switch, rename, add, duplicate, delete, move by a
// button or by dragging a page to another place); it changes no document itself. Hidden
// while the project has a single page.
class PageStrip : public QWidget {
  Q_OBJECT

 public:
  explicit PageStrip(QWidget* parent = nullptr);

  // Refills the list from the pages, makes the active one current and sets which buttons
  // apply. Refilling emits no request.
  void load_pages(const std::vector<PageModel>& pages, int active_index, bool always_visible = false);

  // The name a page shows: its own, or "Page {n}" (n from 1) when it has none.
  static QString display_name(const PageModel& page, int index);

  // The pages' pictures, in page order, for the pages loaded last.
  void set_thumbnails(const QList<QIcon>& icons);

  QListWidget* list() const { return list_; }
  static constexpr int kThumbnailWidth = 120;
  static constexpr int kThumbnailHeight = 72;

 signals:
  void page_selected(int index);
  void page_added();
  void page_duplicated();
  void page_removed(int index);
  void page_moved(int index, int direction);
  // A page was dragged from `from` to the place `to` (both page indexes after the move).
  void page_dragged(int from, int to);
  void page_renamed(int index, const QString& name);

 private:
  void on_current_row_changed(int row);
  void on_item_changed(QListWidgetItem* item);
  void request_move(int direction);
  void on_rows_moved(int from, int destination_row);

  bool loading_ = false;
  QListWidget* list_;
  QPushButton* earlier_;
  QPushButton* later_;
  QPushButton* add_;
  QPushButton* duplicate_;
  QPushButton* delete_;
};

}  // namespace maquetra
