/*
 * Lists stored image files with small previews and reports the one the user picks. refresh_assets
 * rebuilds the list from the models, keeping the stored name in each item's data, and both the
 * button and a double-click send that name. Previews come from a cache that outlives the list
 * items, so rebuilding the list costs little while the files stay the same.
 */
#include "ui/panels/asset_panel.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace maquetra {

AssetPanel::AssetPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(new QLabel(QStringLiteral("Assets"), this));
  list_ = new QListWidget(this);
  list_->setTextElideMode(Qt::ElideMiddle);
  column->addWidget(list_, 1);
  auto* insert = new QPushButton(QStringLiteral("Insert Selected Asset"), this);
  column->addWidget(insert);
  connect(insert, &QPushButton::clicked, this, [this] {
    // The button may be pressed with no current row, whereas a double-click brings its own item.
    if (const QListWidgetItem* item = list_->currentItem())
      emit asset_insert_requested(item->data(kStoredNameRole).toString());
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
    emit asset_insert_requested(item->data(kStoredNameRole).toString());
  });
  list_->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
}

namespace {

// A small picture of the stored file, read at thumbnail size; none when it cannot be read.
QIcon thumbnail(const QString& path) {
  QImageReader reader(path);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return {};
  // Scaling keeps the proportions inside a 40 by 40 box: a 400 by 200 picture is read as 40 by 20.
  reader.setScaledSize(size.scaled(AssetPanel::kThumbnailSize, AssetPanel::kThumbnailSize, Qt::KeepAspectRatio));
  const QImage image = reader.read();
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

// The list is refreshed after every edit: a file is read again only once it changed.
QIcon AssetPanel::cached_thumbnail(const QString& path) {
  const QString key = path + QLatin1Char('|') + QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
  const auto found = thumbnails_.constFind(key);
  if (found != thumbnails_.constEnd()) return *found;
  const QIcon icon = thumbnail(path);
  // An empty icon is stored too, so an unreadable file is not tried again until its modification
  // time changes.
  thumbnails_.insert(key, icon);
  return icon;
}

void AssetPanel::refresh_assets(const std::vector<AssetModel>& assets, const QString& asset_dir) {
  list_->clear();
  for (const AssetModel& asset : assets) {
    const QString shown = asset.original_filename.isEmpty() ? asset.stored_filename : asset.original_filename;
    // Constructing the item with the list appends it and hands over ownership; the clear() above
    // deletes the previous ones.
    auto* item = new QListWidgetItem(shown, list_);
    item->setData(kStoredNameRole, asset.stored_filename);
    item->setToolTip(asset.stored_filename);
    if (!asset_dir.isEmpty()) item->setIcon(cached_thumbnail(QDir(asset_dir).filePath(asset.stored_filename)));
  }
}

}  // namespace maquetra
