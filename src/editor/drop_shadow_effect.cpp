#include "editor/drop_shadow_effect.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <utility>

namespace maquetra {

namespace {

// Shadows of very large items at very high zoom are rendered at a lower density and drawn
// scaled up: a blurred edge does not need more.
constexpr double MAX_SHADOW_SIDE = 4096;

// Shadows blurred this much (in pixels) or more are rendered at half the density: a blur
// that wide holds no detail a finer grid would keep, and it is four times cheaper.
constexpr double HALVING_RADIUS = 4;

// Rendered shadows kept for other items (and pages) to reuse.
constexpr qint64 MAX_SHARED_SHADOW_BYTES = 32LL * 1024 * 1024;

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

// Pixel copies (the canvas, PNG) need the shadow at the device's density; other devices
// (PDF) store the image and scale it when it is shown, so it is drawn at the density it
// was blurred at.
bool copies_pixels(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine == nullptr || engine->type() == QPaintEngine::Raster;
}

QImage rendered_shadow(const DropShadowEffect::Look& look) {
  QImage blurred = look.coverage.copy();
  blur_alpha(blurred, look.radius);
  if (look.drawn_size.isValid())
    blurred = blurred.scaled(look.drawn_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return colourise(blurred, QColor::fromRgba(look.color));
}

// The blurred, coloured shadows rendered so far, shared by every effect in the process: a
// page that repeats an item of another page (a card on every page of a flyer set) draws the
// same image, which a PDF writer then stores once. The least recently used are dropped
// beyond a byte limit.
class RenderedShadows {
 public:
  static RenderedShadows& shared() {
    static RenderedShadows cache;
    return cache;
  }

  QImage find(const DropShadowEffect::Look& look) {
    QMutexLocker lock(&mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == look) {
        entries_.splice(entries_.begin(), entries_, it);
        return it->second;
      }
    }
    return {};
  }

  void insert(const DropShadowEffect::Look& look, const QImage& shadow) {
    QMutexLocker lock(&mutex_);
    entries_.emplace_front(look, shadow);
    bytes_ += cost(entries_.front());
    while (bytes_ > MAX_SHARED_SHADOW_BYTES && entries_.size() > 1) {
      bytes_ -= cost(entries_.back());
      entries_.pop_back();
    }
  }

 private:
  using Entry = std::pair<DropShadowEffect::Look, QImage>;
  static qint64 cost(const Entry& entry) { return entry.first.coverage.sizeInBytes() + entry.second.sizeInBytes(); }

  QMutex mutex_;
  std::list<Entry> entries_;  // most recently used first
  qint64 bytes_ = 0;
};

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

bool DropShadowEffect::Look::operator==(const Look& other) const {
  return radius == other.radius && color == other.color && drawn_size == other.drawn_size &&
         same_pixels(coverage, other.coverage);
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
  const bool halved = blur_radius_ * scale >= HALVING_RADIUS;
  const double density = halved ? scale / 2 : scale;
  const double radius = blur_radius_ * density;
  const int pad = static_cast<int>(std::ceil(radius)) + 1;
  // A pixel copy onto whole device pixels when the device allows one: a copy is far cheaper
  // than a resampling (with smooth transformation asked for, the painter resamples even a
  // plain copy, slowly). A capped density or a rotated device is drawn transformed.
  const bool plain_copy = copies_pixels(*painter) && scale == device && world.type() <= QTransform::TxScale;

  // Only the item's coverage matters for the shadow: when it is what it was, so is the shadow.
  Look look{coverage(item_rect, density, pad), radius, color_.rgba(), QSize()};
  if (plain_copy && halved) look.drawn_size = look.coverage.size() * 2;
  if (shadow_.isNull() || !(look == look_)) {
    ++render_count_;
    look_ = look;
    shadow_ = RenderedShadows::shared().find(look_);
    if (shadow_.isNull()) {
      shadow_ = rendered_shadow(look_);
      RenderedShadows::shared().insert(look_, shadow_);
    }
  }

  // The shadow's place in the painter's coordinates: the item's corner moved by the
  // offset, less the room around the coverage.
  const double unit = 1.0 / density;
  const QRectF place(item_rect.topLeft() + offset_ - QPointF(pad * unit, pad * unit),
                     QSizeF(look_.coverage.width() * unit, look_.coverage.height() * unit));
  painter->save();
  if (plain_copy) {
    const QPoint at = world.map(place.topLeft()).toPoint();
    painter->setWorldTransform(QTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(at, shadow_);
  } else {
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(place, shadow_);
  }
  painter->restore();
  drawSource(painter);
}

}  // namespace maquetra
