/*
 * Merges one design with the rows of a table by finding {{column}} placeholders in texts, layer
 * names and colour fields and writing cells in their place. The MergePlan constructor walks the
 * chosen pages to list the fields and collect blockers; merge walks them again on a fresh copy for
 * each row, so both walks must recognise the same places. Trouble with the column names lands in
 * blockers_, which check throws, while trouble with a row's cells goes into that row's problems
 * and leaves the design's value standing. output_name fills the name pattern, and
 * OutputNames::claim then makes the result unique.
 */
#include "services/merge_plan.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <functional>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/ids.h"
#include "document/limits.h"
#include "document/picture_reading.h"
#include "document/rich_text.h"

namespace maquetra {

namespace {

// A name may hold no brace, so "{{{A}}}" matches only its inner "{{A}}" and keeps one brace on
// either side. An empty name still matches; the callers drop it.
const QRegularExpression& placeholder_pattern() {
  static const QRegularExpression pattern(QStringLiteral("\\{\\{([^{}]*)\\}\\}"));
  return pattern;
}

// A placeholder found in a text, with what replaces it.
struct Replacement {
  // Offsets count QChars of the searched text, with end one past the closing brace.
  qsizetype start = 0;
  qsizetype end = 0;
  QString text;
};

using Lookup = std::function<std::optional<QString>(const QString& placeholder)>;

// The placeholders of `text` that `lookup` has a value for.
std::vector<Replacement> replacements_in(const QString& text, const Lookup& lookup) {
  // Filled in text order and without overlaps, which replaced and replaced_runs both rely on. A
  // placeholder without a value is left out, so it stays in the text, braces included.
  std::vector<Replacement> found;
  QRegularExpressionMatchIterator matches = placeholder_pattern().globalMatch(text);
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    const QString name = match.captured(1).trimmed();
    if (name.isEmpty()) continue;
    if (std::optional<QString> value = lookup(name)) {
      found.push_back({match.capturedStart(), match.capturedEnd(), std::move(*value)});
    }
  }
  return found;
}

// Copies the stretch before each placeholder, then its value: in "Hi {{A}}!" the placeholder spans
// 3 to 8, giving "Hi ", the value and "!". Values are not searched again, so a cell that itself
// holds "{{B}}" comes out literally.
QString replaced(const QString& text, const std::vector<Replacement>& replacements) {
  QString result;
  qsizetype at = 0;
  for (const Replacement& replacement : replacements) {
    result += QStringView(text).mid(at, replacement.start - at);
    result += replacement.text;
    at = replacement.end;
  }
  result += QStringView(text).mid(at);
  return result;
}

// The runs with their placeholders replaced. A placeholder may cross runs; its value takes
// the style of the run it starts in.
std::vector<TextRunModel> replaced_runs(const std::vector<TextRunModel>& runs,
                                        const std::vector<Replacement>& replacements) {
  // One emptied copy per run keeps the styles, and result[r] stays parallel to runs[r] until the
  // empty ones are erased at the end.
  std::vector<TextRunModel> result;
  for (const TextRunModel& run : runs) {
    TextRunModel copy = run;
    copy.text.clear();
    result.push_back(std::move(copy));
  }
  size_t next = 0;
  // Position across all runs together. The offsets were found in the words from
  // plain_text_from_runs, so they fit only while those words are the run texts joined with nothing
  // between them.
  qsizetype at = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (const QChar c : runs[r].text) {
      // The value goes in at the first character of the placeholder, and the characters up to its
      // end are skipped. Runs "{{Na" and "me}}!" with the value "Ada" become "Ada" and "!".
      if (next < replacements.size() && at == replacements[next].start) result[r].text += replacements[next].text;
      const bool inside = next < replacements.size() && at >= replacements[next].start && at < replacements[next].end;
      if (!inside) result[r].text += c;
      ++at;
      // Moving on right after the last brace lets a placeholder that starts at the very next
      // character be seen.
      if (next < replacements.size() && at == replacements[next].end) ++next;
    }
  }
  // A run that held only the tail of a placeholder has no text left and is dropped.
  std::erase_if(result, [](const TextRunModel& run) { return run.text.isEmpty(); });
  return result;
}

// The colour fields of a layer's object, each its text.
std::vector<QString*> colour_fields(LayerModel& layer) {
  // The pointers lead into the layer itself, so they hold only until its runs or gradient stops
  // are replaced or resized.
  std::vector<QString*> fields;
  BaseObjectModel& base = layer.base();
  if (base.shadow) fields.push_back(&base.shadow->color);
  if (auto* text = layer.as<TextObjectModel>()) {
    fields.push_back(&text->color);
    for (TextRunModel& run : text->runs) {
      // A run without a colour of its own is passed over and stays unset.
      if (run.color) fields.push_back(&*run.color);
    }
  } else if (auto* shape = layer.as<ShapeObjectModel>()) {
    fields.push_back(&shape->fill);
    fields.push_back(&shape->stroke);
    if (shape->gradient) {
      for (GradientStopModel& stop : shape->gradient->stops) fields.push_back(&stop.color);
    }
  } else if (auto* icon = layer.as<IconObjectModel>()) {
    if (icon->color) fields.push_back(&*icon->color);
  }
  return fields;
}

std::vector<QString*> background_colour_fields(CanvasModel& canvas) {
  std::vector<QString*> fields{&canvas.background.value};
  if (canvas.background.gradient) {
    for (GradientStopModel& stop : canvas.background.gradient->stops) fields.push_back(&stop.color);
  }
  return fields;
}

// What a layer takes when its name is a placeholder, or when it is linked to a column.
enum class MainField { None, Picture, Fill, Tint, TextColour };

MainField main_field(const LayerModel& layer, bool linked) {
  if (layer.as<ImageObjectModel>() != nullptr) return MainField::Picture;
  if (layer.as<ShapeObjectModel>() != nullptr) return MainField::Fill;
  if (layer.as<IconObjectModel>() != nullptr) return MainField::Tint;
  // A text's name says nothing: its placeholders are in its words.
  return linked ? MainField::TextColour : MainField::None;
}

// A "#RRGGBB" or "#RRGGBBAA" cell (the "#" may be left out) as the document writes colours.
std::optional<QString> colour_cell(const QString& value) {
  // The closing anchor makes eight digits match as a whole instead of stopping at six. "ff8800"
  // becomes "#FF8800"; the short form "#FFF" is refused.
  static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
  const QRegularExpressionMatch match = hex.match(value.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return QLatin1Char('#') + match.captured(1).toUpper();
}

// Page numbers given in the options are passed on unchecked; both walks skip those outside the
// design.
std::vector<int> pages_of(const ProjectModel& design, const MergeOptions& options) {
  if (options.pages) return *options.pages;
  std::vector<int> pages;
  for (int i = 0; i < design.page_count(); ++i) pages.push_back(i);
  return pages;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

// Header names and placeholders must both go through this to meet. ROW_PLACEHOLDER is compared
// with the result, so it has to stay in folded form.
QString column_key(const QString& name) { return name.simplified().toCaseFolded(); }

// Repeats are recognised by exact spelling, not by column_key: "{{City}}" and "{{city}}" give two
// names, though both lead to the same column.
QStringList placeholders_in(const QString& text) {
  QStringList names;
  QRegularExpressionMatchIterator matches = placeholder_pattern().globalMatch(text);
  while (matches.hasNext()) {
    const QString name = matches.next().captured(1).trimmed();
    if (!name.isEmpty() && !names.contains(name)) names << name;
  }
  return names;
}

std::optional<QString> whole_placeholder(const QString& text) {
  const QRegularExpressionMatch match = placeholder_pattern().match(text.trimmed());
  // The first match has to span the whole trimmed text: in "{{A}} {{B}}" it covers 5 of 11
  // characters, so the text names no single column.
  if (!match.hasMatch() || match.capturedLength() != text.trimmed().size()) return std::nullopt;
  const QString name = match.captured(1).trimmed();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

TableColumns::TableColumns(const QStringList& header) {
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QString name = header[i].trimmed();
    // Nameless columns are kept here too, so that an index into names_ is also the index of the
    // cell in a row.
    names_ << name;
    if (name.isEmpty()) {
      notes_ << QCoreApplication::translate("MergePlan", "Column %1 has no name: its cells are not used")
                    .arg(i + 1);
      continue;
    }
    by_key_[column_key(name)] << static_cast<int>(i);
  }
  // A second pass, because the lists in by_key_ must be complete. The header "City", "Zip", "city"
  // gives the list 0, 2, and the test for its front reports the group once, as columns 1, 3.
  for (qsizetype i = 0; i < names_.size(); ++i) {
    const QList<int>& same = by_key_.value(column_key(names_[i]));
    if (same.size() > 1 && same.front() == i) {
      QStringList numbers;
      for (const int column : same) numbers << QString::number(column + 1);
      // The arg call with two texts fills both markers in one step, so a column name that contains
      // "%3" is not taken for a marker.
      notes_ << QStringLiteral("%1 columns are named %2 (columns %3)")
                    .arg(same.size())
                    .arg(quoted(names_[i]), numbers.join(QStringLiteral(", ")));
    }
  }
}

// A shared name throws only when it is asked for, so duplicate columns that neither the design nor
// the name pattern uses do not block the merge.
int TableColumns::index_of(const QString& name) const {
  const QList<int> columns = by_key_.value(column_key(name));
  if (columns.size() > 1) {
    throw ValueError(QCoreApplication::translate(
                         "Services", "The table has %1 columns named %2: rename all but one of them")
                         .arg(columns.size())
                         .arg(quoted(name)));
  }
  return columns.isEmpty() ? -1 : columns.front();
}

MergePlan::MergePlan(const ProjectModel& design, const QStringList& header, const QString& table_dir,
                     MergeOptions options)
    : design_(design), table_dir_(table_dir), options_(std::move(options)), columns_(header) {
  if (options_.name_pattern.trimmed().isEmpty()) {
    options_.name_pattern = name_part(file_name_part(design_.name)) + QStringLiteral("-{{row}}");
  }
  // When two links name the same layer, the later one wins.
  for (const MergeLink& link : options_.links) links_[link.layer_id] = link.column;

  QStringList unmatched;
  // Records the field even when no column matches. The table is asked before ROW_PLACEHOLDER, so a
  // real column named "row" takes precedence. A name shared by several columns throws and becomes
  // a blocker at once, which keeps it out of the unmatched list.
  const auto add_field = [&](MergeFieldKind kind, const QString& column, int page, const LayerModel* layer) {
    MergeField field{kind, column, page, layer ? layer->id : QString(), layer ? layer->name : QString(), false};
    try {
      field.matched = columns_.index_of(column) >= 0 || column_key(column) == ROW_PLACEHOLDER;
      if (!field.matched && !unmatched.contains(column)) unmatched << column;
    } catch (const ValueError& error) {
      if (!blockers_.contains(error.message())) blockers_ << error.message();
    }
    fields_.push_back(std::move(field));
  };
  // The colour collectors hand out writable pointers, so the walk uses a copy and design_ stays
  // out of their reach.
  ProjectModel scratch = design_;
  for (const int page : pages_of(design_, options_)) {
    if (page < 0 || page >= scratch.page_count()) continue;
    PageModel& model = scratch.pages[static_cast<size_t>(page)];
    for (QString* colour : background_colour_fields(model.canvas)) {
      if (const auto column = whole_placeholder(*colour)) add_field(MergeFieldKind::Colour, *column, page, nullptr);
    }
    for (LayerModel& layer : model.layers) {
      if (const auto* text = layer.as<TextObjectModel>()) {
        // When there are runs, they are the words and the plain text field is ignored. Joining
        // them also finds a placeholder whose braces and name lie in differently styled runs.
        const QString words = text->runs.empty() ? text->text : plain_text_from_runs(text->runs);
        for (const QString& column : placeholders_in(words)) add_field(MergeFieldKind::Text, column, page, &layer);
      }
      for (QString* colour : colour_fields(layer)) {
        if (const auto column = whole_placeholder(*colour)) add_field(MergeFieldKind::Colour, *column, page, &layer);
      }
      const bool linked = links_.contains(layer.id);
      // A link beats the names; after it the layer's name is tried, then its object's. merge
      // repeats this order, and the two must change together or fields_ would no longer tell what
      // merge fills.
      const std::optional<QString> named = linked ? std::optional<QString>(links_.value(layer.id))
                                           : whole_placeholder(layer.name) ? whole_placeholder(layer.name)
                                                                           : whole_placeholder(layer.base().name);
      const MainField main = main_field(layer, linked);
      if (named && main != MainField::None) {
        add_field(main == MainField::Picture ? MergeFieldKind::Picture : MergeFieldKind::Colour, *named, page, &layer);
      }
    }
  }
  // Placeholders in the name pattern do not count here. Page options that all fall outside the
  // design end up in this blocker as well.
  if (fields_.empty()) {
    blockers_ << QStringLiteral(
        "The design has no placeholders: write {{column name}} in a text, or name an image layer "
        "{{column name}}");
  }
  // Kept apart from the design's unmatched names so that the message can say where the name is
  // written.
  QStringList pattern_unmatched;
  for (const QString& column : placeholders_in(options_.name_pattern)) {
    try {
      if (columns_.index_of(column) < 0 && column_key(column) != ROW_PLACEHOLDER) pattern_unmatched << column;
    } catch (const ValueError& error) {
      if (!blockers_.contains(error.message())) blockers_ << error.message();
    }
  }
  const QString listed = QCoreApplication::translate("MergePlan", "the table's columns: %1")
                             .arg(columns_.names().join(QStringLiteral(", ")));
  const auto braces = [](QStringList names) {
    for (QString& name : names) name = QStringLiteral("{{%1}}").arg(name);
    return names.join(QStringLiteral(", "));
  };
  if (!unmatched.isEmpty()) {
    blockers_ << QCoreApplication::translate("MergePlan",
                                             "No column of the table is named as the design's %1 (%2)")
                     .arg(braces(unmatched), listed);
  }
  if (!pattern_unmatched.isEmpty()) {
    blockers_ << QCoreApplication::translate("MergePlan",
                                             "No column of the table is named as the name pattern's %1 (%2)")
                     .arg(braces(pattern_unmatched), listed);
  }
}

// merge and output_name do not call this. Run with blockers standing, they leave placeholders
// without a usable column as they are.
void MergePlan::check() const {
  if (!blockers_.isEmpty()) throw ValueError(blockers_.join(QStringLiteral("; ")));
}

std::optional<QString> MergePlan::value_of(const TableRow& row, const QString& placeholder) const {
  int column = -1;
  try {
    column = columns_.index_of(placeholder);
  } catch (const ValueError&) {
    // The constructor has already turned a shared name used by the design or the pattern into a
    // blocker, so here it simply has no value.
    return std::nullopt;
  }
  if (column < 0) {
    if (column_key(placeholder) == ROW_PLACEHOLDER) return QString::number(row.number);
    return std::nullopt;
  }
  // A row shorter than the header yields an empty string here, not "none", so required reports the
  // cell as empty.
  return row.cells.value(column);
}

MergedRow MergePlan::merge(const TableRow& row) const {
  // Each row starts from its own copy of the design, so nothing carries over from one row to the
  // next.
  MergedRow merged{design_, {}, {}};
  const auto problem = [&merged](const QString& text) {
    // A column used in several places would otherwise report the same empty cell once for each.
    if (!merged.problems.contains(text)) merged.problems << text;
  };
  // Blank cells past the last column are let pass. With three columns, a fourth cell holding "x"
  // is reported, but the rest of the row is still merged.
  if (row.cells.size() > columns_.names().size()) {
    const bool extra_text = std::any_of(row.cells.begin() + columns_.names().size(), row.cells.end(),
                                        [](const QString& cell) { return !cell.trimmed().isEmpty(); });
    if (extra_text) {
      problem(QCoreApplication::translate("MergePlan", "The row has %1 cells; the table has %2 columns")
                  .arg(row.cells.size())
                  .arg(columns_.names().size()));
    }
  }
  // A column's value when the cell has one; an empty cell is reported and gives none.
  const auto required = [&](const QString& column) -> std::optional<QString> {
    std::optional<QString> value = value_of(row, column);
    if (!value) return std::nullopt;  // a placeholder naming no column stays as it is
    if (value->trimmed().isEmpty()) {
      problem(QCoreApplication::translate("MergePlan", "Empty cell in column %1").arg(quoted(column)));
      return std::nullopt;
    }
    // Handed on with its outer spaces: a text shows the cell as written, while colour_cell and the
    // picture lookup trim it themselves.
    return value;
  };
  const auto colour = [&](const QString& column) -> std::optional<QString> {
    const std::optional<QString> value = required(column);
    if (!value) return std::nullopt;
    std::optional<QString> parsed = colour_cell(*value);
    if (!parsed)
      problem(QCoreApplication::translate("MergePlan", "Not a colour: %1 (column %2; write #RRGGBB)")
                  .arg(quoted(*value), quoted(column)));
    return parsed;
  };
  const auto fill_colours = [&](const std::vector<QString*>& fields) {
    for (QString* field : fields) {
      if (const auto column = whole_placeholder(*field)) {
        // Written only for a valid colour; after a reported problem the field keeps its
        // placeholder.
        if (const auto value = colour(*column)) *field = *value;
      }
    }
  };
  const auto picture = [&](ImageObjectModel& image, const QString& column) {
    const std::optional<QString> value = required(column);
    if (!value) return;
    // An absolute path in the cell comes back unchanged; a relative one is resolved against the
    // table's folder, not the working directory.
    const QString path = QDir(table_dir_).absoluteFilePath(value->trimmed());
    const QFileInfo info(path);
    if (!info.exists()) {
      problem(QCoreApplication::translate("MergePlan", "Picture not found: %1 (column %2)")
                  .arg(value->trimmed(), quoted(column)));
      return;
    }
    if (!info.isFile()) {
      problem(QCoreApplication::translate("MergePlan", "Not a picture file: %1 (column %2)")
                  .arg(value->trimmed(), quoted(column)));
      return;
    }
    QImageReader reader(path);
    // The content decides, not the suffix, so a PNG file named ".jpg" is accepted. The asset id
    // built below still takes its suffix from the file name.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
      problem(QCoreApplication::translate("MergePlan", "Not a picture: %1 (column %2): %3")
                  .arg(value->trimmed(), quoted(column), picture_read_failure(reader)));
      return;
    }
    const QString suffix = info.suffix().toLower();
    const QString asset_id = new_hex_name(suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    // Reached only after every check, so the image never points to an asset id without an entry in
    // pictures. Just the path is recorded; no file is copied here.
    image.asset_id = asset_id;
    merged.pictures.insert(asset_id, info.absoluteFilePath());
  };
  const Lookup text_value = [&](const QString& placeholder) { return required(placeholder); };

  for (const int page : pages_of(design_, options_)) {
    if (page < 0 || page >= merged.project.page_count()) continue;
    PageModel& model = merged.project.pages[static_cast<size_t>(page)];
    fill_colours(background_colour_fields(model.canvas));
    for (LayerModel& layer : model.layers) {
      if (auto* text = layer.as<TextObjectModel>()) {
        const QString words = text->runs.empty() ? text->text : plain_text_from_runs(text->runs);
        const std::vector<Replacement> replacements = replacements_in(words, text_value);
        const QString result = replaced(words, replacements);
        // The limit applies to the finished text. When it is exceeded, words and runs both stay as
        // the design has them, placeholders included.
        if (result.size() > MAX_TEXT_CHARACTERS) {
          problem(QCoreApplication::translate("MergePlan",
                                              "The text of layer %1 would be longer than %2 characters")
                      .arg(quoted(layer.name))
                      .arg(MAX_TEXT_CHARACTERS));
        } else if (!replacements.empty()) {
          if (!text->runs.empty()) text->runs = replaced_runs(text->runs, replacements);
          text->text = result;
        }
      }
      // Has to come after the text step: replacing the runs would leave pointers collected earlier
      // dangling. Placeholder colours of the runs survive that step in the copied styles and are
      // filled here.
      fill_colours(colour_fields(layer));
      const bool linked = links_.contains(layer.id);
      const std::optional<QString> named = linked ? std::optional<QString>(links_.value(layer.id))
                                           : whole_placeholder(layer.name) ? whole_placeholder(layer.name)
                                                                           : whole_placeholder(layer.base().name);
      if (!named) continue;
      // Comes after the colour fields, so a valid cell from a link or a name overrides them: a
      // shape with the fill "{{A}}" that is linked to B ends up in B's colour.
      switch (main_field(layer, linked)) {
        case MainField::None: break;
        case MainField::Picture: picture(*layer.as<ImageObjectModel>(), *named); break;
        case MainField::Fill:
          if (const auto value = colour(*named)) layer.as<ShapeObjectModel>()->fill = *value;
          break;
        case MainField::Tint:
          if (const auto value = colour(*named)) layer.as<IconObjectModel>()->color = *value;
          break;
        case MainField::TextColour:
          if (const auto value = colour(*named)) layer.as<TextObjectModel>()->color = *value;
          break;
      }
    }
  }
  return merged;
}

// Uses value_of directly, not the stricter lookup in merge: an empty cell vanishes from the name
// without a problem being reported, so "menu-{{City}}" fills to "menu-". A placeholder without a
// column stays in the text given to name_part.
QString MergePlan::output_name(const TableRow& row) const {
  const Lookup value = [&](const QString& placeholder) { return value_of(row, placeholder); };
  const QString text = replaced(options_.name_pattern, replacements_in(options_.name_pattern, value));
  return name_part(file_name_part(text).trimmed(), QStringLiteral("row-%1").arg(row.number));
}

// The result depends on the names claimed before, so every process must claim the rows in the same
// order. If "menu" is taken, row 5 gets "menu-5", then "menu-5-2", then "menu-5-3". Only the
// digest is case-folded; the returned name keeps its letter case.
QString OutputNames::claim(const QString& name, int row_number) {
  QString unique = name;
  for (int attempt = 1;; ++attempt) {
    // A fixed digest gives the same keys in every process, unlike Qt's own hash, which may be
    // seeded per process. If two names ever shared a key, the later one would merely get a suffix
    // it did not need.
    const QByteArray digest =
        QCryptographicHash::hash(unique.toCaseFolded().toUtf8(), QCryptographicHash::Sha256);
    quint64 key = 0;
    // Packs the first eight digest bytes, highest first. The cast matters where char is signed: a
    // byte of 0x80 or more would be widened with ones and overwrite the bits already gathered.
    for (int i = 0; i < 8; ++i) key = key << 8 | static_cast<unsigned char>(digest[i]);
    if (!taken_.contains(key)) {
      taken_.insert(key);
      return unique;
    }
    unique = attempt == 1 ? QStringLiteral("%1-%2").arg(name).arg(row_number)
                          : QStringLiteral("%1-%2-%3").arg(name).arg(row_number).arg(attempt);
  }
}

}  // namespace maquetra
