#pragma once

#include <QGraphicsPixmapItem>
#include <QImage>
#include <array>
#include <memory>
#include <optional>

#include "editor/canvas_item.h"
#include "editor/picture_file_output.h"
#include "editor/picture_framing.h"
#include "editor/svg_artwork.h"

namespace maquetra {

class DecodedPicture;

// A picture fitted into, or cropped to, its target box. In crop mode (`setCropping`) the
// whole picture shows faintly around its frame: a drag moves the picture inside the frame,
// a corner handle zooms it, and the frame itself stays where it is.

class ImageGraphicsItem : public SnapMixin<QGraphicsPixmapItem> {
 public:
  enum { Type = ImageItemType };
  ImageGraphicsItem(const QString& layer_id, const QString& image_path, qreal x, qreal y, qreal w = 300,
                    qreal h = 300);
  ~ImageGraphicsItem() override;

  // The target box (origin (0, 0)); the picture shown may be smaller in fit mode.
  QRectF rect() const { return QRectF(0, 0, target_width_, target_height_); }
  // Only the size is used; the position is set separately.
  void setRect(qreal x, qreal y, qreal w, qreal h);
  void setSourcePath(const QString& image_path);
  QString sourcePath() const { return source_path_; }
  void setScaleMode(const QString& mode);
  void setCropFocus(const QString& focus);
  void setCropOffset(int offset_x, int offset_y);
  void setCropZoom(int zoom);
  const PictureFraming& framing() const { return framing_; }
  // Every framing setting at once, with one update of the picture.
  void setFraming(const PictureFraming& framing);
  // Source (an empty path keeps the current one), framing and box at once: one update.
  void setPicture(const QString& image_path, const PictureFraming& framing, qreal w, qreal h);
  // The size of the picture shown (the target box when the file cannot be read).
  QSizeF displayedSize() const;
  // The picture shown, in item coordinates (without the toolkit's selection margin).
  QRectF pictureRect() const { return QRectF(offset(), pixmap().deviceIndependentSize()); }

  // Corners rounded by `radius` (at most half the shorter side of the picture shown).
  void setCornerRadius(int radius);
  int cornerRadius() const { return corner_radius_; }

  void setCropping(bool cropping);
  bool cropping() const { return cropping_; }
  // In crop mode, the whole scaled picture as it lies around the frame (item coordinates).
  QRectF wholePictureRect() const;
  // In crop mode, the squares at the whole picture's corners that zoom it.
  std::array<QRectF, 4> zoomHandles() const;

  int type() const override { return Type; }
  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  // A drag in crop mode: what it started from and whether it zooms or moves the picture.
  struct CropDrag {
    bool zooming = false;
    QPointF press;  // item coordinates
    PictureFraming start;
  };

  // Reads the picture at `image_path`: its pixels, and an SVG's artwork as well.
  void load_source(const QString& image_path);
  void _update_pixmap();
  // An SVG picture drawn as its artwork (vectors), cropped as its pixels would be.
  void paint_artwork(QPainter* painter) const;
  // Crop mode: the whole picture, faint, under the frame; then the frame and zoom handles.
  void paint_whole_picture(QPainter* painter);
  void paint_crop_frame(QPainter* painter);
  // The picture at `scale` times its shown resolution, for output denser than the screen.
  const QImage& dense_picture(double scale);
  // The output of the painter that takes pictures in other forms than pixels (see
  // PictureFileOutput); none on other devices.
  PictureFileOutput* picture_output(const QPainter& painter) const;
  // What `files` draws in place of the picture file, or a null image when the picture is
  // drawn itself.
  QImage stand_in(PictureFileOutput& files, double scale) const;

  // The picture's outline in item coordinates: its rectangle, rounded.
  QPainterPath outline() const;
  // Draws `picture` (a QImage or QPixmap) into `target`, inside the rounded outline if any.
  template <class Picture>
  void draw_picture(QPainter* painter, const QRectF& target, const Picture& picture) const;

  QString source_path_;
  PictureFraming framing_;
  int corner_radius_ = 0;
  qreal target_width_ = 300;
  qreal target_height_ = 300;
  QSize source_size() const;

  std::shared_ptr<const DecodedPicture> source_;  // shared with the picture cache
  std::shared_ptr<const SvgArtwork> artwork_;     // an SVG picture's, for vector output
  PictureWindow shown_;
  std::shared_ptr<const DecodedPicture> shown_source_;
  QImage dense_;
  double dense_scale_ = 0;

  bool cropping_ = false;
  std::optional<CropDrag> crop_drag_;
  QImage whole_;  // the whole picture at its shown scale, for crop mode
};

}  // namespace maquetra
