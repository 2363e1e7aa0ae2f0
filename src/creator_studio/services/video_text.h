#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace maquetra {

// The sans-serif face of title cards and captions at `pixel_size`, looked up by family
// name (DejaVu Sans, else Liberation Sans), so it is whichever copy of that family the
// program and the system provide.
QFont video_text_font(int pixel_size);

// Text sizes that follow the frame, so that titles and captions read the same on every
// frame size: a title about 6 % and a caption about 3.5 % of the frame's height, never
// under 11 pixels; both wrap at 80 % of the frame's width.
int title_pixel_size(QSize frame);
int caption_pixel_size(QSize frame);
int text_wrap_width(QSize frame);

// A block of text set in the video font with `line_spacing` pixels between lines. Line
// breaks in the text are kept, and lines wider than `wrap_width` (when above 0) are wrapped
// at word boundaries, or anywhere in a word that is too long on its own.
struct VideoTextBlock {
  QFont font;
  QStringList lines;
  int line_spacing = 0;

  VideoTextBlock(const QString& text, int line_spacing, int pixel_size, int wrap_width = 0);
  // Width of the widest line and height of all lines with their spacing.
  QSize measure() const;
  // Draws the block with its top left corner at `top_left`; `centred` centres each line
  // within the block's width, otherwise lines start at the left edge.
  void draw(QPainter& painter, QPoint top_left, const QColor& color, bool centred) const;
};

}  // namespace maquetra
