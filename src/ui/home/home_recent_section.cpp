/*
 * Shows recent projects as one sideways row of painted cards, or a prompt while there are none.
 * The section hands the summaries to the list, which stores what it needs in item roles; the
 * delegate paints from those roles and the activation handler opens a project from them. Cards
 * without a cached thumbnail appear first without a picture, then zero-delay timers work through
 * the queue of missing ones and write each result to its item. The section follows the list's
 * horizontal scroll bar to show and enable the paging arrows.
 */
#include "ui/home/home_recent_section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "exports/project_thumbnails.h"
#include "services/design_sizes.h"
#include "ui/home/home_page_style.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

constexpr int kCardGap = 12;
const DesignCardMetrics kRecentCard{200, {184, 108}, 2};

// The look of one item: its preview, else the outline of its page with its initial.
DesignCardLook card_look(const QModelIndex& index, const DesignCardMetrics& metrics) {
  DesignCardLook look;
  look.title = index.data(RecentProjectsList::kTitleRole).toString();
  // QSize counts as empty when either side is zero or less, so a project with just one known side
  // also gets the "Size unknown" caption and the 4:3 outline.
  const QSize size = index.data(RecentProjectsList::kSizeRole).toSize();
  look.caption = size.isEmpty() ? RecentProjectsList::tr("Size unknown") : size_text(size.width(), size.height());
  look.caption_right = index.data(RecentProjectsList::kSavedRole).toString();
  const QString picture = index.data(RecentProjectsList::kPictureRole).toString();
  if (!picture.isEmpty()) look.picture = thumbnail_pixmap(picture, design_card_picture_bound(metrics));
  look.page_aspect = size.isEmpty() ? QSize(4, 3) : size;
  look.mark = look.title.left(1).toUpper();
  return look;
}

// Paints each item as a card, asking the list for its metrics on every call, so new metrics apply
// without a new delegate. The list is also the parent and deletes the delegate, so `list_` stays
// valid.
class RecentCardDelegate : public QStyledItemDelegate {
 public:
  explicit RecentCardDelegate(RecentProjectsList* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const DesignCardState state{(option.state & QStyle::State_MouseOver) != 0, false,
                                (option.state & QStyle::State_Selected) != 0};
    // The card takes its own size from the item's top left corner and not the whole item
    // rectangle, which leaves the gap on its right unpainted.
    const QRect card(option.rect.topLeft(), design_card_size(list_->card_metrics(), option.font));
    paint_design_card(*painter, card, card_look(index, list_->card_metrics()), list_->card_metrics(), state,
                      option.font);
  }

  // The gap to the next card belongs to the item, so that the row starts flush left.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return design_card_size(list_->card_metrics(), option.font) + QSize(kCardGap, 0);
  }

 private:
  RecentProjectsList* list_;
};

}  // namespace

// Keeps a reference to `thumbnails`, which must outlive the list.
RecentProjectsList::RecentProjectsList(const ProjectThumbnails& thumbnails, QWidget* parent)
    : QListWidget(parent), thumbnails_(thumbnails), metrics_(kRecentCard) {
  setObjectName(QStringLiteral("recentProjectsList"));
  // Icon mode by default wraps its items and lets the user drag them; the settings below hold the
  // cards in one fixed row.
  setViewMode(QListView::IconMode);
  setFlow(QListView::LeftToRight);
  setWrapping(false);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  setSpacing(0);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The hidden bar still keeps its range and value, which `page` and the section's arrows work
  // with.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setMouseTracking(true);
  setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; }"));
  viewport()->setAutoFillBackground(false);
  setItemDelegate(new RecentCardDelegate(this));
  setFixedHeight(design_card_size(metrics_, font()).height() + 4);
}

// Measures all titles before adding items, because the cards share one title height and the
// delegate reads it from `metrics_`. The cards are painted, not widgets, so the rule of
// fit_title_lines is worked out here on the summaries.
void RecentProjectsList::show_projects(const QList<RecentProjectSummary>& summaries, const QDateTime& now) {
  clear();
  DesignCardMetrics metrics = kRecentCard;
  int lines = 1;
  for (const RecentProjectSummary& summary : summaries) {
    lines = std::max(lines, design_card_title_lines(summary.title, metrics, font()));
  }
  metrics.title_lines = std::min(lines, kMaxTitleLines);
  metrics_ = metrics;
  // A queue left over from an earlier call means its timer is still pending. That tick will go on
  // with the new queue, so no second timer is started for it.
  const bool drawing = !missing_pictures_.isEmpty();
  missing_pictures_.clear();
  for (const RecentProjectSummary& summary : summaries) {
    // Giving the list as parent appends the item, which keeps the row in the order of the
    // summaries.
    auto* item = new QListWidgetItem(summary.title + QStringLiteral(" - ") + summary.record.path, this);
    item->setData(kPathRole, summary.record.path);
    item->setData(kNameRole, summary.record.name);
    item->setData(kTitleRole, summary.title);
    item->setData(kSizeRole, QSize(summary.width, summary.height));
    item->setData(kSavedRole, saved_ago_text(summary.saved, now));
    const QString picture = thumbnails_.cached(summary.record.path);
    item->setData(kPictureRole, picture);
    if (picture.isEmpty()) missing_pictures_.append(summary.record.path);
    item->setToolTip(summary.record.path);
  }
  if (!drawing && !missing_pictures_.isEmpty()) QTimer::singleShot(0, this, &RecentProjectsList::draw_next_picture);
  // The grid cell includes the gap and is also the unit `page` steps by, so it has to be set again
  // whenever the metrics change.
  setGridSize(design_card_size(metrics_, font()) + QSize(kCardGap, 0));
  setFixedHeight(design_card_size(metrics_, font()).height() + 4);
}

// Handles one folder per turn of the event loop, so that input and painting get their turn between
// pictures. The queue holds only projects without a picture, so its positions don't match the rows
// and items are found by path; a folder listed twice gets the picture on both cards. When no
// picture results, the card keeps its initial and the folder is not tried again before the next
// show_projects.
void RecentProjectsList::draw_next_picture() {
  if (missing_pictures_.isEmpty()) return;
  const QString folder = missing_pictures_.takeFirst();
  const QString picture = thumbnails_.update(folder);
  for (int row = 0; row < count() && !picture.isEmpty(); ++row) {
    if (item(row)->data(kPathRole).toString() == folder) item(row)->setData(kPictureRole, picture);
  }
  if (!missing_pictures_.isEmpty()) QTimer::singleShot(0, this, &RecentProjectsList::draw_next_picture);
}

void RecentProjectsList::page(int direction) {
  QScrollBar* bar = horizontalScrollBar();
  // Steps by whole cards: with cells 212 wide and a viewport of 900, 900 / 212 gives 4 and the
  // step is 848. A viewport narrower than one cell gives 0, so the outer max still moves by one
  // card. The scroll bar itself keeps the value within its range.
  const int step = std::max(gridSize().width(), viewport()->width() / std::max(1, gridSize().width()) * gridSize().width());
  bar->setValue(bar->value() + direction * step);
}

void RecentProjectsList::wheelEvent(QWheelEvent* event) {
  // A turn of the wheel moves the page; only a sideways scroll moves the row.
  if (std::abs(event->angleDelta().y()) >= std::abs(event->angleDelta().x())) {
    // An ignored wheel event goes on to the parent widget, which is how the page gets to scroll.
    // Equal amounts on both axes count as vertical.
    event->ignore();
    return;
  }
  QListWidget::wheelEvent(event);
}

RecentProjectsSection::RecentProjectsSection(std::function<void(const RecentProject&)> open,
                                             const ProjectThumbnails& thumbnails, QWidget* parent)
    : QWidget(parent),
      list_(new RecentProjectsList(thumbnails)),
      empty_(new QLabel(tr("Your designs appear here. Start with a size above or a template below."))),
      back_(make_page_arrow("chevron-left", tr("Newer projects"))),
      forward_(make_page_arrow("chevron-right", tr("Older projects"))) {
  setObjectName(QStringLiteral("recentProjectsSection"));
  QVBoxLayout* column = make_group_column(*this, tr("Recent projects"), {back_, forward_});
  column->addWidget(list_);
  empty_->setObjectName(QStringLiteral("recentProjectsEmpty"));
  empty_->setWordWrap(true);
  empty_->setMinimumHeight(64);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setStyleSheet(QStringLiteral(
      "QLabel { color: #64748B; font-size: 13px; border: 1px dashed #CBD5E1; border-radius: 10px;"
      " background: #FFFFFF; padding: 12px; }"));
  column->addWidget(empty_);
  // A double-click or Enter on a card opens it.
  connect(list_, &QListWidget::itemActivated, this, [open = std::move(open)](QListWidgetItem* item) {
    // Puts the record back together from the item's roles, the name first and then the path.
    open({item->data(RecentProjectsList::kNameRole).toString(), item->data(RecentProjectsList::kPathRole).toString()});
  });
  connect(back_, &QToolButton::clicked, this, [this] { list_->page(-1); });
  connect(forward_, &QToolButton::clicked, this, [this] { list_->page(1); });
  QScrollBar* bar = list_->horizontalScrollBar();
  // The view lays out its items later than the call that adds them, and resizing changes what
  // fits, so the arrows must also follow the bar's own signals.
  connect(bar, &QScrollBar::rangeChanged, this, &RecentProjectsSection::update_arrows);
  connect(bar, &QScrollBar::valueChanged, this, &RecentProjectsSection::update_arrows);
  // Starts with no projects, so the prompt is up until the first real list arrives.
  show_projects({}, QDateTime::currentDateTime());
}

void RecentProjectsSection::update_arrows() {
  // The arrows show only while the row holds more cards than fit.
  const QScrollBar* bar = list_->horizontalScrollBar();
  // On a range of 0 to 500 both arrows show; at 0 only the forward one is enabled, at 500 only the
  // back one.
  const bool paging = list_->count() > 0 && bar->maximum() > 0;
  back_->setVisible(paging);
  forward_->setVisible(paging);
  back_->setEnabled(bar->value() > bar->minimum());
  forward_->setEnabled(bar->value() < bar->maximum());
}

void RecentProjectsSection::show_projects(const QList<RecentProjectSummary>& summaries, const QDateTime& now) {
  // The list is filled first because update_arrows reads its item count.
  list_->show_projects(summaries, now);
  list_->setVisible(!summaries.isEmpty());
  empty_->setVisible(summaries.isEmpty());
  update_arrows();
}

}  // namespace maquetra
