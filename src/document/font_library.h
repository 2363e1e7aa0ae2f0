#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "config/font_catalogue.h"

// Which families of a design this machine can draw, and what draws the others.
namespace maquetra {

// Loads the font files bundled with the program (bundled_fonts_dir) into the application's
// font database, once per process and from any thread (later calls wait for the first).
// Loading them costs a good part of a small render's start-up, so the program calls it at
// start and the command-line tool only before the first thing that lays out text or draws
// SVG: text items, icons and SVG pictures, slideshow captions, imported text, and the
// font checks below. Does nothing before the GUI application object exists.
void ensure_application_fonts();

// Loads every .ttf, .otf, .woff and .woff2 file below `folder`; returns how many loaded.
// Files are loaded from their paths (not from memory) so that PDF output can embed them.
int register_font_files(const QString& folder);

// True when the font database draws `family` in that very family, or in the
// metric-compatible stand-in of a well-known commercial family.
bool font_installed(const QString& family);

// The family a text set in `family` is drawn in: `family` itself when installed, else its
// stand-in or fallback (fallback_font_family).
QString font_in_use(const QString& family);

// The family list a text format carries: the family, then the family that draws it when
// the first is missing (Qt takes the first family it has).
QStringList font_families_for(const QString& family);

// The catalogue entries whose family is installed, in catalogue order.
QList<FontFamilyEntry> installed_font_catalogue();

}  // namespace maquetra
