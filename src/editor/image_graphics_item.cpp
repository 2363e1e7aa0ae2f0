#include "editor/image_graphics_item.h"

#include <QFileInfo>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "editor/design_scene.h"
#include "editor/picture_cache.h"

namespace maquetra {

ImageGraphicsItem::ImageGraphicsItem(const QString& layer_id, const QString& image_path, qreal x, qreal y,
                                     qreal w, qreal h)
    : target_width_(w), target_height_(h) {
  init_design_item(this, layer_id);
  setAcceptHoverEvents(true);  // crop mode's cursors
  load_source(image_path);
  _update_pixmap();
  setPos(x, y);
}

ImageGraphicsItem::~ImageGraphicsItem() = default;

QSize ImageGraphicsItem::source_size() const { return source_ ? source_->size() : QSize(); }

void ImageGraphicsItem::setRect(qreal, qreal, qreal w, qreal h) {
  target_width_ = w;
  target_height_ = h;
  _update_pixmap();
}

void ImageGraphicsItem::load_source(const QString& image_path) {
  source_path_ = image_path;
  source_ = PictureCache::shared().load(source_path_);
  artwork_.reset();
  if (source_ && QImageReader::imageFormat(source_path_).startsWith("svg")) {
    artwork_ = load_svg_artwork(source_path_, QFileInfo(source_path_).lastModified());
  }
}

void ImageGraphicsItem::setSourcePath(const QString& image_path) {
  load_source(image_path);
  _update_pixmap();
}

void ImageGraphicsItem::setScaleMode(const QString& mode) {
  PictureFraming next = framing_;
  next.scale_mode = mode;
  setFraming(next);
}

void ImageGraphicsItem::setCropFocus(const QString& focus) {
  PictureFraming next = framing_;
  next.crop_focus = focus;
  setFraming(next);
}

void ImageGraphicsItem::setCropOffset(int offset_x, int offset_y) {
  PictureFraming next = framing_;
  next.crop_offset_x = offset_x;
  next.crop_offset_y = offset_y;
  setFraming(next);
}

void ImageGraphicsItem::setCropZoom(int zoom) {
  PictureFraming next = framing_;
  next.crop_zoom = zoom;
  setFraming(next);
}

void ImageGraphicsItem::setFraming(const PictureFraming& framing) {
  framing_ = clamped_framing(framing);
  _update_pixmap();
}

void ImageGraphicsItem::setPicture(const QString& image_path, const PictureFraming& framing, qreal w,
                                   qreal h) {
  if (!image_path.isEmpty()) load_source(image_path);
  framing_ = clamped_framing(framing);
  target_width_ = w;
  target_height_ = h;
  _update_pixmap();
}

QSizeF ImageGraphicsItem::displayedSize() const {
  if (pixmap().isNull()) return QSizeF(target_width_, target_height_);
  return pixmap().size();
}

void ImageGraphicsItem::_update_pixmap() {
  dense_ = QImage();
  if (!source_) {
    setPixmap(QPixmap());
    shown_source_.reset();
    return;
  }
  const PictureWindow w = picture_window(source_->size(), static_cast<int>(target_width_),
                                         static_cast<int>(target_height_), framing_);
  // The same picture again (a setter that changed nothing visible) is not scaled again.
  if (!pixmap().isNull() && shown_ == w && shown_source_ == source_) return;
  // In crop mode the whole picture around the frame moves with the window.
  if (cropping_) prepareGeometryChange();
  const QImage whole = source_->scaled(w.scaled);
  setPixmap(QPixmap::fromImage(whole.copy(w.window)));
  whole_ = cropping_ ? whole : QImage();
  shown_ = w;
  shown_source_ = source_;
}

PictureFileOutput* ImageGraphicsItem::picture_output(const QPainter& painter) const {
  const auto* design = dynamic_cast<const DesignScene*>(scene());
  PictureFileOutput* files = design != nullptr ? design->picture_file_output() : nullptr;
  // Only the output's own pages take stand-ins (not, say, the picture a shadow is made from).
  if (files == nullptr || painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Pdf)
    return nullptr;
  return files;
}

QImage ImageGraphicsItem::stand_in(PictureFileOutput& files, double scale) const {
  // The file as it is stands in only for the whole picture at the file's own density: no
  // crop, no resampling (the rounding of the box to whole pixels aside).
  const QSize source = source_size();
  const PictureWindow w = picture_window(source, static_cast<int>(std::round(target_width_ * scale)),
                                         static_cast<int>(std::round(target_height_ * scale)), framing_);
  const bool whole = w.window == QRect(QPoint(0, 0), w.scaled);
  const QSize difference = w.scaled - source;
  if (!whole || std::abs(difference.width()) > 1 || std::abs(difference.height()) > 1) return {};
  return files.stand_in(source_path_, source);
}

const QImage& ImageGraphicsItem::dense_picture(double scale) {
  if (dense_.isNull() || std::abs(dense_scale_ - scale) > 1e-6) {
    const PictureWindow w =
        picture_window(source_->size(), static_cast<int>(std::round(target_width_ * scale)),
                       static_cast<int>(std::round(target_height_ * scale)), framing_);
    dense_ = source_->window(w.scaled, w.window);
    dense_scale_ = scale;
  }
  return dense_;
}

void ImageGraphicsItem::paint_artwork(QPainter* painter) const {
  painter->setClipPath(outline(), Qt::IntersectClip);
  artwork_->renderer()->render(painter, QRectF(QPointF(pictureRect().topLeft() - QPointF(shown_.window.topLeft())),
                                               QSizeF(shown_.scaled)));
}

void ImageGraphicsItem::setCornerRadius(int radius) {
  if (std::max(0, radius) == corner_radius_) return;
  prepareGeometryChange();
  corner_radius_ = std::max(0, radius);
  update();
}

QPainterPath ImageGraphicsItem::outline() const {
  QPainterPath path;
  const QRectF r = pictureRect();
  const qreal radius = std::min({static_cast<qreal>(corner_radius_), r.width() / 2, r.height() / 2});
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath ImageGraphicsItem::shape() const {
  if (cropping_) {
    // The whole picture and its corner handles take the drags of crop mode.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(wholePictureRect().united(pictureRect()));
    for (const QRectF& handle : zoomHandles()) path.addRect(handle);
    return path;
  }
  return corner_radius_ > 0 ? outline() : SnapMixin::shape();
}

template <class Picture>
void ImageGraphicsItem::draw_picture(QPainter* painter, const QRectF& target, const Picture& picture) const {
  if (corner_radius_ <= 0) {
    if constexpr (std::is_same_v<Picture, QPixmap>) {
      painter->drawPixmap(target.topLeft(), picture);
    } else {
      painter->drawImage(target, picture);
    }
    return;
  }
  const QPainterPath rounded = outline();
  if (painter->paintEngine() != nullptr && painter->paintEngine()->type() == QPaintEngine::Pdf) {
    // A PDF clips with the outline as a vector: the picture stays one picture, and the
    // reader smooths the curve at any zoom.
    painter->setClipPath(rounded, Qt::IntersectClip);
    if constexpr (std::is_same_v<Picture, QPixmap>) {
      painter->drawPixmap(target, picture, QRectF(picture.rect()));
    } else {
      painter->drawImage(target, picture);
    }
    return;
  }
  // Pixels: the picture as the fill of the antialiased outline (a clip would leave jagged
  // corners).
  QBrush brush(picture);
  QTransform place = QTransform::fromTranslate(target.left(), target.top());
  place.scale(target.width() / picture.width(), target.height() / picture.height());
  brush.setTransform(place);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawPath(rounded);
}

void ImageGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const bool crop_look = cropping_ && editor_furniture_shown(this);
  if (crop_look) paint_whole_picture(painter);
  const QTransform t = painter->worldTransform();
  painter->save();
  // A PDF keeps an SVG picture as the vectors it is.
  const bool pdf = painter->paintEngine() != nullptr && painter->paintEngine()->type() == QPaintEngine::Pdf;
  const bool artwork = pdf && artwork_ && artwork_->isValid() && !pixmap().isNull();
  // Output denser than the shown picture (print at 300 dpi, a large export) draws a copy
  // derived from the decoded file at that density, so photos stay sharp in print. The
  // interactive canvas keeps the shown picture, so that zooming stays instant.
  const double device = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
  const bool on_screen = painter->device() != nullptr && painter->device()->devType() == QInternal::Widget;
  const QSize shown = pixmap().size();
  const QSize source = source_size();
  const double available = shown.isEmpty() ? 1.0
                                           : std::min(static_cast<double>(source.width()) / shown.width(),
                                                      static_cast<double>(source.height()) / shown.height());
  const double scale = std::min(device, std::max(1.0, available));
  if (artwork) {
    paint_artwork(painter);
  } else if (!on_screen && source_ && scale > 1.05) {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A photo from a JPEG file is stored as high-quality JPEG by a PDF writer, which is far
    // smaller and faster than lossless coding and adds no visible loss to a photo; pictures
    // that may hold sharp edges or transparency (PNG and other files) stay lossless.
    PictureFileOutput* files = picture_output(*painter);
    const bool photo = QImageReader::imageFormat(source_path_) == "jpeg";
    QImage replacement = files != nullptr ? stand_in(*files, scale) : QImage();
    if (replacement.isNull()) {
      const QImage& pixels = dense_picture(scale);
      if (photo && files != nullptr) replacement = files->photo_stand_in(pixels);
      if (replacement.isNull()) {
        if (photo) painter->setRenderHint(QPainter::LosslessImageRendering, false);
        draw_picture(painter, pictureRect(), pixels);
      }
    }
    if (!replacement.isNull()) {
      painter->setRenderHint(QPainter::LosslessImageRendering);
      draw_picture(painter, pictureRect(), replacement);
    }
  } else {
    // Smooth resampling only where the picture is scaled: at 1:1 it is a plain copy.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, t.type() > QTransform::TxTranslate);
    draw_picture(painter, pictureRect(), pixmap());
  }
  if (crop_look) {
    painter->restore();
    paint_crop_frame(painter);
    return;
  }
  painter->restore();
  paint_selection_frame(this, painter, pictureRect());
}

// --- Crop mode ---

void ImageGraphicsItem::setCropping(bool cropping) {
  if (cropping == cropping_) return;
  prepareGeometryChange();
  cropping_ = cropping;
  crop_drag_.reset();
  whole_ = cropping_ && source_ ? source_->scaled(shown_.scaled) : QImage();
  unsetCursor();
  update();
}

QRectF ImageGraphicsItem::wholePictureRect() const {
  return QRectF(pictureRect().topLeft() - QPointF(shown_.window.topLeft()), QSizeF(shown_.scaled));
}

std::array<QRectF, 4> ImageGraphicsItem::zoomHandles() const {
  const QRectF whole = wholePictureRect();
  std::array<QRectF, 4> handles;
  const std::array<QPointF, 4> corners{whole.topLeft(), whole.topRight(), whole.bottomRight(), whole.bottomLeft()};
  for (size_t i = 0; i < corners.size(); ++i) {
    handles[i] = QRectF(corners[i] - QPointF(HANDLE_SIZE / 2, HANDLE_SIZE / 2), QSizeF(HANDLE_SIZE, HANDLE_SIZE));
  }
  return handles;
}

QRectF ImageGraphicsItem::boundingRect() const {
  const QRectF own = QGraphicsPixmapItem::boundingRect();
  if (!cropping_) return own;
  const qreal grow = HANDLE_SIZE / 2 + 1;
  return own.united(wholePictureRect().adjusted(-grow, -grow, grow, grow));
}

void ImageGraphicsItem::paint_whole_picture(QPainter* painter) {
  if (whole_.isNull()) return;
  painter->save();
  painter->setOpacity(painter->opacity() * 0.35);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(wholePictureRect(), whole_);
  painter->restore();
}

void ImageGraphicsItem::paint_crop_frame(QPainter* painter) {
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QColor(SELECTION_BLUE), 0, Qt::DashLine));
  painter->drawRect(wholePictureRect());
  painter->setPen(QPen(QColor(SELECTION_BLUE), 0));
  painter->drawPath(outline());
  painter->setPen(QPen(QColor(SELECTION_BLUE), 0));
  painter->setBrush(Qt::white);
  for (const QRectF& handle : zoomHandles()) painter->drawRect(handle);
  painter->restore();
}

void ImageGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  if (!cropping_) {
    SnapMixin::hoverMoveEvent(event);
    return;
  }
  const std::array<QRectF, 4> handles = zoomHandles();
  // Top-left and bottom-right corners pull along one diagonal, the other two along the other.
  Qt::CursorShape shape = Qt::OpenHandCursor;
  for (size_t i = 0; i < handles.size(); ++i) {
    if (handles[i].contains(event->pos())) shape = i % 2 == 0 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  setCursor(shape);
}

void ImageGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  if (!cropping_ || event->button() != Qt::LeftButton) {
    SnapMixin::mousePressEvent(event);
    return;
  }
  const std::array<QRectF, 4> handles = zoomHandles();
  const bool zooming =
      std::any_of(handles.begin(), handles.end(), [&](const QRectF& handle) { return handle.contains(event->pos()); });
  // A fitted picture zooms within the box it shows, so that it starts out looking the same.
  if (zooming && framing_.scale_mode != "fill") setRect(0, 0, displayedSize().width(), displayedSize().height());
  crop_drag_ = CropDrag{zooming, event->pos(), framing_};
  if (!zooming) setCursor(Qt::ClosedHandCursor);
  event->accept();
}

void ImageGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  if (!crop_drag_) {
    SnapMixin::mouseMoveEvent(event);
    return;
  }
  if (crop_drag_->zooming) {
    // The picture grows as the corner is pulled away from the frame's centre.
    const QPointF centre = pictureRect().center();
    const double from = QLineF(centre, crop_drag_->press).length();
    const double to = QLineF(centre, event->pos()).length();
    setFraming(zoomed_framing(crop_drag_->start, from > 0 ? to / from : 1.0));
  } else {
    const QSize box(static_cast<int>(target_width_), static_cast<int>(target_height_));
    setFraming(panned_framing(source_size(), box, crop_drag_->start, event->pos() - crop_drag_->press));
  }
  event->accept();
}

void ImageGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  if (!crop_drag_) {
    SnapMixin::mouseReleaseEvent(event);
    return;
  }
  crop_drag_.reset();
  setCursor(Qt::OpenHandCursor);
  event->accept();
}

// A double-click on the picture enters crop mode, and another leaves it.
void ImageGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  auto* design = dynamic_cast<DesignScene*>(scene());
  if (design == nullptr || event->button() != Qt::LeftButton) {
    SnapMixin::mouseDoubleClickEvent(event);
    return;
  }
  if (cropping_) {
    design->end_crop();
  } else {
    design->begin_crop(layer_id_of(this));
  }
  event->accept();
}

}  // namespace maquetra
