/*
 * Shows a project's assets as a grid of thumbnails and asks by signal for one to be inserted.
 * refresh_assets rebuilds the list and keeps each stored file name in its item under
 * kStoredNameRole. The button and the double-click both read it from there, so the text on show
 * plays no part in the request.
 */
#include "ui/panels/asset_panel.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/thumbnail.h"

namespace maquetra {

AssetPanel::AssetPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(tr("Assets"), this);
  heading->setObjectName(QStringLiteral("sectionHeading"));
  column->addWidget(heading);
  // A grid of pictures, each over the name it was imported as (wrapped, never cut short).
  list_ = new QListWidget(this);
  list_->setViewMode(QListView::IconMode);
  // Items in icon mode can be dragged about by default; Static holds them in the grid.
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  // With 72-pixel thumbnails a cell is 124 by 120, which leaves 48 pixels of height beyond the
  // picture for the wrapped name.
  list_->setGridSize(QSize(kThumbnailSize + 52, kThumbnailSize + 48));
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setUniformItemSizes(true);
  list_->setFrameShape(QFrame::NoFrame);
  column->addWidget(list_, 1);
  auto* insert = new QPushButton(tr("Insert Selected Asset"), this);
  column->addWidget(insert);
  connect(insert, &QPushButton::clicked, this, [this] {
    // With no current item the button does nothing.
    if (const QListWidgetItem* item = list_->currentItem())
      emit asset_insert_requested(item->data(kStoredNameRole).toString());
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) {
    emit asset_insert_requested(item->data(kStoredNameRole).toString());
  });
  list_->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
}

void AssetPanel::refresh_assets(const std::vector<AssetModel>& assets, const QString& asset_dir) {
  // Deletes the old items, so the current one is lost at each refresh.
  list_->clear();
  for (const AssetModel& asset : assets) {
    const QString shown = asset.original_filename.isEmpty() ? asset.stored_filename : asset.original_filename;
    auto* item = new QListWidgetItem(shown, list_);
    // Two files both imported as logo.png look alike in the grid; the stored name tells them
    // apart.
    item->setData(kStoredNameRole, asset.stored_filename);
    item->setToolTip(asset.stored_filename);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (!asset_dir.isEmpty()) {
      item->setIcon(thumbnail_icon(QDir(asset_dir).filePath(asset.stored_filename), QSize(kThumbnailSize, kThumbnailSize)));
    }
  }
}

}  // namespace maquetra
