#include "ui/panels/asset_panel.h"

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
    if (const QListWidgetItem* item = list_->currentItem()) emit asset_insert_requested(item->text());
  });
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](const QListWidgetItem* item) { emit asset_insert_requested(item->text()); });
}

void AssetPanel::refresh_assets(const std::vector<AssetModel>& assets) {
  list_->clear();
  for (const AssetModel& asset : assets) {
    auto* item = new QListWidgetItem(asset.stored_filename, list_);
    if (!asset.original_filename.isEmpty()) item->setToolTip(asset.original_filename);
  }
}

}  // namespace maquetra
