#include "editor/image_graphics_item.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <type_traits>

#include "editor/design_scene.h"
#include "editor/picture_cache.h"

namespace maquetra {

namespace {

bool is_any_of(const QString& value, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (value == QLatin1String(name)) return true;
  }
  return false;
}

// The crop window's start on one axis: the focus picks the base, the offset (percent of
// half the overflow, truncated) shifts it, the result stays inside the overflow.
int crop_start(int overflow, bool at_start, bool at_end, int offset_percent) {
  const int base = at_start ? 0 : at_end ? overflow : overflow / 2;
  const int shift = static_cast<int>(std::trunc(overflow / 2.0 * offset_percent / 100.0));
  return std::clamp(base + shift, 0, overflow);
}

// Whole-number part of a product that may fall a hair short of an integer.
int floor_of(double value) { return static_cast<int>(std::floor(value + 1e-9)); }

}  // namespace

PictureFraming picture_framing(const ImageObjectModel& image) {
  return PictureFraming{image.scale_mode.isEmpty() ? QStringLiteral("fit") : image.scale_mode,
                        image.crop_focus.isEmpty() ? QStringLiteral("center") : image.crop_focus,
                        image.crop_offset_x, image.crop_offset_y, image.crop_zoom > 0 ? image.crop_zoom : 100};
}

PictureWindow picture_window(QSize source, int target_width, int target_height,
                             const PictureFraming& framing) {
  const int tw = std::max(1, target_width);
  const int th = std::max(1, target_height);
  if (framing.scale_mode != "fill") {
    const QSize scaled = source.scaled(QSize(tw, th), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return PictureWindow{scaled, QRect(QPoint(0, 0), scaled)};
  }
  const double zoom = std::max(1.0, framing.crop_zoom / 100.0);
  const double sw = std::max(1, source.width());
  const double sh = std::max(1, source.height());
  const double scale = std::max(tw / sw, th / sh) * zoom;
  const QSize scaled(std::max(1, floor_of(sw * scale)), std::max(1, floor_of(sh * scale)));
  const int mx = std::max(0, scaled.width() - tw);
  const int my = std::max(0, scaled.height() - th);
  const QString& f = framing.crop_focus;
  const int x = crop_start(mx, is_any_of(f, {"left", "top_left", "bottom_left"}),
                           is_any_of(f, {"right", "top_right", "bottom_right"}), framing.crop_offset_x);
  const int y = crop_start(my, is_any_of(f, {"top", "top_left", "top_right"}),
                           is_any_of(f, {"bottom", "bottom_left", "bottom_right"}), framing.crop_offset_y);
  return PictureWindow{scaled, QRect(x, y, std::min(tw, scaled.width()), std::min(th, scaled.height()))};
}

ImageGraphicsItem::ImageGraphicsItem(const QString& layer_id, const QString& image_path, qreal x, qreal y,
                                     qreal w, qreal h)
    : target_width_(w), target_height_(h) {
  init_design_item(this, layer_id);
  load_source(image_path);
  _update_pixmap();
  setPos(x, y);
}

ImageGraphicsItem::~ImageGraphicsItem() = default;

QSize ImageGraphicsItem::source_size() const { return source_ ? source_->size() : QSize(); }

PictureFraming ImageGraphicsItem::clamped(PictureFraming framing) {
  framing.scale_mode = framing.scale_mode == "fill" ? QStringLiteral("fill") : QStringLiteral("fit");
  if (framing.crop_focus.isEmpty()) framing.crop_focus = QStringLiteral("center");
  framing.crop_offset_x = std::clamp(framing.crop_offset_x, -100, 100);
  framing.crop_offset_y = std::clamp(framing.crop_offset_y, -100, 100);
  framing.crop_zoom = std::clamp(framing.crop_zoom, 100, 220);
  return framing;
}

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
  framing_ = clamped(framing);
  _update_pixmap();
}

void ImageGraphicsItem::setPicture(const QString& image_path, const PictureFraming& framing, qreal w,
                                   qreal h) {
  if (!image_path.isEmpty()) load_source(image_path);
  framing_ = clamped(framing);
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
  setPixmap(QPixmap::fromImage(source_->scaled(w.scaled).copy(w.window)));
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
  return corner_radius_ > 0 ? with_handle(outline()) : ResizableMixin::shape();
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
  if (draws_selection(this)) {
    painter->setClipping(false);
    painter->setPen(QPen(QColor(SELECTION_BLUE), 1, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(pictureRect());
  }
  painter->restore();
  paint_resize_handle(painter);
}

}  // namespace maquetra
