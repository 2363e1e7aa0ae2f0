#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The curated font library: the open-licensed families the set-up step installs (Debian
// packages, and the bundled files fetched from the npm registry), each with its category,
// the weights it ships and a hint of what it pairs with.
namespace maquetra {

struct FontFamilyEntry {
  QString family;
  QString category;  // one of FONT_CATEGORIES
  QList<int> weights;  // the weights of its faces as the font database reports them (400 regular, 700 bold)
  QString pairing_hint;
};

// Categories in the order the font picker shows them.
extern const QStringList FONT_CATEGORIES;
extern const QList<FontFamilyEntry> FONT_CATALOGUE;

// Families that draw a text whose own family is not installed.
inline const QString FALLBACK_SANS_FAMILY = QStringLiteral("Liberation Sans");
inline const QString FALLBACK_SERIF_FAMILY = QStringLiteral("Liberation Serif");
inline const QString FALLBACK_MONO_FAMILY = QStringLiteral("Liberation Mono");
inline const QString FALLBACK_NARROW_FAMILY = QStringLiteral("Liberation Sans Narrow");

// The catalogue entry of a family (compared without regard to case), else none.
const FontFamilyEntry* find_font_family(const QString& family);

// The installed family a text set in `family` is drawn in when `family` itself is missing:
// the metric-compatible stand-in of a well-known commercial family (Helvetica and Arial,
// Times New Roman, Courier New), else a serif for serif and script faces of the catalogue;
// a family outside it by its name (Franklin Gothic Demi Cond: a narrow sans; Garamond,
// Georgia, Rockwell: a serif), else a sans.
QString fallback_font_family(const QString& family);

// True when `family` is a well-known commercial family whose stand-in has its metrics, so a
// design set in it keeps its line breaks.
bool has_metric_stand_in(const QString& family);

}  // namespace maquetra
