/*
 * Converts between the document's colour strings and QColor, moving alpha to the end where Qt puts
 * it first; the other readers here go through document_color.
 */
#include "document/colors.h"

#include <QRegularExpression>

namespace maquetra {

QColor document_color(const QString& text) {
  const QString trimmed = text.trimmed();
  static const QRegularExpression with_alpha(QStringLiteral("^#[0-9A-Fa-f]{8}$"));
  if (with_alpha.match(trimmed).hasMatch()) {
    // "#FF000080" becomes 0xFF000080, which splits into red 255, green 0, blue 0 and alpha 128.
    const uint value = trimmed.mid(1).toUInt(nullptr, 16);
    return QColor(static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                  static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
  }
  return QColor::fromString(trimmed);
}

QColor document_color_or(const QString& text, const QColor& fallback) {
  const QColor color = document_color(text);
  return color.isValid() ? color : fallback;
}

QString document_color_text(const QColor& color) {
  QString text = color.name(QColor::HexRgb).toUpper();
  // Alpha 10 is padded to "0A", which keeps the translucent form at eight digits.
  if (color.alpha() < 255) text += QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString css_color(const QString& text) {
  const QColor color = document_color(text);
  // Text that names no colour is passed through unchanged.
  if (!color.isValid() || color.alpha() == 255) return text;
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(color.red())
      .arg(color.green())
      .arg(color.blue())
      .arg(color.alpha());
}

}  // namespace maquetra
