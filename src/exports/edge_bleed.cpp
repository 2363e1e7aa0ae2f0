/*
 * Carries rectangles and pictures that touch a page's trim out into its bleed, working on a copy
 * of the layers. For each shown, unrotated layer it finds the page edges its visible box reaches
 * and moves those sides outwards. A rectangle simply takes the new box. A picture keeps its
 * proportions: it is scaled about the middle of its visible part until it covers the new frame,
 * and the result is turned back into whole percents of zoom and offset.
 */
#include "exports/edge_bleed.h"

#include <algorithm>
#include <cmath>

#include "editor/design_scene.h"
#include "editor/image_graphics_item.h"
#include "editor/picture_cache.h"

namespace maquetra {

namespace {

// The trim edges a box reaches while not yet covering the bleed beyond them.
struct Reach {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  bool any() const { return left || top || right || bottom; }
};

// A side counts from EDGE_TOLERANCE inside the trim until the box covers the bleed there. With a
// bleed of 12, left edges at 0.4 and -5 count, while 3 stops short and -12 already covers it.
Reach edges_reached(const QRectF& box, QSizeF canvas, double bleed) {
  if (!box.intersects(QRectF(QPointF(0, 0), canvas))) return {};
  return {box.left() <= EDGE_TOLERANCE && box.left() > -bleed,
          box.top() <= EDGE_TOLERANCE && box.top() > -bleed,
          box.right() >= canvas.width() - EDGE_TOLERANCE && box.right() < canvas.width() + bleed,
          box.bottom() >= canvas.height() - EDGE_TOLERANCE && box.bottom() < canvas.height() + bleed};
}

QRectF grown(QRectF box, const Reach& reach, QSizeF canvas, double bleed) {
  if (reach.left) box.setLeft(-bleed);
  if (reach.top) box.setTop(-bleed);
  if (reach.right) box.setRight(canvas.width() + bleed);
  if (reach.bottom) box.setBottom(canvas.height() + bleed);
  return box;
}

// The remainder lets full turns pass as unrotated: 720 and -360 do, 90 and 180 do not.
bool extendable(const LayerModel& layer) {
  const BaseObjectModel& base = layer.base();
  return layer.visible && base.visible && std::abs(std::remainder(base.rotation, 360.0)) < 1e-9;
}

// The least enlargement about `centre` that makes `whole` reach past `target` on every
// side where it falls short.
double enlargement_to_cover(const QRectF& whole, const QRectF& target, QPointF centre) {
  double factor = 1;
  const auto need = [&](double wanted, double has, double middle) {
    // Scaling by f moves an edge to middle + (has - middle) * f. With the middle at 500, an edge
    // at 0 and a target of -12, f is -512 / -500 = 1.024. The largest factor of the four sides
    // wins, and an edge on the middle is passed over to avoid dividing by zero.
    if (std::abs(has - middle) > 1e-9) factor = std::max(factor, (wanted - middle) / (has - middle));
  };
  if (target.left() < whole.left()) need(target.left(), whole.left(), centre.x());
  if (target.right() > whole.right()) need(target.right(), whole.right(), centre.x());
  if (target.top() < whole.top()) need(target.top(), whole.top(), centre.y());
  if (target.bottom() > whole.bottom()) need(target.bottom(), whole.bottom(), centre.y());
  return factor;
}

// The crop offset (percent of half the overflow, from the middle) that starts the shown
// window at `start` scaled pixels.
int crop_offset_for(double start, int overflow) {
  if (overflow <= 0) return 0;
  const double half = overflow / 2.0;
  // With an overflow of 100 the centred start is 50, so a start of 75 gives (75 - 50) / 50 * 100 =
  // 50.
  return std::clamp(static_cast<int>(std::lround((start - overflow / 2) / half * 100)), -100, 100);
}

// The image drawn filling `frame` with the whole picture at `whole`, as far as the framing
// settings can say it (whole percents of zoom and offset).
void frame_picture(ImageObjectModel& image, QSize source, const QRectF& frame, const QRectF& whole) {
  image.x = frame.left();
  image.y = frame.top();
  // Whole sizes make the casts to int below exact.
  image.width = std::round(frame.width());
  image.height = std::round(frame.height());
  image.scale_mode = QStringLiteral("fill");
  image.crop_focus = QStringLiteral("center");
  const double cover = std::max(image.width / source.width(), image.height / source.height());
  // Zoom is the wanted scale relative to the one that just fills the frame: 2000 pixels drawn 1000
  // wide is a scale of 0.5, which over a cover of 0.4 gives 125.
  image.crop_zoom =
      std::clamp(static_cast<int>(std::lround(100 * whole.width() / source.width() / cover)), 100, 220);
  image.crop_offset_x = 0;
  image.crop_offset_y = 0;
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  const PictureWindow drawn = picture_window(source, width, height, picture_framing(image));
  // The point of the picture at the frame's middle stays there.
  const double middle_x = (frame.center().x() - whole.left()) / whole.width() * drawn.scaled.width();
  const double middle_y = (frame.center().y() - whole.top()) / whole.height() * drawn.scaled.height();
  // The middle point less half the frame is where the window starts.
  image.crop_offset_x = crop_offset_for(middle_x - width / 2.0, drawn.scaled.width() - width);
  image.crop_offset_y = crop_offset_for(middle_y - height / 2.0, drawn.scaled.height() - height);
}

}  // namespace

PicturePlacement picture_placement(const ImageObjectModel& image, QSize source) {
  const PictureWindow window = picture_window(source, static_cast<int>(image.width),
                                              static_cast<int>(image.height), picture_framing(image));
  const QPointF origin(image.x, image.y);
  // The picture's corner lies before the object's by the window's start: an object at x 100 whose
  // window starts at 30 has its whole picture at 70.
  return {QRectF(origin - QPointF(window.window.topLeft()), QSizeF(window.scaled)),
          QRectF(origin, QSizeF(window.window.size()))};
}

PictureSizes asset_picture_sizes(const QString& project_dir, const QString& asset_dir,
                                 const QHash<QString, QString>& linked_pictures) {
  // Captured by value, since the returned function can outlive the arguments.
  return [project_dir, asset_dir, linked_pictures](const ImageObjectModel& image) {
    const QString path = asset_file_path(project_dir, asset_dir, image.asset_id, linked_pictures);
    if (path.isEmpty()) return QSize();
    const std::shared_ptr<const DecodedPicture> picture = PictureCache::shared().load(path);
    return picture ? picture->size() : QSize();
  };
}

BleedLayers bleed_extended_layers(const std::vector<LayerModel>& layers, QSizeF canvas, double bleed,
                                  const PictureSizes& sizes) {
  BleedLayers result{layers, {}};
  // The small subtraction keeps rounding noise from adding a unit: 11.8 becomes 12, and
  // 12.0000000001 stays 12.
  const double reach = std::ceil(bleed - 1e-9);
  if (reach <= 0) return result;
  for (LayerModel& layer : result.layers) {
    if (!extendable(layer)) continue;
    if (auto* shape = layer.as<ShapeObjectModel>()) {
      if (shape->shape_type != QLatin1String(ShapeType::Rect)) continue;
      const QRectF box(shape->x, shape->y, shape->width, shape->height);
      const Reach edges = edges_reached(box, canvas, reach);
      if (!edges.any()) continue;
      const QRectF frame = grown(box, edges, canvas, reach);
      shape->x = frame.left();
      shape->y = frame.top();
      shape->width = frame.width();
      shape->height = frame.height();
    } else if (auto* image = layer.as<ImageObjectModel>()) {
      const QSize source = sizes(*image);
      if (source.isEmpty()) continue;
      const PicturePlacement placement = picture_placement(*image, source);
      // The shown part decides, not the whole picture, whose cropped-away pixels may already lie
      // beyond the trim.
      const Reach edges = edges_reached(placement.shown, canvas, reach);
      if (!edges.any()) continue;
      const QRectF frame = grown(placement.shown, edges, canvas, reach);
      const QPointF centre = placement.shown.center();
      const double factor = enlargement_to_cover(placement.whole, frame, centre);
      const QRectF whole(centre + (placement.whole.topLeft() - centre) * factor,
                         placement.whole.size() * factor);
      frame_picture(*image, source, frame, whole);
      // Listed even when the factor is 1, so the list names each picture that was reframed.
      result.pictures.push_back({layer.id, factor});
    }
  }
  return result;
}

}  // namespace maquetra
