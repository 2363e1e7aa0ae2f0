/*
 * Turns the figures of an import into text for people and into JSON, without changing the report.
 * summary() builds one line per fact and leaves out some that have nothing to tell; detail()
 * starts from it and appends the limitations and warnings. to_json() writes the raw values
 * instead, and imported_note() picks one of two sentences by whether positions were kept.
 */
#include "importers/pub_import.h"

#include <QCoreApplication>

namespace maquetra {

namespace {

constexpr int kFontsShown = 6;

// 12345 -> "12,345"
QString with_thousands(qint64 value) {
  QString digits = QString::number(value < 0 ? -value : value);
  // Works from the right, so the positions still to come are not shifted: 1234567 becomes
  // "1234,567" at 4, then "1,234,567" at 1. Stopping at 0 keeps a comma from the front of "123".
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

void append_section(QStringList& lines, const char* title, const QStringList& items) {
  // An empty list drops its heading and blank line too.
  if (items.isEmpty()) return;
  lines << QString() << QCoreApplication::translate("Importers", title);
  for (const QString& item : items) lines << QStringLiteral("  - %1").arg(item);
}

}  // namespace

QString PubImportReport::summary() const {
  QStringList lines;
  lines << (pages_known ? QCoreApplication::translate("Importers", "Pages: %1").arg(pages)
                        : QCoreApplication::translate("Importers",
                                                      "Pages: %1 (the file does not record a page count)")
                              .arg(pages));
  lines << QCoreApplication::translate("Importers", "Text blocks: %1 (%2 characters)")
               .arg(text_blocks)
               .arg(with_thousands(characters));
  lines << QCoreApplication::translate("Importers", "Pictures recovered: %1").arg(images_recovered);
  // A count of zero adds no line here, while the page, text and recovered picture lines appear
  // even at zero.
  if (images_failed > 0)
    lines << QCoreApplication::translate("Importers", "Pictures that could not be converted: %1")
                 .arg(images_failed);
  if (shapes_seen > 0)
    lines << QCoreApplication::translate("Importers", "Drawing shapes in the original: %1").arg(shapes_seen);
  if (positions_kept) {
    lines << QCoreApplication::translate("Importers",
                                         "Placed at their positions: %1 frame(s) and %2 shape(s)")
                 .arg(frames_placed)
                 .arg(shapes_placed);
  }
  if (!fonts.isEmpty()) {
    // The suffix below is filled in before it is appended, so a percent sign in a font name is not
    // taken for its placeholder. Eight fonts give six names and " (+2 more)".
    QString line = QCoreApplication::translate("Importers", "Fonts used: %1")
                       .arg(fonts.mid(0, kFontsShown).join(QStringLiteral(", ")));
    if (fonts.size() > kFontsShown)
      line += QCoreApplication::translate("Importers", " (+%1 more)").arg(fonts.size() - kFontsShown);
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

QString PubImportReport::detail() const {
  QStringList lines{summary()};
  // The macro only marks the literal for Qt's string extraction; the lookup happens in
  // append_section(), where the title is a variable.
  append_section(lines, QT_TRANSLATE_NOOP("Importers", "Not carried across:"), limitations);
  append_section(lines, QT_TRANSLATE_NOOP("Importers", "Warnings:"), warnings);
  return lines.join(QLatin1Char('\n'));
}

// Zero counts and the whole font list are written here, unlike in summary().
Json to_json(const PubImportReport& report) {
  return Json{{"source_path", to_json(report.source_path)},
              {"pages", report.pages},
              {"pages_known", report.pages_known},
              {"text_blocks", report.text_blocks},
              {"characters", report.characters},
              {"images_recovered", report.images_recovered},
              {"images_failed", report.images_failed},
              {"shapes_seen", report.shapes_seen},
              {"positions_kept", report.positions_kept},
              {"frames_placed", report.frames_placed},
              {"shapes_placed", report.shapes_placed},
              {"fonts", to_json(report.fonts)},
              {"limitations", to_json(report.limitations)},
              {"warnings", to_json(report.warnings)}};
}

QString imported_note(const PubImportReport& report) {
  return report.positions_kept
             ? QCoreApplication::translate(
                   "Importers",
                   "Pages, positions and text styles were carried across; check fonts you do not have "
                   "installed.")
             : QCoreApplication::translate(
                   "Importers",
                   "Your text and pictures are now editable layers. Positions were not carried across, "
                   "so move things where you want them and save.");
}

}  // namespace maquetra
