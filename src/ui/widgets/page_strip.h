#pragma once

#include <QWidget>
#include <vector>

#include "document/project_model.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace maquetra {

// The one-row page selector above the canvas. It lists the pages by name and reports what
// the user asks for (switch, rename, add, duplicate, delete, move); it changes no document
// itself. Hidden while the project has a single page.
class PageStrip : public QWidget {
  Q_OBJECT

 public:
  explicit PageStrip(QWidget* parent = nullptr);

  // Refills the list from the pages, makes the active one current and sets which buttons
  // apply. Refilling emits no request.
  void load_pages(const std::vector<PageModel>& pages, int active_index, bool always_visible = false);

  // The name a page shows: its own, or "Page {n}" (n from 1) when it has none.
  static QString display_name(const PageModel& page, int index);

  QListWidget* list() const { return list_; }

 signals:
  void page_selected(int index);
  void page_added();
  void page_duplicated();
  void page_removed(int index);
  void page_moved(int index, int direction);
  void page_renamed(int index, const QString& name);

 private:
  void on_current_row_changed(int row);
  void on_item_changed(QListWidgetItem* item);
  void request_move(int direction);

  bool loading_ = false;
  QListWidget* list_;
  QPushButton* earlier_;
  QPushButton* later_;
  QPushButton* add_;
  QPushButton* duplicate_;
  QPushButton* delete_;
};

}  // namespace maquetra
