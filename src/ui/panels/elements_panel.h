#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "services/element_library.h"

class QLabel;
class QLineEdit;
class QListView;
class QTabBar;

namespace maquetra {

// The MIME type an element carries while it is dragged: its id as UTF-8.
inline constexpr const char* kElementMimeType = "application/x-maquetra-element";

// The elements a search found, as a list whose pictures are drawn when the view first asks
// for them and kept for the process (several thousand icons, of which a panel shows dozens).
class ElementListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kIdRole = Qt::UserRole;
  static constexpr int kThumbnailSize = 40;

  using QAbstractListModel::QAbstractListModel;
  void set_elements(std::vector<const Element*> elements);
  const std::vector<const Element*>& elements() const { return elements_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

  // Pictures drawn so far (for tests: drawing is lazy).
  static int drawn_thumbnails();

 private:
  std::vector<const Element*> elements_;
};

// The editor's Elements panel: a search field, the groups to look in (All, Shapes, Icons,
// Decorations) and a grid of what matches. A click on an element asks to insert it; an
// element dragged onto the page is placed where it is dropped. The library (with the icon
// set) is read when the panel is first shown.
class ElementsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ElementsPanel(QString icon_set_dir, QWidget* parent = nullptr);

  // Reads the library now if it was not read yet.
  const ElementLibrary& library();
  QLineEdit* search_field() const { return search_; }
  QListView* grid() const { return grid_; }
  ElementListModel* model() const { return model_; }
  QLabel* status_label() const { return status_; }
  // Chooses the group to look in (none: all groups).
  void set_group(std::optional<ElementGroup> group);
  QTabBar* group_tabs() const { return groups_; }

 signals:
  void element_insert_requested(const QString& element_id);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void update_results();

  QString icon_set_dir_;
  const ElementLibrary* library_ = nullptr;
  std::optional<ElementGroup> group_;
  QLineEdit* search_ = nullptr;
  QTabBar* groups_ = nullptr;
  QListView* grid_ = nullptr;
  ElementListModel* model_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace maquetra
