/*
 * Fills a grid with the library elements that match a search text and a group, and reports which
 * one the user wants. A new search text or another tab leads to update_results(), which asks the
 * library for matches and hands the pointers to the list model. The view then asks the model for
 * pictures, and each is drawn on its first request and cached for the process. Results stay empty
 * until library() has run, at the latest in the first show event, because update_results() returns
 * while the library pointer is null. A click, an activation or a drag passes on just the element's
 * id.
 */
#include "ui/panels/elements_panel.h"

#include <algorithm>
#include <array>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTabBar>
#include <QVBoxLayout>

#include "document/objects.h"
#include "editor/shape_icon.h"
#include "editor/svg_tint.h"

namespace maquetra {

namespace {

// The pictures are drawn in the theme's text colour, as the command icons are.
const QColor kThumbnailColour(0x33, 0x41, 0x55);
// Leaves 56 - 40 = 16 pixels of each cell free around a thumbnail, in both directions.
constexpr int kCellSize = 56;
constexpr double kWidestThumbnail = 4;
// Icons are files of a few hundred bytes; a larger one is no icon of the set.
constexpr qint64 kMaxIconFileBytes = 256 * 1024;

// The panel's tabs: everything, then each group.
const std::array<std::optional<ElementGroup>, 4> kGroupTabs{std::nullopt, ElementGroup::Shapes, ElementGroup::Icons,
                                                            ElementGroup::Decorations};

// One counter for the process, returned by reference so that thumbnail() can raise it and
// drawn_thumbnails() can read it.
int& drawn_count() {
  static int count = 0;
  return count;
}

// Describes the element as a temporary shape and lets shape_icon_image() draw it. Kinds without a
// case of their own are drawn from their path data.
QImage outline_thumbnail(const Element& element, int side) {
  ShapeObjectModel shape;
  switch (element.kind) {
    case ElementKind::Rectangle:
      shape.shape_type = ShapeType::Rect;
      break;
    case ElementKind::Ellipse:
      shape.shape_type = ShapeType::Ellipse;
      break;
    case ElementKind::Line:
    case ElementKind::Arrow:
      shape.shape_type = ShapeType::Line;
      shape.stroke_width = 4;
      if (element.kind == ElementKind::Arrow) shape.line_end = LineEnd::Arrow;
      // A flat line: it returns here because the sizing below would give it a height.
      shape.width = 100;
      shape.height = 0;
      return shape_icon_image(shape, side, kThumbnailColour);
    default:
      shape.shape_type = ShapeType::Path;
      shape.path = element.path_data;
      break;
  }
  // Dividers are many times wider than tall: drawn at most four times as wide, so that the
  // picture shows their pattern rather than a hairline.
  const double aspect = std::clamp(element.aspect, 1 / kWidestThumbnail, kWidestThumbnail);
  // The longer side is 100 and the other follows from the ratio of width to height: an aspect of
  // 10 is clamped to 4 and gives 100 by 25, an aspect of 0.5 gives 50 by 100.
  shape.width = aspect >= 1 ? 100 : 100 * aspect;
  shape.height = aspect >= 1 ? 100 / aspect : 100;
  return shape_icon_image(shape, side, kThumbnailColour);
}

// Any failure returns the transparent image, so the view still gets a picture of the right size.
// thumbnail() caches that blank like any other result, and the file is not tried again while the
// entry lasts.
QImage icon_thumbnail(const Element& element, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFile file(element.icon_file);
  // The size is tested before opening, so an oversized file is never read into memory.
  if (file.size() > kMaxIconFileBytes || !file.open(QIODevice::ReadOnly)) return image;
  const QByteArray svg = file.readAll();
  // Without a tinted version the icon is drawn from its file's own markup.
  QSvgRenderer renderer(tinted_svg(svg, kThumbnailColour).value_or(svg));
  if (!renderer.isValid()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, side, side));
  return image;
}

QPixmap thumbnail(const Element& element) {
  // Each entry has the default cost of 1, so the limit is 8000 pictures; beyond it the least
  // recently used ones are dropped.
  static QCache<QString, QPixmap> cache(8000);
  // An icon is known by its file, so that another icon set never shows this one's pictures.
  const QString key = element.kind == ElementKind::Icon ? element.icon_file : element.id;
  if (const QPixmap* cached = cache.object(key)) return *cached;
  // Drawn at twice the size shown, for high-density screens.
  const int side = ElementListModel::kThumbnailSize * 2;
  QPixmap pixmap = QPixmap::fromImage(element.kind == ElementKind::Icon ? icon_thumbnail(element, side)
                                                                        : outline_thumbnail(element, side));
  // Tells Qt that the 80 pixel picture covers 40 logical pixels; without it the picture would
  // count as twice its intended size.
  pixmap.setDevicePixelRatio(2);
  ++drawn_count();
  // The cache owns its copy and may delete it later, so the caller gets a separate pixmap that
  // shares the same image data.
  cache.insert(key, new QPixmap(pixmap));
  return pixmap;
}

}  // namespace

// The model stores pointers it does not own, so the elements must outlive their stay in the list.
// The swap sits between the reset calls because views drop their indexes and read everything
// again.
void ElementListModel::set_elements(std::vector<const Element*> elements) {
  beginResetModel();
  elements_ = std::move(elements);
  endResetModel();
}

int ElementListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: an item has no children, so any valid parent reports zero rows.
  return parent.isValid() ? 0 : static_cast<int>(elements_.size());
}

QVariant ElementListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Element& element = *elements_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DecorationRole:
      return thumbnail(element);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
      return element.label;
    case kIdRole:
      return element.id;
    default:
      return {};
  }
}

// Only real items can be dragged; the empty area of the view gets no extra flag.
Qt::ItemFlags ElementListModel::flags(const QModelIndex& index) const {
  return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QStringList ElementListModel::mimeTypes() const { return {QString::fromLatin1(kElementMimeType)}; }

QMimeData* ElementListModel::mimeData(const QModelIndexList& indexes) const {
  // No data means that no drag starts. Otherwise the first index alone is carried, which suits the
  // grid's single selection, and the caller takes ownership of the returned object.
  if (indexes.isEmpty()) return nullptr;
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kElementMimeType), data(indexes.front(), kIdRole).toString().toUtf8());
  return mime;
}

int ElementListModel::drawn_thumbnails() { return drawn_count(); }

ElementsPanel::ElementsPanel(QString icon_set_dir, QWidget* parent)
    : QWidget(parent), icon_set_dir_(std::move(icon_set_dir)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(tr("Elements"), this);
  heading->setObjectName(QStringLiteral("sectionHeading"));
  column->addWidget(heading);

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("elementSearch"));
  search_->setPlaceholderText(tr("Search shapes, icons and decorations"));
  search_->setClearButtonEnabled(true);
  column->addWidget(search_);
  connect(search_, &QLineEdit::textChanged, this, [this] { update_results(); });

  // The groups to look in, as tabs over the grid.
  groups_ = new QTabBar(this);
  groups_->setObjectName(QStringLiteral("elementGroups"));
  groups_->setDocumentMode(true);
  groups_->setExpanding(false);
  groups_->setDrawBase(false);
  for (const std::optional<ElementGroup>& group : kGroupTabs) {
    groups_->addTab(group ? element_group_label(*group) : tr("All"));
  }
  // Connected after the tabs are added, because inserting the first tab already changes the
  // current index and would run set_group() during construction.
  connect(groups_, &QTabBar::currentChanged, this,
          [this](int tab) { set_group(kGroupTabs.at(static_cast<size_t>(tab))); });
  column->addWidget(groups_);

  model_ = new ElementListModel(this);
  grid_ = new QListView(this);
  grid_->setObjectName(QStringLiteral("elementGrid"));
  grid_->setViewMode(QListView::IconMode);
  grid_->setMovement(QListView::Static);
  grid_->setResizeMode(QListView::Adjust);
  grid_->setUniformItemSizes(true);
  grid_->setIconSize(QSize(ElementListModel::kThumbnailSize, ElementListModel::kThumbnailSize));
  grid_->setGridSize(QSize(kCellSize, kCellSize));
  grid_->setFrameShape(QFrame::NoFrame);
  grid_->setDragEnabled(true);
  grid_->setDragDropMode(QAbstractItemView::DragOnly);
  grid_->setDefaultDropAction(Qt::CopyAction);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setModel(model_);
  column->addWidget(grid_, 1);
  const auto request = [this](const QModelIndex& index) {
    if (index.isValid()) emit element_insert_requested(index.data(ElementListModel::kIdRole).toString());
  };
  connect(grid_, &QListView::clicked, this, request);
  connect(grid_, &QListView::activated, this, request);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("elementStatus"));
  status_->setWordWrap(true);
  column->addWidget(status_);
}

const ElementLibrary& ElementsPanel::library() {
  if (library_ == nullptr) {
    // The pointer is set before update_results(), which does nothing while it is null. A text or
    // group chosen earlier is not lost, since this first search reads both.
    library_ = &shared_element_library(icon_set_dir_);
    update_results();
  }
  return *library_;
}

void ElementsPanel::set_group(std::optional<ElementGroup> group) {
  group_ = group;
  {
    // Moving the tab would otherwise emit currentChanged and enter this method again. The position
    // in kGroupTabs is also the tab number, so Shapes selects tab 1 and no group selects tab 0.
    const QSignalBlocker block(groups_);
    groups_->setCurrentIndex(static_cast<int>(std::find(kGroupTabs.begin(), kGroupTabs.end(), group) - kGroupTabs.begin()));
  }
  update_results();
}

void ElementsPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  library();
}

void ElementsPanel::update_results() {
  if (library_ == nullptr) return;
  model_->set_elements(library_->search(search_->text(), group_));
  QString status;
  if (model_->rowCount() == 0) {
    status = tr("Nothing matches \u201C%1\u201D.").arg(search_->text().trimmed());
  } else {
    status = tr("%n element(s)", nullptr, model_->rowCount());
  }
  // The notice concerns searches that could have returned icons, so it appears for all groups and
  // for Icons, after either status text.
  if (!library_->icons_installed() && group_ != ElementGroup::Shapes && group_ != ElementGroup::Decorations) {
    status += QLatin1Char(' ') + tr("The icon set is not installed, so only shapes and decorations are offered.");
  }
  status_->setText(status);
}

}  // namespace maquetra
