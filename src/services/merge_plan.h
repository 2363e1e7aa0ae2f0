#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "document/project_model.h"
#include "services/table_reader.h"

// Bulk creation: one design, one variant per row of a table. A placeholder "{{Column}}"
// names a column of the table:
// - in a text layer's words (or a run of them, whose style the value takes);
// - as the name of an image layer: the picture file the cell names (a path relative to the
//   table's folder, or absolute);
// - as the name of a shape layer (its fill) or an icon layer (its tint), or as the whole
//   value of any colour field: a "#RRGGBB" (or "#RRGGBBAA") cell.
// A layer can also be linked to a column without renaming it (MergeLink). "{{row}}" is the
// row's number unless the table has a column of that name. Every column the design uses is
// required: a row whose cell is empty, names no picture or no colour keeps that placeholder
// (or the design's own picture or colour) and is reported.
namespace maquetra {

inline const QString ROW_PLACEHOLDER = QStringLiteral("row");

// How a placeholder and a column name meet: spaces at either end and runs of spaces do not
// count, nor does letter case ("{{ branch  name }}" names the column "Branch Name").
QString column_key(const QString& name);
// The names between "{{" and "}}" in a text, trimmed, once each, in order of appearance.
QStringList placeholders_in(const QString& text);
// The column a text names when it is a placeholder and nothing else ("{{Photo}}").
std::optional<QString> whole_placeholder(const QString& text);

// The column names of a table as a merge reads them.
class TableColumns {
 public:
  explicit TableColumns(const QStringList& header);
  const QStringList& names() const { return names_; }
  // The column a name stands for (column_key); -1 when the table has none. ValueError when
  // two columns carry it.
  int index_of(const QString& name) const;
  // Columns without a name, and names carried by more than one column, for the user.
  const QStringList& notes() const { return notes_; }

 private:
  QStringList names_;
  QHash<QString, QList<int>> by_key_;
  QStringList notes_;
};

enum class MergeFieldKind { Text, Picture, Colour };

// One place of the design that takes a column.
struct MergeField {
  MergeFieldKind kind = MergeFieldKind::Text;
  QString column;      // as the design writes it
  int page = 0;        // 0 for the first page
  QString layer_id;    // empty: the page's background
  QString layer_name;  // the layer's name as the layers list shows it
  bool matched = false;  // the table has the column
};

// A layer taking a column without being renamed: an image its picture, a shape its fill, an
// icon its tint, a text its colour.
struct MergeLink {
  QString layer_id;
  QString column;
};

struct MergeOptions {
  // The output names: placeholders over the row's cells, made safe as generated file names.
  // Empty: "{design name}-{{row}}".
  QString name_pattern;
  std::vector<MergeLink> links;
  // The pages the outputs show (0 for the first); none: every page.
  std::optional<std::vector<int>> pages;
};

// One row merged into the design.
struct MergedRow {
  ProjectModel project;             // the design with the row's values
  QHash<QString, QString> pictures;  // asset id → picture file of the table for it
  QStringList problems;              // empty: the row is complete
};

// The merge of one design with one table, worked out once from the design and the table's
// column names; rows are then merged one at a time.
class MergePlan {
 public:
  MergePlan(const ProjectModel& design, const QStringList& header, const QString& table_dir,
            MergeOptions options = {});

  const TableColumns& columns() const { return columns_; }
  // Every place of the design a column fills, page by page, back to front.
  const std::vector<MergeField>& fields() const { return fields_; }
  // What keeps the merge from running, fit to show: placeholders naming no column (in the
  // design or the name pattern), a column name two columns carry, a design without any
  // placeholder. Empty: it runs.
  const QStringList& blockers() const { return blockers_; }
  // Throws ValueError with the blockers, when there are any.
  void check() const;

  MergedRow merge(const TableRow& row) const;
  // The row's output name, before OutputNames makes it unique.
  QString output_name(const TableRow& row) const;

 private:
  // The row's value for a placeholder; none when the table has no such column.
  std::optional<QString> value_of(const TableRow& row, const QString& placeholder) const;

  ProjectModel design_;
  QString table_dir_;
  MergeOptions options_;
  TableColumns columns_;
  std::vector<MergeField> fields_;
  QStringList blockers_;
  QHash<QString, QString> links_;  // layer id → column
};

// Makes every row's output name unique, alike in every process that reads the same table:
// a name an earlier row took (letter case aside, as some file systems see it) gets
// "-{row}" appended. Keeps a digest of each name, not the names.
class OutputNames {
 public:
  QString claim(const QString& name, int row_number);

 private:
  QSet<quint64> taken_;
};

}  // namespace maquetra
