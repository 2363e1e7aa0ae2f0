#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace maquetra {

// The small sans-serif face of title cards and captions. It is bundled with the program
// (a Qt resource), so measuring and drawing use the same face on every machine.
QFont video_text_font();

// A block of text lines set in the video font with `line_spacing` pixels between lines.
struct VideoTextBlock {
  QStringList lines;
  int line_spacing = 0;

  VideoTextBlock(const QString& text, int line_spacing);
  // Width of the widest line and height of all lines with their spacing.
  QSize measure() const;
  // Draws the block with its top left corner at `top_left`; `centred` centres each line
  // within the block's width, otherwise lines start at the left edge.
  void draw(QPainter& painter, QPoint top_left, const QColor& color, bool centred) const;
};

}  // namespace maquetra
