#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// Tables of text read row by row: a CSV file (any common separator, UTF-8 with or without
// byte order mark, UTF-16 with one, else Windows-1252) or the first sheet of an .xlsx
// workbook. The first row with any text names the columns. A CSV file is streamed, so memory
// does not grow with its length.
namespace maquetra {

// Far beyond any real table; a damaged file ends in a message instead of exhausting memory.
inline constexpr int MAX_TABLE_COLUMNS = 16384;
inline constexpr qsizetype MAX_TABLE_CELL_CHARACTERS = 4 * 1024 * 1024;

struct TableRow {
  int number = 0;  // 1 for the first row after the column names; rows without text are not counted
  int line = 0;    // where the row starts in its file: the CSV line, the spreadsheet's row
  QStringList cells;
};

class TableReader {
 public:
  virtual ~TableReader() = default;

  // The cells of the first row with any text, trimmed: the column names as written.
  const QStringList& header() const { return header_; }
  // How the file was read, for the user ("CSV, UTF-8, separated by semicolons").
  const QString& description() const { return description_; }
  // The next row with any text in it; false at the end of the table. Throws ValueError
  // naming the line for a cell or row beyond the limits above.
  bool next(TableRow& row);

 protected:
  // Reads the header; called by the constructors of the readers once they can read.
  void read_header();
  // The next record of the file with the line it starts on; false at the end.
  virtual bool read_record(QStringList& cells, int& line) = 0;
  QString description_;

 private:
  QStringList header_;
  int count_ = 0;
};

// Opens a table by its file name's extension: ".xlsx" a workbook, anything else CSV.
// Throws FileNotFoundError for a missing file, OSError for one that cannot be read (a
// folder, a FIFO, a device), ValueError for a table without column names or a workbook
// that cannot be read, DependencyMissingError when the workbook reader is not installed.
std::unique_ptr<TableReader> open_table(const QString& path);

// The rows with text in a table (after its column names).
int count_table_rows(const QString& path);

}  // namespace maquetra
