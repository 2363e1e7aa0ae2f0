#pragma once

#include <QColor>
#include <QString>

// Colours as the document stores them: "#RRGGBB", or "#RRGGBBAA" for a translucent colour
// (alpha last, as design files write it; the toolkit itself would read eight digits as
// alpha first). Other colour names the toolkit knows are accepted too.
namespace maquetra {

// The colour a document text names; invalid when it names none.
QColor document_color(const QString& text);
// The colour, or `fallback` when the text is empty or names no colour.
QColor document_color_or(const QString& text, const QColor& fallback);
// "#RRGGBB" in upper case for an opaque colour, "#RRGGBBAA" for a translucent one.
QString document_color_text(const QColor& color);
// The colour in the form rich-text style sheets read: the stored text for an opaque
// colour, rgba(...) for a translucent one.
QString css_color(const QString& text);

}  // namespace maquetra
