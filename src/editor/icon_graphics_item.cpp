#include "editor/icon_graphics_item.h"

#include "document/colors.h"
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

#include "document/font_library.h"

namespace maquetra {

namespace {

// The device pixels per design unit the painter draws at.
double device_scale(const QPainter* painter) {
  const QTransform t = painter->worldTransform();
  return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// Sides of an offscreen surface are kept below this, whatever the zoom.
constexpr double MAX_SURFACE_SIDE = 8192;

}  // namespace

IconGraphicsItem::IconGraphicsItem(const QString& layer_id, const QString& svg_path, qreal x, qreal y,
                                   qreal w, qreal h) {
  ensure_application_fonts();  // for the "SVG missing" note
  init_design_item(this, layer_id);
  setRect(0, 0, w, h);
  setSourcePath(svg_path);
  setPos(x, y);
}

IconGraphicsItem::~IconGraphicsItem() = default;

void IconGraphicsItem::setRect(qreal, qreal, qreal w, qreal h) {
  const QRectF next(0, 0, std::max(1.0, w), std::max(1.0, h));
  if (next == rect_) return;
  prepareGeometryChange();
  rect_ = next;
  update();
}

void IconGraphicsItem::setSourcePath(const QString& svg_path) {
  const QDateTime modified = svg_path.isEmpty() ? QDateTime() : QFileInfo(svg_path).lastModified();
  if (svg_path == source_path_ && modified == source_modified_ && (isValid() || svg_path.isEmpty())) return;
  source_path_ = svg_path;
  source_modified_ = modified;
  artwork_.reset();
  forget_tinted();
  if (!svg_path.isEmpty()) artwork_ = load_svg_artwork(svg_path, modified);
  update();
}

void IconGraphicsItem::setTintColor(const std::optional<QString>& color) {
  const std::optional<QString> next = color && !color->isEmpty() ? color : std::nullopt;
  if (next == tint_) return;
  tint_ = next;
  forget_tinted();
  update();
}

void IconGraphicsItem::setPreserveAspect(bool preserve) {
  if (preserve == preserve_aspect_) return;
  preserve_aspect_ = preserve;
  tinted_ = QImage();
  update();
}

QRectF IconGraphicsItem::target_rect() const {
  if (!isValid() || !preserve_aspect_) return rect_;
  const QSizeF natural = artwork_->renderer()->defaultSize();
  if (natural.width() <= 0 || natural.height() <= 0) return rect_;
  const double scale = std::min(rect_.width() / natural.width(), rect_.height() / natural.height());
  const QSizeF size = natural * scale;
  return QRectF(rect_.center().x() - size.width() / 2, rect_.center().y() - size.height() / 2, size.width(),
                size.height());
}

void IconGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (isValid()) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF target = target_rect();
    if (tint_) {
      paint_tinted(painter, target);
    } else {
      artwork_->renderer()->render(painter, target);
    }
    painter->restore();
  } else {
    paint_placeholder(painter);
  }
}

void IconGraphicsItem::forget_tinted() {
  tinted_ = QImage();
  outlines_.reset();
  outlines_target_ = QRectF();
}

void IconGraphicsItem::paint_tinted(QPainter* painter, const QRectF& target) {
  // Recoloured as vectors when the artwork allows it, so that PDFs keep the icon sharp.
  // A translucent tint draws the recoloured artwork with the tint's alpha.
  QColor tint = document_color(*tint_);
  painter->setOpacity(painter->opacity() * tint.alphaF());
  tint.setAlpha(255);
  if (QSvgRenderer* recoloured = artwork_->tinted(tint)) {
    recoloured->render(painter, target);
    return;
  }
  // A PDF gets the artwork's outlines filled with the tint, vectors too; pixel devices the
  // recoloured surface, whose edges blend where the artwork's shapes meet.
  const bool pdf = painter->paintEngine() != nullptr && painter->paintEngine()->type() == QPaintEngine::Pdf;
  if (!pdf || !paint_tinted_outlines(painter, target, tint)) paint_tinted_surface(painter, target, tint);
}

bool IconGraphicsItem::paint_tinted_outlines(QPainter* painter, const QRectF& target, const QColor& tint) {
  if (outlines_target_ != target) {
    outlines_ = svg_silhouette(*artwork_->renderer(), target);
    outlines_target_ = target;
  }
  if (!outlines_) return false;
  for (const SilhouettePart& part : *outlines_) {
    QColor colour = tint;
    colour.setAlphaF(tint.alphaF() * part.opacity);
    painter->fillPath(part.outline, colour);
  }
  return true;
}

void IconGraphicsItem::paint_tinted_surface(QPainter* painter, const QRectF& target, const QColor& tint) {
  // The artwork on a surface of its own, recoloured there with "source in" (colour
  // replaced, the artwork's alpha kept): done on the canvas, it would colour the whole box.
  // Twice the target size at least, more when the device is denser (zoom, print).
  double factor = std::max(2.0, device_scale(painter));
  factor = std::min(factor, MAX_SURFACE_SIDE / std::max(target.width(), target.height()));
  const QSize size(std::max(1, static_cast<int>(std::ceil(target.width() * factor))),
                   std::max(1, static_cast<int>(std::ceil(target.height() * factor))));
  if (tinted_.size() != size) {
    tinted_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    tinted_.fill(Qt::transparent);
    QPainter p(&tinted_);
    p.setRenderHint(QPainter::Antialiasing);
    artwork_->renderer()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted_.rect(), tint);
  }
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(target, tinted_);
}

void IconGraphicsItem::paint_placeholder(QPainter* painter) const {
  painter->save();
  painter->setPen(QPen(QColor("#C0C6D0"), 1, Qt::DashLine));
  painter->setBrush(QColor(245, 246, 248));
  painter->drawRect(rect_);
  painter->setPen(QColor("#8A93A6"));
  painter->drawText(rect_, Qt::AlignCenter, QStringLiteral("SVG missing"));
  painter->restore();
}

}  // namespace maquetra
