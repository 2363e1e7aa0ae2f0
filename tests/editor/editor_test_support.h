#pragma once

#include <QEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>

#include "document/project_model.h"
#include "layer_builders.h"

class QGraphicsItem;

namespace maquetra {
class DesignScene;
}

namespace maquetra::test {

LayerModel shape_layer(const QString& id, double x, double y, double w, double h,
                       const QString& shape_type = QStringLiteral("rect"));
LayerModel text_layer(const QString& id, const QString& text, double x = 0, double y = 0);
LayerModel image_layer(const QString& id, const QString& asset_id, double x, double y, double w, double h);
LayerModel icon_layer(const QString& id, const QString& asset_id, double x, double y, double w, double h);

// Renders the scene's rectangle at one pixel per unit onto a transparent image.
QImage render_scene(QGraphicsScene& scene, const QRectF& source);
// The same through the scene's output path (no decorations; page background as `page`), at
// `scale` pixels per unit.
QImage render_for_output(DesignScene& scene, const QRectF& source, bool page = true, double scale = 1);

// A picture of vertical colour bands of equal width, written as PNG.
void write_band_picture(const QString& path, int width, int height, const std::vector<QColor>& bands);
// The same bands as a JPEG file (quality 95, colour or, with `grey`, one channel), with an
// Exif orientation tag when `orientation` is not 0 (6: shown turned a quarter clockwise).
void write_band_jpeg(const QString& path, int width, int height, const std::vector<QColor>& bands,
                     int orientation = 0, bool grey = false);
// An SVG whose artwork is one rectangle filling its natural size.
void write_svg_rect(const QString& path, int width, int height,
                    const QString& fill = QStringLiteral("#FF0000"));

// An offscreen view showing the scene at 1:1, driven with real mouse and key events.
class ViewHarness {
 public:
  explicit ViewHarness(QGraphicsScene& scene);
  ~ViewHarness();
  QGraphicsView& view() { return *view_; }
  QPoint at(QPointF scene_pos) const;
  void press(QPointF scene_pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void move_to(QPointF scene_pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void release(QPointF scene_pos);
  void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void click(QPointF scene_pos);
  void double_click(QPointF scene_pos);
  void hover(QPointF scene_pos);

 private:
  void send(QEvent::Type type, QPointF scene_pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  std::unique_ptr<QGraphicsView> view_;
};

}  // namespace maquetra::test
