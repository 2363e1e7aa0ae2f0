/*
 * Chooses a layer's picture in order of preference: its file, then a drawing made from its text or
 * shape data, then a generic photo icon. Text, rectangles and ellipses are drawn through painted,
 * while paths and lines come from shape_icon_image. Both ways give the icon a normal and a
 * double-size pixmap, so it stays sharp on high-density screens.
 */
#include "ui/widgets/layer_thumbnail.h"

#include <QPainter>
#include <QPixmap>

#include "document/colors.h"
#include "editor/shape_icon.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

QColor colour_or(const QString& text, const QColor& fallback) { return document_color_or(text, fallback); }

template <class Paint>
QIcon painted(int side, const Paint& paint) {
  QIcon icon;
  for (const int scale : {1, 2}) {
    QPixmap pixmap(side * scale, side * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter is scaled, so the callback draws in units of side for both pixmaps: for a side
    // of 28 they are 28 and 56 pixels wide.
    painter.scale(scale, scale);
    paint(painter);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

QIcon layer_thumbnail(const LayerModel& layer, const QString& asset_path, int side) {
  if (!asset_path.isEmpty()) {
    const QIcon picture = thumbnail_icon(asset_path, QSize(side, side));
    // A file that gives no picture falls through to the drawings below.
    if (!picture.isNull()) return picture;
  }
  if (const auto* text = layer.as<TextObjectModel>()) {
    const QColor colour = colour_or(text->color, Qt::black);
    return painted(side, [&](QPainter& painter) {
      QFont font = painter.font();
      font.setPixelSize(side * 11 / 20);
      font.setBold(true);
      painter.setFont(font);
      // A nearly white text colour would vanish on a light ground, so grey stands in for it.
      painter.setPen(colour.lightnessF() > 0.92 ? QColor(0x94, 0xA3, 0xB8) : colour);
      painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("Aa"));
    });
  }
  if (const auto* shape = layer.as<ShapeObjectModel>()) {
    const QColor fill = colour_or(shape->fill, QColor(0xDD, 0xDD, 0xDD));
    // A path shape's own outline in its fill; a line, with its heads, in its colour.
    if (shape->shape_type == ShapeType::Path || shape->shape_type == ShapeType::Line) {
      const QColor colour = shape->shape_type == ShapeType::Line ? colour_or(shape->stroke, Qt::black) : fill;
      QIcon icon;
      for (const int scale : {1, 2}) icon.addPixmap(QPixmap::fromImage(shape_icon_image(*shape, side * scale, colour)));
      return icon;
    }
    // A height of zero would divide by zero, so such a shape is drawn as a square.
    const double ratio = shape->height > 0 ? shape->width / shape->height : 1.0;
    return painted(side, [&](QPainter& painter) {
      const double inner = side - 4.0;
      // The ratio is held between 1:4 and 4:1 so that a thin shape stays visible. With side 28,
      // inner is 24, and a 1000 by 100 shape becomes 24 by 6.
      QSizeF size = ratio >= 1 ? QSizeF(inner, inner / std::min(ratio, 4.0)) : QSizeF(inner * std::max(ratio, 0.25), inner);
      const QRectF box((side - size.width()) / 2, (side - size.height()) / 2, size.width(), size.height());
      painter.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 1));
      painter.setBrush(fill);
      if (shape->shape_type == QLatin1String("ellipse")) {
        painter.drawEllipse(box);
      } else {
        // Rounding is only hinted at: a positive radius of whatever size gives a quarter of the
        // shorter side.
        const double radius = shape->corner_radius > 0 ? std::min(box.width(), box.height()) / 4 : 1.5;
        painter.drawRoundedRect(box, radius, radius);
      }
    });
  }
  // A picture or SVG layer whose file is missing.
  return QIcon(QStringLiteral(":/icons/photo.svg"));
}

}  // namespace maquetra
