#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The first sheet of an .xlsx workbook. The reading is done by the spreadsheet library in a
// library of its own (xlsx/, libmaquetra_xlsx.so) opened on first use: only bulk creation
// reads workbooks.
namespace maquetra {

// A cell as the workbook stores it: a formula's cached result stands for the formula, which
// is never evaluated.
struct WorkbookCell {
  enum class Kind { Text, Number, Boolean };
  int row = 0;     // 0 for the sheet's first row
  int column = 0;  // 0 for column A
  Kind kind = Kind::Text;
  QString text;           // Text
  double number = 0;      // Number; Boolean: 0 or 1
  int number_format_id = 0;  // Number: the format the cell is shown with, and its code when the
  QString number_format;     // workbook defines one ("0.00", "dd/mm/yyyy"; built-in ids have none)
};

struct WorkbookSheet {
  QString name;
  QDate date_origin = QDate(1899, 12, 30);  // the day 0 of date serials stands for
  std::vector<WorkbookCell> cells;
};

// What the workbook library offers: its entry point (XLSX_ENTRY, a `const void* ()`) returns
// one of these.
class WorkbookLibrary {
 public:
  virtual ~WorkbookLibrary() = default;
  // Throws ValueError naming the file when it is no workbook or is damaged, or when its
  // parts would unpack to more than the library accepts.
  virtual WorkbookSheet read_first_sheet(const QString& path) const = 0;
};

inline constexpr const char* XLSX_ENTRY = "maquetra_xlsx_library";
inline constexpr const char* XLSX_FILE = "libmaquetra_xlsx.so";

// A sheet's rows as text: each cell as the spreadsheet shows it (numbers in their format,
// dates as dates, TRUE and FALSE), rows in order, empty rows left out.
struct SheetRow {
  int line = 0;  // the spreadsheet's row number, 1 for the first
  QStringList cells;
};
struct Sheet {
  QString name;
  std::vector<SheetRow> rows;
};

// Reads the workbook's first sheet, opening the library on the first call. Throws
// ValueError for a damaged workbook and DependencyMissingError when the library cannot be
// opened.
Sheet read_first_sheet(const QString& path);
// The rows of a sheet as the library read it.
Sheet sheet_rows(const WorkbookSheet& sheet);

// A number as a cell format shows it: decimals, thousands separators, percent and literal
// text of number formats; dates and times of date formats (from `date_origin`); the
// general form (up to 15 significant digits) for "General" and anything not understood.
QString formatted_number(double value, const QString& format_code, const QDate& date_origin = QDate(1899, 12, 30));
// The format code of a built-in number format id (0 to 49), empty for an unknown one.
QString builtin_number_format(int id);

}  // namespace maquetra
