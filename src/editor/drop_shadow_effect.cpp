#include "editor/drop_shadow_effect.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace maquetra {

namespace {

// Shadows of very large items at very high zoom are rendered at a lower density and drawn
// scaled up: a blurred edge does not need more.
constexpr double MAX_SHADOW_SIDE = 4096;

// One exponential pass in both directions over `count` samples spaced `stride` apart.
void blur_line(uchar* data, int count, qsizetype stride, float keep) {
  const float take = 1.0f - keep;
  float z = 0;
  uchar* p = data;
  for (int i = 0; i < count; ++i, p += stride) {
    z = keep * z + take * *p;
    *p = static_cast<uchar>(z + 0.5f);
  }
  z = 0;
  p = data + (count - 1) * stride;
  for (int i = 0; i < count; ++i, p -= stride) {
    z = keep * z + take * *p;
    *p = static_cast<uchar>(z + 0.5f);
  }
}

// The shadow colour with the blurred coverage as its alpha, premultiplied. Coverage has 256
// values, so each pixel is looked up rather than computed.
QImage colourise(const QImage& coverage, const QColor& color) {
  QImage out(coverage.size(), QImage::Format_ARGB32_Premultiplied);
  std::array<QRgb, 256> shade{};
  for (int value = 0; value < 256; ++value) {
    const int a = (value * color.alpha() + 127) / 255;
    shade[static_cast<size_t>(value)] = qRgba((color.red() * a + 127) / 255, (color.green() * a + 127) / 255,
                                              (color.blue() * a + 127) / 255, a);
  }
  const int width = coverage.width();
  for (int y = 0; y < coverage.height(); ++y) {
    const uchar* in = coverage.constScanLine(y);
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = shade[in[x]];
  }
  return out;
}

bool same_pixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  for (int y = 0; y < a.height(); ++y) {
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.width())) != 0)
      return false;
  }
  return true;
}

}  // namespace

void blur_alpha(QImage& alpha8, double radius) {
  if (radius <= 0 || alpha8.isNull()) return;
  const float keep = static_cast<float>(std::pow(2.0 / 255.0, 1.0 / radius));
  const int w = alpha8.width();
  const int h = alpha8.height();
  const qsizetype line = alpha8.bytesPerLine();
  uchar* bits = alpha8.bits();
  for (int y = 0; y < h; ++y) blur_line(bits + y * line, w, 1, keep);
  for (int x = 0; x < w; ++x) blur_line(bits + x, h, line, keep);
}

DropShadowEffect::DropShadowEffect(QObject* parent) : QGraphicsEffect(parent) {}

void DropShadowEffect::set_shadow(double blur_radius, QPointF offset, const QColor& color) {
  blur_radius = std::max(0.0, blur_radius);
  if (blur_radius == blur_radius_ && offset == offset_ && color == color_) return;
  // A new offset only moves the shadow; a new blur or colour renders it again.
  if (blur_radius != blur_radius_ || color != color_) shadow_ = QImage();
  blur_radius_ = blur_radius;
  offset_ = offset;
  color_ = color;
  updateBoundingRect();
  update();
}

QRectF DropShadowEffect::boundingRectFor(const QRectF& rect) const {
  const double r = blur_radius_;
  return rect.united(rect.translated(offset_).adjusted(-r, -r, r, r));
}

QImage DropShadowEffect::coverage(const QRectF& item_rect, double scale, int pad) {
  const QSize size(static_cast<int>(std::ceil(item_rect.width() * scale)) + 2 * pad,
                   static_cast<int>(std::ceil(item_rect.height() * scale)) + 2 * pad);
  QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  {
    QPainter p(&pixels);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.translate(pad, pad);
    p.scale(scale, scale);
    p.translate(-item_rect.topLeft());
    drawSource(&p);
  }
  // By hand rather than through the toolkit's conversion, which hands images this small to a
  // thread pool and costs more in handing over than in converting.
  QImage alpha(size, QImage::Format_Alpha8);
  for (int y = 0; y < size.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    uchar* out = alpha.scanLine(y);
    for (int x = 0; x < size.width(); ++x) out[x] = static_cast<uchar>(qAlpha(in[x]));
  }
  return alpha;
}

void DropShadowEffect::draw(QPainter* painter) {
  const QRectF item_rect = sourceBoundingRect(Qt::LogicalCoordinates);
  if ((blur_radius_ <= 0 && offset_.isNull()) || color_.alpha() == 0 || item_rect.isEmpty()) {
    drawSource(painter);
    return;
  }
  const QTransform world = painter->worldTransform();
  const double device = std::max(std::hypot(world.m11(), world.m12()), std::hypot(world.m21(), world.m22()));
  const double scale = std::min(device, MAX_SHADOW_SIDE / std::max(item_rect.width(), item_rect.height()));
  const double radius = blur_radius_ * scale;
  const int pad = static_cast<int>(std::ceil(radius)) + 1;

  // Only the item's coverage matters for the shadow: when it is what it was, so is the shadow.
  QImage current = coverage(item_rect, scale, pad);
  if (shadow_.isNull() || !same_pixels(current, coverage_)) {
    ++render_count_;
    coverage_ = current;
    // Large radii are blurred at half resolution and scaled back once: the result is
    // indistinguishable, four times cheaper to blur, and drawn as a plain copy.
    const QSize full = current.size();
    double r = radius;
    const bool halved = r >= 4 && full.width() >= 2 && full.height() >= 2;
    if (halved) {
      current = current.scaled(full / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      r /= 2;
    }
    blur_alpha(current, r);
    if (halved) current = current.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shadow_ = colourise(current, color_);
  }

  // The shadow's place in the painter's coordinates: the item's corner moved by the
  // offset, less the room around the coverage.
  const double unit = 1.0 / scale;
  const QRectF place(item_rect.topLeft() + offset_ - QPointF(pad * unit, pad * unit),
                     QSizeF(coverage_.width() * unit, coverage_.height() * unit));
  painter->save();
  if (scale < device || world.type() > QTransform::TxScale) {
    // A capped density, or a rotated device, is drawn transformed.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, shadow_);
  } else {
    // Placed on whole device pixels, it is a plain copy rather than a resampling (with
    // smooth transformation asked for, the painter resamples even a plain copy, slowly).
    const QPoint at = world.map(place.topLeft()).toPoint();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(at, shadow_);
  }
  painter->restore();
  drawSource(painter);
}

}  // namespace maquetra
