/*
 * Shows a row of captioned pictures in a sideways scroller and rebuilds it when the list of sizes
 * changes. Pictures come from the render callback and stay in drawn_ for the strip's lifetime, so
 * switching between packs redraws nothing already seen.
 */
#include "ui/widgets/pack_preview_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace maquetra {

PackPreviewStrip::PackPreviewStrip(Render render, QWidget* parent) : QWidget(parent), render_(std::move(render)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFixedHeight(kPictureSide + 44);
  auto* pictures = new QWidget(scroll);
  row_ = new QHBoxLayout(pictures);
  row_->setContentsMargins(0, 4, 0, 4);
  row_->setSpacing(10);
  // This stretch stays the last entry of the row and pushes the pictures to the left; show_sizes
  // relies on it.
  row_->addStretch(1);
  scroll->setWidget(pictures);
  layout->addWidget(scroll);
}

void PackPreviewStrip::show_sizes(const QStringList& sizes) {
  if (sizes == shown_) return;
  // Stops at the stretch. A layout item does not own its widget, so both are deleted.
  while (row_->count() > 1) {
    QLayoutItem* item = row_->takeAt(0);
    delete item->widget();
    delete item;
  }
  shown_.clear();
  for (const QString& size : sizes) {
    // A null result is stored as well, so a size that cannot be drawn is not tried again.
    if (!drawn_.contains(size)) drawn_.insert(size, render_(size));
    const QImage& picture = drawn_.value(size);
    if (picture.isNull()) continue;
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("packPreviewPicture"));
    image->setFixedSize(kPictureSide, kPictureSide);
    image->setAlignment(Qt::AlignCenter);
    // A grey ground shows where a white design ends.
    image->setStyleSheet(QStringLiteral("background: #E2E8F0; border-radius: 4px;"));
    image->setPixmap(QPixmap::fromImage(picture));
    image->setToolTip(size);
    auto* name = new QLabel(size);
    name->setAlignment(Qt::AlignHCenter);
    name->setStyleSheet(QStringLiteral("color: #475569; font-size: 11px;"));
    column->addWidget(image);
    column->addWidget(name);
    // Inserts just before the stretch: with two cells present the count is 3 and the new one goes
    // to index 2.
    row_->insertWidget(row_->count() - 1, cell);
    shown_ << size;
  }
}

}  // namespace maquetra
