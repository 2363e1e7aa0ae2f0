#include "editor/svg_tint.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace maquetra {

namespace {

// Properties that carry a colour into what is painted.
const QSet<QString> kPaintProperties = {"fill", "stroke", "stop-color", "color", "flood-color", "lighting-color"};

// Elements whose look a colour swap cannot make uniform.
const QSet<QString> kUntintable = {"image", "style", "filter", "mask", "pattern", "foreignObject", "feImage"};

// A paint value after tinting: "none" and references to gradients (whose stops are tinted)
// stay; every colour becomes the tint.
QString tinted_value(const QString& value, const QString& tint) {
  const QString trimmed = value.trimmed();
  if (trimmed == QLatin1String("none") || trimmed.startsWith(QLatin1String("url("))) return value;
  return tint;
}

// A style attribute with its paint properties tinted.
QString tinted_style(const QString& style, const QString& tint) {
  QStringList declarations = style.split(QLatin1Char(';'));
  for (QString& declaration : declarations) {
    const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
    if (colon < 0) continue;
    const QString property = declaration.left(colon).trimmed();
    if (kPaintProperties.contains(property)) {
      declaration = property + QLatin1Char(':') + tinted_value(declaration.mid(colon + 1), tint);
    }
  }
  return declarations.join(QLatin1Char(';'));
}

}  // namespace

std::optional<QByteArray> tinted_svg(const QByteArray& svg, const QColor& tint) {
  if (!tint.isValid()) return std::nullopt;
  const QString colour = tint.name(QColor::HexRgb);
  QByteArray out;
  QXmlStreamReader reader(svg);
  QXmlStreamWriter writer(&out);
  bool root = true;
  while (!reader.atEnd()) {
    reader.readNext();
    switch (reader.tokenType()) {
      case QXmlStreamReader::StartElement: {
        if (kUntintable.contains(reader.name().toString())) return std::nullopt;
        // Names are written as they stand, namespace declarations as plain attributes, so the
        // document keeps its own prefixes.
        writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
          const QString prefix = ns.prefix().toString();
          writer.writeAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                                ns.namespaceUri().toString());
        }
        bool has_fill = false;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          const QString name = attribute.qualifiedName().toString();
          QString value = attribute.value().toString();
          if (name == QLatin1String("fill")) has_fill = true;
          if (kPaintProperties.contains(name)) value = tinted_value(value, colour);
          if (name == QLatin1String("style")) value = tinted_style(value, colour);
          writer.writeAttribute(name, value);
        }
        // Shapes without a fill of their own are filled black; the tint replaces that too.
        if (root && !has_fill) writer.writeAttribute(QStringLiteral("fill"), colour);
        root = false;
        break;
      }
      case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
      case QXmlStreamReader::Characters:
        if (reader.isCDATA()) {
          writer.writeCDATA(reader.text().toString());
        } else {
          writer.writeCharacters(reader.text().toString());
        }
        break;
      default:
        break;
    }
  }
  if (reader.hasError()) return std::nullopt;
  return out;
}

}  // namespace maquetra
