/*
 * Holds the font library as constant tables and picks the family that stands in for one that is
 * not installed. The choice tries three sources and stops at the first that answers: the table of
 * commercial names, the category of the catalogue entry, then the words of the name itself. Names
 * are trimmed and compared without regard to case. One that matches nothing, even an empty one,
 * gets the sans fallback.
 */
#include "config/font_catalogue.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace maquetra {

// fallback_font_family compares these texts literally, so a renamed category must change here, in
// the catalogue rows and in that function together.
const QStringList FONT_CATEGORIES{"Sans Serif", "Serif", "Display", "Script", "Condensed"};

// find_font_family hands out pointers into this list, which hold because it is const and has
// static lifetime.
const QList<FontFamilyEntry> FONT_CATALOGUE{
    // Sans serif: body copy, labels, prices.
    {"Inter", "Sans Serif", {100, 200, 300, 400, 500, 600, 700, 800, 900},
     "Neutral, very legible body and interface text; pairs with any serif or display headline."},
    {"Montserrat", "Sans Serif", {400, 700}, "Geometric and confident; a sans headline over Lato or Open Sans."},
    {"Poppins", "Sans Serif", {400, 700}, "Round geometric sans for friendly brands; bold headlines, light body."},
    {"Open Sans", "Sans Serif", {300, 400, 600, 700, 800}, "Warm, open body text under Playfair Display or Oswald."},
    {"Lato", "Sans Serif", {100, 300, 400, 500, 600, 700, 800, 900},
     "Semi-rounded body text; pairs with Playfair Display and Montserrat."},
    {"Roboto", "Sans Serif", {250, 300, 400, 500, 700, 900}, "Plain, mechanical body text for tech and services."},
    {"Liberation Sans", "Sans Serif", {400, 700}, "Helvetica-metric system sans; the fallback for sans faces."},
    {"DejaVu Sans", "Sans Serif", {200, 400, 700}, "Wide system sans with large coverage of scripts."},
    // Serif: editorial headlines, menus, trust.
    {"Playfair Display", "Serif", {400, 700},
     "High-contrast display serif for elegant headlines over Lato, Open Sans or Montserrat."},
    {"EB Garamond", "Serif", {400, 700}, "Classic book serif for menus and invitations; pairs with Inter."},
    {"Linux Libertine O", "Serif", {400, 600, 700}, "Traditional text serif; pairs with Roboto or Lato."},
    {"Roboto Slab", "Serif", {250, 300, 400, 700}, "Sturdy slab serif for trades and real estate over Roboto."},
    {"Liberation Serif", "Serif", {400, 700}, "Times-metric system serif; the fallback for serif and script faces."},
    {"DejaVu Serif", "Serif", {400, 700}, "Wide system serif with large coverage of scripts."},
    // Display: big, short headlines.
    {"League Spartan", "Display", {200, 270, 316, 500, 600, 700, 800, 900},
     "Bold geometric display for short, loud headlines over Inter or Open Sans."},
    {"Comfortaa", "Display", {300, 400, 700}, "Rounded display for kids, wellness and cafes; pairs with Quicksand."},
    {"Quicksand", "Display", {400, 700}, "Soft rounded display and labels; pairs with Poppins or Lato."},
    // Script: accents for salons, cafes and events.
    {"Dancing Script", "Script", {400, 700},
     "Lively handwriting for one accent line over a serif or sans headline; never for body."},
    // Condensed: sale banners, thumbnails, schedules.
    {"Bebas Neue", "Condensed", {200, 300, 400, 700},
     "All-caps poster condensed for sales and fitness; pairs with Montserrat or Open Sans."},
    {"Oswald", "Condensed", {400, 700}, "Condensed headline sans for banners and schedules over Lato or Open Sans."},
    {"Roboto Condensed", "Condensed", {300, 400, 500, 700}, "Narrow text for dense lists and timetables."},
};

namespace {

// Commercial families and the Liberation family drawn with their metrics.
const QHash<QString, QString>& stand_ins() {
  // Keys are lower case because both look-ups lower the name first; a key with a capital would
  // never match.
  static const QHash<QString, QString> table{
      {"helvetica", FALLBACK_SANS_FAMILY},    {"arial", FALLBACK_SANS_FAMILY},
      {"times new roman", FALLBACK_SERIF_FAMILY}, {"times", FALLBACK_SERIF_FAMILY},
      {"courier new", FALLBACK_MONO_FAMILY},  {"courier", FALLBACK_MONO_FAMILY},
  };
  return table;
}

}  // namespace

const FontFamilyEntry* find_font_family(const QString& family) {
  const QString wanted = family.trimmed();
  // The loop must go by reference: the address returned has to be that of the list's own entry,
  // not of a copy that ends with the loop.
  for (const FontFamilyEntry& entry : FONT_CATALOGUE) {
    if (entry.family.compare(wanted, Qt::CaseInsensitive) == 0) return &entry;
  }
  return nullptr;
}

bool has_metric_stand_in(const QString& family) { return stand_ins().contains(family.trimmed().toLower()); }

QString fallback_font_family(const QString& family) {
  const QString name = family.trimmed().toLower();
  // value() gives an empty string for a name outside the table, which sends it on to the
  // catalogue.
  const QString stand_in = stand_ins().value(name);
  if (!stand_in.isEmpty()) return stand_in;
  const FontFamilyEntry* entry = find_font_family(family);
  if (entry != nullptr) {
    // Display and Condensed faces take the plain sans too: "Oswald" gives Liberation Sans, not the
    // narrow family, which only names outside the catalogue reach.
    return entry->category == "Serif" || entry->category == "Script" ? FALLBACK_SERIF_FAMILY : FALLBACK_SANS_FAMILY;
  }
  // A family the catalogue does not know (one a Publisher file names) by the words of its
  // name: narrow faces keep their lines in a narrow sans, book faces in a serif.
  static const QStringList narrow{"narrow", "condensed", "cond", "compressed"};
  static const QStringList serif{"garamond", "georgia", "times", "antiqua", "bookman", "century", "palatino",
                                 "cambria", "baskerville", "rockwell", "elephant", "sylfaen", "constantia",
                                 "goudy", "perpetua", "caslon", "bodoni", "serif", "roman"};
  // Splits at everything but a to z: "Franklin Gothic Demi Cond" becomes franklin, gothic, demi,
  // cond, and the last is in the narrow list. Only whole words count, so "semicondensed" would not
  // match.
  const QStringList words = name.split(QRegularExpression(QStringLiteral("[^a-z]+")), Qt::SkipEmptyParts);
  const auto any_of = [&words](const QStringList& list) {
    return std::any_of(words.begin(), words.end(), [&list](const QString& word) { return list.contains(word); });
  };
  // Narrow is tested first, but a name containing "serif" skips it: "Noto Serif Condensed" goes on
  // to the next test and gets the serif.
  if (any_of(narrow) && !name.contains(QLatin1String("serif"))) return FALLBACK_NARROW_FAMILY;
  // "sans" cancels a hit on the word "serif", so "MS Sans Serif" ends as a sans.
  if (any_of(serif) && !name.contains(QLatin1String("sans"))) return FALLBACK_SERIF_FAMILY;
  return FALLBACK_SANS_FAMILY;
}

}  // namespace maquetra
