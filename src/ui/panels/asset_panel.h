#pragma once

#include <QWidget>
#include <vector>

#include "document/project_model.h"

class QListWidget;

namespace maquetra {

// The project's asset pool: each entry shows the name the file was imported from (the
// stored name when none is known) with a thumbnail, and keeps the stored file name, which
// the button (or a double-click) sends when asking the window to insert it as an image.
class AssetPanel : public QWidget {
  Q_OBJECT

 public:
  explicit AssetPanel(QWidget* parent = nullptr);

  static constexpr int kStoredNameRole = Qt::UserRole;
  static constexpr int kThumbnailSize = 72;

  // `asset_dir` holds the stored files the thumbnails are read from (none: no thumbnails).
  void refresh_assets(const std::vector<AssetModel>& assets, const QString& asset_dir = QString());
  QListWidget* list() const { return list_; }

 signals:
  void asset_insert_requested(const QString& stored_filename);

 private:
  QListWidget* list_;
};

}  // namespace maquetra
