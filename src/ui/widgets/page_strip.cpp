/*
 * Shows the pages in a list widget and turns what the user does there and on the buttons into
 * signals that carry page indexes. load_pages rebuilds the list from the document, and loading_ is
 * set meanwhile so that the handlers ignore the changes it causes. After a request the owner
 * changes the document and loads the pages again, which also brings the buttons up to date.
 * Thumbnails arrive separately through set_thumbnails and must follow a load, since they are
 * matched to rows by position.
 */
#include "ui/widgets/page_strip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace maquetra {

namespace {

// A page as a picture over its name. The list stays in list mode, where a dragged entry
// changes its row (the page order) rather than its place on a free plane.
class PageDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Room for the picture, one line of text and some padding, whatever the length of the name; a
    // longer name is elided.
    return {PageStrip::kThumbnailWidth + 16, PageStrip::kThumbnailHeight + option.fontMetrics.height() + 14};
  }

 protected:
  // Adjusting the style option is enough to put the picture above the text; the base class still
  // does the painting.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option->decorationSize = QSize(PageStrip::kThumbnailWidth, PageStrip::kThumbnailHeight);
    option->textElideMode = Qt::ElideRight;
  }
};

}  // namespace

PageStrip::PageStrip(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 4, 0, 4);
  row->setSpacing(6);
  row->addWidget(new QLabel(tr("Pages"), this));

  list_ = new QListWidget(this);
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(false);
  // The view does not take ownership of a delegate, so the list is made its parent to have it
  // deleted.
  list_->setItemDelegate(new PageDelegate(list_));
  list_->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
  // The 48 on top of the picture's height leaves space for the name, the padding and the
  // horizontal scroll bar.
  list_->setFixedHeight(kThumbnailHeight + 48);
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  list_->setSpacing(2);
  row->addWidget(list_, 1);
  // A dragged page lands where it is dropped; the strip is refilled from the document
  // after the window has moved the page.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex&, int start, int, const QModelIndex&, int row) { on_rows_moved(start, row); });

  earlier_ = new QPushButton(QStringLiteral("<"), this);
  earlier_->setMaximumWidth(28);
  earlier_->setToolTip(tr("Move this page earlier"));
  later_ = new QPushButton(QStringLiteral(">"), this);
  later_->setMaximumWidth(28);
  later_->setToolTip(tr("Move this page later"));
  add_ = new QPushButton(QIcon(QStringLiteral(":/icons/file-plus.svg")), tr("Add Page"), this);
  duplicate_ = new QPushButton(QIcon(QStringLiteral(":/icons/files.svg")), tr("Duplicate"), this);
  delete_ = new QPushButton(QIcon(QStringLiteral(":/icons/trash.svg")), tr("Delete"), this);
  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  buttons->addWidget(earlier_, 0, 0);
  buttons->addWidget(later_, 0, 1);
  buttons->addWidget(add_, 0, 2);
  buttons->addWidget(duplicate_, 1, 0, 1, 2);
  buttons->addWidget(delete_, 1, 2);
  row->addLayout(buttons);

  connect(list_, &QListWidget::currentRowChanged, this, &PageStrip::on_current_row_changed);
  connect(list_, &QListWidget::itemChanged, this, &PageStrip::on_item_changed);
  connect(earlier_, &QPushButton::clicked, this, [this] { request_move(-1); });
  connect(later_, &QPushButton::clicked, this, [this] { request_move(+1); });
  connect(add_, &QPushButton::clicked, this, &PageStrip::page_added);
  connect(duplicate_, &QPushButton::clicked, this, &PageStrip::page_duplicated);
  connect(delete_, &QPushButton::clicked, this, [this] {
    const int row = list_->currentRow();
    // Without a current row there is no page to remove, so nothing is sent.
    if (row >= 0) emit page_removed(row);
  });
}

QString PageStrip::display_name(const PageModel& page, int index) {
  return page.name.isEmpty() ? tr("Page %1").arg(index + 1) : page.name;
}

void PageStrip::load_pages(const std::vector<PageModel>& pages, int active_index, bool always_visible) {
  // Clearing, filling and setting the current row make the list emit signals that would otherwise
  // go out as the user's requests.
  loading_ = true;
  list_->clear();
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    auto* item = new QListWidgetItem(display_name(pages[static_cast<size_t>(i)], i));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setToolTip(tr("Double-click to rename"));
    list_->addItem(item);
  }
  const int count = list_->count();
  // An index outside the list is ignored, so it selects no row.
  if (active_index >= 0 && active_index < count) list_->setCurrentRow(active_index);
  loading_ = false;

  const bool several = count > 1;
  setVisible(several || always_visible);
  // With a single page the button is off, so the last page cannot be deleted from here.
  delete_->setEnabled(several);
  // These states are worked out only in this method, so they follow a page switch once the pages
  // are loaded again. With three pages and the first active, only the later button is on.
  earlier_->setEnabled(several && active_index > 0);
  later_->setEnabled(several && active_index < count - 1);
}

void PageStrip::on_current_row_changed(int row) {
  // The row is -1 when the list loses its current entry, which is not a page to select.
  if (!loading_ && row >= 0 && row < list_->count()) emit page_selected(row);
}

void PageStrip::on_item_changed(QListWidgetItem* item) {
  // itemChanged is emitted for other changes than an edited name too, so programmatic ones have to
  // be kept out, here by loading_ and in set_thumbnails by a signal blocker.
  if (loading_) return;
  const int row = list_->row(item);
  const QString name = item->text().trimmed();
  // A name of only spaces is not reported, so the document keeps the old one.
  if (row >= 0 && !name.isEmpty()) emit page_renamed(row, name);
}

void PageStrip::set_thumbnails(const QList<QIcon>& icons) {
  // Without the blocker each setIcon would reach on_item_changed and be reported as a rename. Only
  // the list widget's signals are blocked; its model still notifies the view, which repaints. If
  // the counts differ, the extra icons or rows are left alone.
  const QSignalBlocker blocker(list_);
  for (int i = 0; i < list_->count() && i < icons.size(); ++i) list_->item(i)->setIcon(icons[i]);
}

// The model reports the row a moved row was put before; the page's new index follows.
void PageStrip::on_rows_moved(int from, int destination_row) {
  if (loading_) return;
  // Taking the page out shifts the rows after it up by one. Dragging row 1 to before row 4 gives
  // 3, while dragging row 3 to before row 1 gives 1.
  const int to = destination_row > from ? destination_row - 1 : destination_row;
  if (to != from) emit page_dragged(from, to);
}

void PageStrip::request_move(int direction) {
  const int row = list_->currentRow();
  // The direction is -1 for earlier and +1 for later. The ends are not checked here; the buttons'
  // enabled states set in load_pages cover them.
  if (row >= 0) emit page_moved(row, direction);
}

}  // namespace maquetra
