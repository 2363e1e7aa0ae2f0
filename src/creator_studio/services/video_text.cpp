#include "creator_studio/services/video_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace maquetra {

namespace {

// About 10 pixels of glyph height: the size the slideshow's look is laid out for.
constexpr int kPixelSize = 11;

QString bundled_family() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/creator_studio/fonts/DejaVuSans.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Sans Serif") : families.first();
  }();
  return family;
}

}  // namespace

QFont video_text_font() {
  QFont font(bundled_family());
  font.setPixelSize(kPixelSize);
  // Same glyph shapes whatever the machine's font settings say.
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  font.setKerning(true);
  return font;
}

VideoTextBlock::VideoTextBlock(const QString& text, int spacing) : line_spacing(spacing) {
  // Text typed or pasted on Windows ends its lines with "\r\n".
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines = normalised.split(QLatin1Char('\n'));
}

QSize VideoTextBlock::measure() const {
  const QFontMetrics metrics(video_text_font());
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int count = static_cast<int>(lines.size());
  return {width, count * metrics.height() + (count - 1) * line_spacing};
}

void VideoTextBlock::draw(QPainter& painter, QPoint top_left, const QColor& color, bool centred) const {
  const QFont font = video_text_font();
  const QFontMetrics metrics(font);
  const int block_width = measure().width();
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  int y = top_left.y();
  for (const QString& line : lines) {
    const int offset = centred ? (block_width - metrics.horizontalAdvance(line)) / 2 : 0;
    painter.drawText(QPoint(top_left.x() + offset, y + metrics.ascent()), line);
    y += metrics.height() + line_spacing;
  }
  painter.restore();
}

}  // namespace maquetra
