#pragma once

#include <QDateTime>
#include <QGraphicsItem>
#include <memory>
#include <optional>

#include "editor/canvas_item.h"
#include "editor/svg_artwork.h"
#include "editor/svg_silhouette.h"

namespace maquetra {

// SVG artwork in a box, optionally tinted with one colour; a placeholder when the file is
// missing or not valid SVG.
class IconGraphicsItem : public SnapMixin<QGraphicsItem> {
 public:
  enum { Type = IconItemType };
  IconGraphicsItem(const QString& layer_id, const QString& svg_path, qreal x, qreal y, qreal w = 160,
                   qreal h = 160);
  ~IconGraphicsItem() override;

  QRectF rect() const { return rect_; }
  // Only the size is used (each side at least 1); the position is set separately.
  void setRect(qreal x, qreal y, qreal w, qreal h);
  // Loads the artwork; an empty path, an unreadable or invalid file leaves none.
  void setSourcePath(const QString& svg_path);
  QString sourcePath() const { return source_path_; }
  void setTintColor(const std::optional<QString>& color);
  std::optional<QString> tintColor() const { return tint_; }
  void setPreserveAspect(bool preserve);
  bool preserveAspect() const { return preserve_aspect_; }
  bool isValid() const { return artwork_ && artwork_->isValid(); }
  // Where the artwork is drawn: the box, or the artwork's proportions centred in it.
  QRectF target_rect() const;

  int type() const override { return Type; }
  QRectF boundingRect() const override { return rect_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void paint_tinted(QPainter* painter, const QRectF& target);
  bool paint_tinted_outlines(QPainter* painter, const QRectF& target, const QColor& tint);
  void paint_tinted_surface(QPainter* painter, const QRectF& target, const QColor& tint);
  void forget_tinted();
  void paint_placeholder(QPainter* painter) const;

  QRectF rect_{0, 0, 160, 160};
  std::optional<QString> tint_;
  bool preserve_aspect_ = true;
  std::shared_ptr<const SvgArtwork> artwork_;  // shared with the icons showing the same file
  QString source_path_;
  QDateTime source_modified_;
  QImage tinted_;  // the last tinted surface, until the artwork, tint or its size change
  // The artwork's outlines for the last target, until the artwork changes; none: not traceable.
  std::optional<std::vector<SilhouettePart>> outlines_;
  QRectF outlines_target_;
};

}  // namespace maquetra
