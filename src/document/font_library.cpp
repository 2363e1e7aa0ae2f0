/*
 * Decides which font family text is drawn with, by asking Qt whether a family resolves to itself
 * and turning to its fallback otherwise. The lookups go through draws_itself(), which first has
 * the bundled fonts registered, so callers need no setup beyond a running QGuiApplication.
 */
#include "document/font_library.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include "config/app_paths.h"

namespace maquetra {

namespace {

// The family the font database picks for `family` alone, without fontconfig substitutes.
bool draws_itself(const QString& family) {
  ensure_application_fonts();
  if (family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family)) return false;
  QFont font;
  font.setFamilies({family});
  // QFontInfo reports the family really chosen, so a substitute shows up as a different name.
  return QFontInfo(font).family().compare(family, Qt::CaseInsensitive) == 0;
}

}  // namespace

int register_font_files(const QString& folder) {
  int loaded = 0;
  QDirIterator files(folder, {"*.ttf", "*.otf", "*.woff", "*.woff2"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    // addApplicationFont() returns -1 for a file it cannot load, which is then not counted.
    if (QFontDatabase::addApplicationFont(files.next()) >= 0) ++loaded;
  }
  return loaded;
}

void ensure_application_fonts() {
  // Without a GUI application the font database refuses fonts: wait for one.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  // The static initializer runs once, and only after the check above, so a call made too early
  // does not use up the registration.
  static const bool registered = [] {
    register_font_files(bundled_fonts_dir(AppPaths::_current_environment()));
    return true;
  }();
  (void)registered;
}

bool font_installed(const QString& family) {
  if (draws_itself(family)) return true;
  return has_metric_stand_in(family) && draws_itself(fallback_font_family(family));
}

QString font_in_use(const QString& family) {
  return draws_itself(family) ? family.trimmed() : fallback_font_family(family);
}

QStringList font_families_for(const QString& family) {
  const QString fallback = fallback_font_family(family);
  if (family.trimmed().isEmpty()) return {fallback};
  // A family that is its own fallback is listed once.
  if (fallback.compare(family.trimmed(), Qt::CaseInsensitive) == 0) return {family};
  return {family, fallback};
}

QList<FontFamilyEntry> installed_font_catalogue() {
  QList<FontFamilyEntry> installed;
  for (const FontFamilyEntry& entry : FONT_CATALOGUE) {
    if (draws_itself(entry.family)) installed.append(entry);
  }
  return installed;
}

}  // namespace maquetra
