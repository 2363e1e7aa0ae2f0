#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointF>

namespace maquetra {

// Blurs an 8-bit alpha image in place: a forward and a backward exponential pass over
// every row and every column, each pixel `radius` away from a full one keeping about
// 2/255 of it. Radius 0 or less leaves the image unchanged.
void blur_alpha(QImage& alpha8, double radius);

// A drop shadow that looks like the toolkit's on screen (blur radius, offset, colour) but
// paints the item itself as the item paints it: the shadow is drawn as an image, then the
// item straight onto the painter, so text and shapes stay vectors in PDF output. The blurred
// shadow is rendered again only when the item's coverage, the device scale or the settings
// change (moving an item or recolouring it does not); an identical shadow another item
// rendered is reused. Blur radius and offset are design
// units: they grow with the device scale (zoom, 300 dpi print), so print shows what the
// screen shows.
class DropShadowEffect : public QGraphicsEffect {
 public:
  explicit DropShadowEffect(QObject* parent = nullptr);

  void set_shadow(double blur_radius, QPointF offset, const QColor& color);
  double blurRadius() const { return blur_radius_; }
  QPointF offset() const { return offset_; }
  QColor color() const { return color_; }
  // How often the blurred shadow had to be made anew (rendered, or taken from the shadows
  // other items rendered) rather than drawn again.
  int render_count() const { return render_count_; }

  // What a rendered shadow depends on: the item's coverage, the blur radius in pixels of
  // the coverage, the colour, and the size it is scaled to once (invalid: its own size).
  struct Look {
    QImage coverage;
    double radius = 0;
    QRgb color = 0;
    QSize drawn_size;
    bool operator==(const Look& other) const;
  };

  QRectF boundingRectFor(const QRectF& rect) const override;

 protected:
  void draw(QPainter* painter) override;

 private:
  // The item's coverage at `scale` device pixels per unit, `pad` pixels of room around it.
  QImage coverage(const QRectF& item_rect, double scale, int pad);

  double blur_radius_ = 18;
  QPointF offset_{0, 6};
  QColor color_{0, 0, 0, 89};

  // The last look and the shadow made from it.
  Look look_;
  QImage shadow_;
  int render_count_ = 0;
};

}  // namespace maquetra
