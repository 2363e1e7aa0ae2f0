/*
 * Builds layers, sample picture files and rendered images for the editor tests, and turns scene
 * positions into mouse events. The layer helpers fill an object model and pass it to layer_of with
 * its box; image and icon layers carry just an asset id, so a test that needs the picture writes
 * that file itself. ViewHarness shows a view on the caller's scene, and its gestures all end in
 * send, which delivers them to the viewport.
 */
#include "editor_test_support.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "document/ids.h"
#include "editor/design_scene.h"
#include "layer_builders.h"
#include "test_support.h"

namespace maquetra::test {

LayerModel shape_layer(const QString& id, double x, double y, double w, double h, const QString& shape_type) {
  ShapeObjectModel obj;
  obj.shape_type = shape_type;
  return layer_of(id, obj, x, y, w, h);
}

// The box is fixed at 300 × 60 and the font at 24, so tests vary just the text and its position.
LayerModel text_layer(const QString& id, const QString& text, double x, double y) {
  TextObjectModel obj;
  obj.text = text;
  obj.font_family = QStringLiteral("DejaVu Sans");
  obj.font_size = 24;
  return layer_of(id, obj, x, y, 300, 60);
}

LayerModel image_layer(const QString& id, const QString& asset_id, double x, double y, double w, double h) {
  ImageObjectModel obj;
  obj.asset_id = asset_id;
  return layer_of(id, obj, x, y, w, h);
}

LayerModel icon_layer(const QString& id, const QString& asset_id, double x, double y, double w, double h) {
  IconObjectModel obj;
  obj.asset_id = asset_id;
  return layer_of(id, obj, x, y, w, h);
}

QImage render_scene(QGraphicsScene& scene, const QRectF& source) {
  QImage image(source.size().toSize(), QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, so it is cleared before painting; what the scene
  // leaves unpainted stays transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
  return image;
}

QImage render_for_output(DesignScene& scene, const QRectF& source, bool page, double scale) {
  // The target grows with scale while source stays in scene units: a 100 × 50 source at scale 2
  // gives a 200 × 100 image.
  const QSizeF size = source.size() * scale;
  QImage image(size.toSize(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  ExportLook look;
  look.page_background = page;
  scene.render_for_export(&painter, QRectF(QPointF(0, 0), size), source, look);
  return image;
}

// The bands must not be empty and the width must be at least their number, because the
// whole-number band width is a divisor.
void write_band_picture(const QString& path, int width, int height, const std::vector<QColor>& bands) {
  QImage image(width, height, QImage::Format_RGB32);
  const int band = width / static_cast<int>(bands.size());
  for (int x = 0; x < width; ++x) {
    // Columns left over by the division join the last band: with width 10 and three bands, band is
    // 3 and x = 9 gives index 3, held to 2.
    const QColor c = bands[std::min(bands.size() - 1, static_cast<size_t>(x / band))];
    for (int y = 0; y < height; ++y) image.setPixelColor(x, y, c);
  }
  image.save(path, "PNG");
}

void write_band_jpeg(const QString& path, int width, int height, const std::vector<QColor>& bands, int orientation,
                     bool grey) {
  // The picture passes through a PNG that stays beside the JPEG as path + ".png".
  write_band_picture(path + ".png", width, height, bands);
  QImage image(path + ".png");
  if (grey) image = image.convertToFormat(QImage::Format_Grayscale8);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  if (orientation != 0) {
    // An Exif segment right after the start marker with one entry, Orientation (0x0112).
    QByteArray exif("\xFF\xE1\x00\x22"
                    "Exif\x00\x00"
                    "MM\x00\x2A\x00\x00\x00\x08"
                    "\x00\x01"
                    "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
                    "\x00\x00\x00\x00",
                    36);
    // Byte 29 is the low byte of the big-endian value in the entry that starts at byte 20;
    // inserting at 2 puts the segment behind the two-byte start marker.
    exif[29] = static_cast<char>(orientation);
    bytes.insert(2, exif);
  }
  write_all(path, bytes);
}

void write_svg_rect(const QString& path, int width, int height, const QString& fill) {
  write_all(path, QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\"><rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" "
                                 "fill=\"%3\"/></svg>")
                      .arg(width)
                      .arg(height)
                      .arg(fill)
                      .toUtf8());
}

ViewHarness::ViewHarness(QGraphicsScene& scene) : view_(std::make_unique<QGraphicsView>(&scene)) {
  view_->resize(1400, 1400);
  view_->show();
  view_->centerOn(QPointF(0, 0));
  // Handles the events that showing and resizing queued, before positions are mapped.
  QApplication::processEvents();
}

ViewHarness::~ViewHarness() = default;

QPoint ViewHarness::at(QPointF scene_pos) const { return view_->mapFromScene(scene_pos); }

void ViewHarness::send(QEvent::Type type, QPointF scene_pos, Qt::MouseButtons buttons,
                       Qt::KeyboardModifiers modifiers) {
  const QPointF local = at(scene_pos);
  const QPointF global = view_->viewport()->mapToGlobal(local);
  // Qt reports no causing button for a move; the buttons held are passed separately, as they stand
  // after the event.
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, global, button, buttons, modifiers);
  // sendEvent returns after delivery, so the event can live on the stack and a test can check the
  // result at once.
  QApplication::sendEvent(view_->viewport(), &event);
}

void ViewHarness::press(QPointF scene_pos, Qt::KeyboardModifiers modifiers) {
  send(QEvent::MouseButtonPress, scene_pos, Qt::LeftButton, modifiers);
}
void ViewHarness::move_to(QPointF scene_pos, Qt::KeyboardModifiers modifiers) {
  send(QEvent::MouseMove, scene_pos, Qt::LeftButton, modifiers);
}
void ViewHarness::release(QPointF scene_pos) {
  send(QEvent::MouseButtonRelease, scene_pos, Qt::NoButton, {});
}
void ViewHarness::hover(QPointF scene_pos) { send(QEvent::MouseMove, scene_pos, Qt::NoButton, {}); }

// Going from 150 to 230 moves through 170, 190, 210 and 230. The modifiers are held for the press
// and moves but not for the release.
void ViewHarness::drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers) {
  press(from, modifiers);
  // Several steps, as a hand would move.
  for (int i = 1; i <= 4; ++i) move_to(from + (to - from) * (i / 4.0), modifiers);
  release(to);
}

void ViewHarness::click(QPointF scene_pos) {
  press(scene_pos);
  release(scene_pos);
}

// Follows Qt's order for a double click, where the second press arrives as MouseButtonDblClick.
void ViewHarness::double_click(QPointF scene_pos) {
  click(scene_pos);
  send(QEvent::MouseButtonDblClick, scene_pos, Qt::LeftButton, {});
  release(scene_pos);
}

}  // namespace maquetra::test
