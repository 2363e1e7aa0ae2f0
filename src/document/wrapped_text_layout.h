#pragma once

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <map>
#include <vector>

#include "document/objects.h"

class QTextBlock;
class QTextDocument;

// The layout of a text whose lines keep clear of areas of its box (a picture placed over
// the text): each line is laid out in a free stretch of its band, left to right, as wide
// as the areas leave it; a band with no stretch wide enough is skipped. Paragraph formats
// (alignment, indents, spacing, line height, tabs) apply as the toolkit's own layout
// applies them. Used in place of the toolkit's layout for text objects with wrap areas, on
// the canvas and in every output alike.
namespace maquetra {

class WrappedTextLayout : public QAbstractTextDocumentLayout {
  Q_OBJECT

 public:
  WrappedTextLayout(QTextDocument* document, std::vector<WrapAreaModel> areas);

  void draw(QPainter* painter, const PaintContext& context) override;
  int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return size_; }
  QRectF frameBoundingRect(QTextFrame* frame) const override;
  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int removed, int added) override;

 private:
  void lay_out();
  // Lays out one block from `top`; returns the bottom of its last line.
  double lay_out_block(const QTextBlock& block, double top, double width);

  std::vector<QRectF> areas_;
  std::map<int, QRectF> rects_;  // by block number
  QSizeF size_;
};

// Gives `document` the wrapped layout for these areas, or the toolkit's own when there
// are none.
void set_wrap_areas(QTextDocument& document, const std::vector<WrapAreaModel>& areas);

}  // namespace maquetra
