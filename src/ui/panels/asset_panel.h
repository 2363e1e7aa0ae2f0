#pragma once

#include <QWidget>
#include <vector>

#include "document/project_model.h"

class QListWidget;

namespace maquetra {

// The project's asset pool by stored file name, with a button asking the window to insert
// the current one as an image.
class AssetPanel : public QWidget {
  Q_OBJECT

 public:
  explicit AssetPanel(QWidget* parent = nullptr);

  void refresh_assets(const std::vector<AssetModel>& assets);
  QListWidget* list() const { return list_; }

 signals:
  void asset_insert_requested(const QString& stored_filename);

 private:
  QListWidget* list_;
};

}  // namespace maquetra
