/*
 * Breaks text into lines, measures it and paints it for titles and captions on video frames. The
 * frame's size gives the text size and wrap width, which a caller passes to VideoTextBlock. Its
 * constructor settles the font and the lines once; measure and draw then work from those same two,
 * so the painted block matches its measured size.
 */
#include "creator_studio/services/video_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "document/font_library.h"

namespace maquetra {

namespace {

// The least text size: about 10 pixels of glyph height, still legible on small frames.
constexpr int kLeastPixelSize = 11;
constexpr double kTitleShare = 0.06;
constexpr double kCaptionShare = 0.035;
constexpr int kWrapPercent = 80;

// A frame 1080 high gives a title of 65 pixels and a caption of 38; at 240 high the caption would
// be 8, so it is raised to 11.
int share_of_height(QSize frame, double share) {
  return std::max(kLeastPixelSize, static_cast<int>(std::lround(frame.height() * share)));
}

// Appends the lines `paragraph` breaks into at `width` pixels (0: no wrapping).
void wrap_paragraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
  // An empty paragraph is kept as an empty line, so blank lines in the text still take up height.
  if (width <= 0 || paragraph.isEmpty()) {
    lines.append(paragraph);
    return;
  }
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width must be set before the line's length is read, since it decides where the line
    // breaks.
    line.setLineWidth(width);
    QString text = paragraph.mid(line.textStart(), line.textLength());
    // The space a line was broken at belongs to neither line.
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    lines.append(text);
  }
  layout.endLayout();
}

}  // namespace

QFont video_text_font(int pixel_size) {
  // This comes before the font is looked up by family name.
  ensure_application_fonts();
  QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  // A size in pixels, unlike one in points, does not depend on the screen's resolution.
  font.setPixelSize(pixel_size);
  // Same glyph shapes whatever the machine's font settings say.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(true);
  return font;
}

int title_pixel_size(QSize frame) { return share_of_height(frame, kTitleShare); }
int caption_pixel_size(QSize frame) { return share_of_height(frame, kCaptionShare); }
// The result stays at least 1 because wrap_paragraph takes 0 as no wrapping. A frame 1080 wide
// wraps at 864.
int text_wrap_width(QSize frame) { return std::max(1, frame.width() * kWrapPercent / 100); }

VideoTextBlock::VideoTextBlock(const QString& text, int spacing, int pixel_size, int wrap_width)
    : font(video_text_font(pixel_size)), line_spacing(spacing) {
  // Text typed or pasted on Windows ends its lines with "\r\n".
  QString normalised = text;
  // Pairs are replaced first; otherwise each "\r\n" would turn into two line breaks.
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Splitting an empty text still yields one empty string, so a new block has at least one line.
  for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
    wrap_paragraph(paragraph, font, wrap_width, lines);
  }
}

QSize VideoTextBlock::measure() const {
  const QFontMetrics metrics(font);
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int count = static_cast<int>(lines.size());
  // Spacing goes between lines only: three lines of height 20 with spacing 4 make 3 × 20 + 2 × 4 =
  // 68.
  return {width, count * metrics.height() + (count - 1) * line_spacing};
}

void VideoTextBlock::draw(QPainter& painter, QPoint top_left, const QColor& color, bool centred) const {
  const QFontMetrics metrics(font);
  const int block_width = measure().width();
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  int y = top_left.y();
  for (const QString& line : lines) {
    const int offset = centred ? (block_width - metrics.horizontalAdvance(line)) / 2 : 0;
    // drawText takes the baseline, so the ascent is added to put the top of the line at y.
    painter.drawText(QPoint(top_left.x() + offset, y + metrics.ascent()), line);
    y += metrics.height() + line_spacing;
  }
  painter.restore();
}

}  // namespace maquetra
