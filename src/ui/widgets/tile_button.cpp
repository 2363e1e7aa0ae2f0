/*
 * Makes the buttons and labels of tile rows, and manages a row together with the text shown when
 * it is empty. A TileRow creates its two widgets once and puts them into a column; later calls
 * only swap their contents. rebuild keeps tiles and text in step, whereas set_tiles alone leaves
 * the text as it was.
 */
#include "ui/widgets/tile_button.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/flow_layout.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

QPushButton* make_tile_button(const QString& label, const std::function<void()>& action,
                              const QString& icon_path, const QString& tooltip) {
  auto* button = new QPushButton(label);
  button->setMinimumHeight(68);
  if (!tooltip.isEmpty()) button->setToolTip(tooltip);
  if (!icon_path.isEmpty() && QFileInfo(icon_path).isFile()) {
    const QSize icon_size(96, 54);
    // A file that is not a readable picture gives a null icon, and the button shows its label
    // alone.
    button->setIcon(thumbnail_icon(icon_path, icon_size));
    button->setIconSize(icon_size);
  }
  // Calling an empty std::function throws, so a tile without an action gets no connection.
  if (action) QObject::connect(button, &QPushButton::clicked, button, [action] { action(); });
  return button;
}

QLabel* make_label(const QString& text, const QString& style_sheet) {
  auto* label = new QLabel(text);
  label->setStyleSheet(style_sheet);
  label->setWordWrap(true);
  return label;
}

QLabel* make_section_heading(const QString& text) {
  QLabel* heading = make_label(text, QStringLiteral("font-size: 15px; font-weight: 600; margin-top: 14px;"));
  // The margin gives the label a frame width, which would indent its text by half an "x"
  // from the rows under it.
  heading->setIndent(0);
  return heading;
}

TileRow::TileRow(QBoxLayout& column)
    : row_(new QWidget(column.parentWidget())),
      layout_(new FlowLayout(row_, 8)),
      empty_label_(new QLabel(column.parentWidget())) {
  empty_label_->setStyleSheet(QStringLiteral("color: #64748B; font-size: 11px;"));
  empty_label_->setWordWrap(true);
  empty_label_->hide();
  column.addWidget(row_);
  column.addWidget(empty_label_);
}

// The tiles passed in must be new widgets: one still in the row would be scheduled for deletion
// here and then added again.
void TileRow::set_tiles(const QList<QWidget*>& tiles) {
  while (QLayoutItem* item = layout_->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      // deleteLater alone would leave the old tile in the window until the event loop runs, so it
      // is hidden and detached first.
      old->hide();
      old->setParent(nullptr);
      old->deleteLater();
    }
    // takeAt hands the layout item over to the caller; deleting it does not delete the widget it
    // held.
    delete item;
  }
  for (QWidget* tile : tiles) layout_->addWidget(tile);
  // An empty row takes no height, so the empty-state label sits right under the heading.
  row_->setVisible(!tiles.isEmpty());
}

void TileRow::rebuild(const QList<QWidget*>& tiles, const QString& empty_text) {
  set_tiles(tiles);
  // With tiles present the text is cleared, which also hides the label.
  set_empty_text(tiles.isEmpty() ? empty_text : QString());
}

void TileRow::set_empty_text(const QString& text) {
  empty_label_->setText(text);
  empty_label_->setVisible(!text.isEmpty());
}

QList<QWidget*> TileRow::tiles() const {
  QList<QWidget*> result;
  for (int i = 0; i < layout_->count(); ++i) {
    // widget() is null for a layout item that holds no widget, so such items are left out.
    if (QWidget* widget = layout_->itemAt(i)->widget()) result.append(widget);
  }
  return result;
}

}  // namespace maquetra
