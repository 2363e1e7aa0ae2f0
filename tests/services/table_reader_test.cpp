/*
 * Checks the reading of tables from delimited text and Excel workbooks through one reader
 * interface, and the number formatting that workbook cells depend on. Opening a table detects its
 * format and yields the header and a description; rows are then pulled one at a time until none is
 * left. Most tests write a small file into a temporary directory and drain it with a helper, while
 * the workbook tests use stored files. Failures are expected as typed errors, either on opening
 * or, for a bad cell further down, on reading the row.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QStringList>

#include "document/errors.h"
#include "services/table_reader.h"
#include "services/xlsx_reading.h"
#include "test_support.h"

namespace maquetra {
namespace {

struct ReadTable {
  QStringList header;
  std::vector<TableRow> rows;
  QString description;
};

// Opens the table and drains it, so a test can compare the whole result at once. An error from
// opening or from a row passes straight through to the caller.
ReadTable read_table(const QString& path) {
  const std::unique_ptr<TableReader> table = open_table(path);
  ReadTable result{table->header(), {}, table->description()};
  // The same row object is refilled by each call of next, so it is copied into the result before
  // the next call overwrites it.
  TableRow row;
  while (table->next(row)) result.rows.push_back(row);
  return result;
}

// The bytes FF FE announce little-endian text, which matches the memory order of utf16() on a
// little-endian machine. The size counts 16-bit units, hence the doubling to get bytes.
QByteArray utf16le_with_mark(const QString& text) {
  QByteArray bytes("\xFF\xFE", 2);
  bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return bytes;
}

TEST(TableReader, ReadsEveryEncodingAndSeparatorOfTheCommonSpreadsheetExports) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QStringList first_row;
    const char* description;
  };
  // Every case has the same two columns and one data row; only bytes and separator vary. In the
  // semicolon case the comma of 4,50 must not win over the separator the header shows. In the
  // Windows-1252 case the lone bytes E9 and 80 are not valid UTF-8, which rules that encoding out.
  const std::vector<Case> cases = {
      {"UTF-8 with a byte order mark, commas, CRLF", "\xEF\xBB\xBFName,Price\r\nCaf\xC3\xA9,4.50\r\n",
       {"Café", "4.50"}, "CSV, UTF-8, separated by commas"},
      {"UTF-8 without a mark, semicolons (decimal commas stay in their cell)", "Name;Price\nCaf\xC3\xA9;4,50\n",
       {"Café", "4,50"}, "CSV, UTF-8, separated by semicolons"},
      {"Windows-1252, tabs", "Name\tPrice\nCaf\xE9 \x80\t5\n", {"Café €", "5"}, "CSV, Windows-1252, separated by tabs"},
      {"UTF-16 with a mark, tabs", utf16le_with_mark(QStringLiteral("Name\tPrice\r\nŁódź\t7\r\n")), {"Łódź", "7"},
       "CSV, UTF-16, separated by tabs"},
      {"vertical bars, no line break at the end", "Name|Price\nA|1", {"A", "1"}, "CSV, UTF-8, separated by vertical bars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::write_all(dir.file("t.csv"), c.bytes);
    const ReadTable table = read_table(dir.file("t.csv"));
    EXPECT_EQ(table.header, QStringList({"Name", "Price"}));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].cells, c.first_row);
    // Numbers count data rows from 1 and leave out the header.
    EXPECT_EQ(table.rows[0].number, 1);
    EXPECT_EQ(table.description, QString::fromUtf8(c.description));
  }
}

TEST(TableReader, QuotedCellsKeepSeparatorsQuotesAndLineBreaksAndRowsKeepTheirLines) {
  test::TempDir dir;
  // Counted in file lines: 1 is blank, 2 the header, 3 and 4 the Lisbon row with its quoted line
  // break, 5 blank, 6 only separators, 7 Porto and 8 Faro.
  test::write_all(dir.file("t.csv"),
                  "\n  Branch , Address,Note\n"
                  "\"Lisbon, Baixa\",\"Rua Augusta 1\r\n1100 Lisboa\",\"say \"\"hi\"\"\"\n"
                  "\n"
                  ",,\n"
                  "Porto,Rua 2\n"
                  "Faro,Rua 3,x,extra\n");
  const ReadTable table = read_table(dir.file("t.csv"));
  EXPECT_EQ(table.header, QStringList({"Branch", "Address", "Note"}));  // names trimmed
  ASSERT_EQ(table.rows.size(), 3u);                                   // rows without text left out
  // A CRLF inside quotes comes back as a single line feed, and a doubled quote as one quote.
  EXPECT_EQ(table.rows[0].cells, QStringList({"Lisbon, Baixa", "Rua Augusta 1\n1100 Lisboa", "say \"hi\""}));
  EXPECT_EQ(table.rows[0].line, 3);
  EXPECT_EQ(table.rows[1].cells, QStringList({"Porto", "Rua 2"}));  // a short row
  EXPECT_EQ(table.rows[1].line, 7);
  EXPECT_EQ(table.rows[1].number, 2);
  EXPECT_EQ(table.rows[2].cells.size(), 4);  // a long one, as it is
  // The count follows the same rule as reading, without the header or the rows that have no text.
  EXPECT_EQ(count_table_rows(dir.file("t.csv")), 3);
}

TEST(TableReader, BadFilesEndInMessagesAndALargeCellReads) {
  test::TempDir dir;
  // Lines of nothing but white space offer no header, so opening itself fails.
  test::write_all(dir.file("empty.csv"), "\n \n");
  EXPECT_THROW(open_table(dir.file("empty.csv")), ValueError);
  EXPECT_THROW(open_table(dir.file("missing.csv")), FileNotFoundError);
  ASSERT_EQ(mkfifo(dir.file("fifo.csv").toUtf8().constData(), 0600), 0);
  EXPECT_THROW(open_table(dir.file("fifo.csv")), OSError);  // never opened: a read would block

  // A quoted cell of 1 MiB is within what the reader accepts and must arrive uncut.
  const QByteArray megabyte(1024 * 1024, 'x');
  test::write_all(dir.file("big.csv"), "Note,Other\n\"" + megabyte + "\",y\n");
  const ReadTable big = read_table(dir.file("big.csv"));
  ASSERT_EQ(big.rows.size(), 1u);
  EXPECT_EQ(big.rows[0].cells[0].size(), megabyte.size());

  test::write_all(dir.file("unclosed.csv"), "Note\n\"" + QByteArray(5 * 1024 * 1024, 'x'));
  const std::unique_ptr<TableReader> unclosed = open_table(dir.file("unclosed.csv"));
  TableRow row;
  // Caught by hand instead of with EXPECT_THROW, because the message must also name the line where
  // the cell starts.
  try {
    unclosed->next(row);
    ADD_FAILURE() << "an endless cell was read";
  } catch (const ValueError& error) {
    EXPECT_NE(error.message().indexOf("line 2"), -1) << error.message().toStdString();
  }
}

TEST(TableReader, ReadsTheFirstSheetOfAWorkbookAsItsCellsShow) {
  const ReadTable table = read_table(QStringLiteral(MAQUETRA_WORKBOOKS_DIR "/table.xlsx"));
  EXPECT_EQ(table.header, QStringList({"Branch", "Price", "Open", "Opened on", "Total", "Photo"}));
  EXPECT_EQ(table.description, "Excel workbook, sheet \"Branches\"");
  ASSERT_EQ(table.rows.size(), 3u);
  // Shared and inline strings, a fixed-decimals number, a boolean, a built-in date format,
  // a formula by its cached number.
  EXPECT_EQ(table.rows[0].cells, QStringList({"Lisbon", "4.50", "TRUE", "2023-03-15", "9", "photos/lisbon.png"}));
  // For a workbook the line is the sheet's row; the header takes row 1.
  EXPECT_EQ(table.rows[0].line, 2);
  // A gap row in the sheet; a custom date format; a formula's cached text; rich text; a
  // cell beyond the named columns.
  EXPECT_EQ(table.rows[1].line, 4);
  // Eight cells against six named columns: the empty seventh is kept so that the 7 stays in its
  // own column.
  EXPECT_EQ(table.rows[1].cells,
            QStringList({"Porto & Gaia", "0.3", "FALSE", "01/01/2024 12:00", "No", "Rich text", "", "7"}));
  // A currency format; a formula without a cached value is empty, never evaluated.
  EXPECT_EQ(table.rows[2].cells, QStringList({"Faro", "$1,234.50"}));
}

TEST(TableReader, AWorkbookThatWouldBurstIsRefusedBeforeUnpacking) {
  try {
    open_table(QStringLiteral(MAQUETRA_WORKBOOKS_DIR "/burst.xlsx"));
    ADD_FAILURE() << "read";
  } catch (const ValueError& error) {
    EXPECT_NE(error.message().indexOf("more than 1 GB"), -1) << error.message().toStdString();
  }
  test::TempDir dir;
  // Plain comma-separated text under an .xlsx name is refused, not read as CSV.
  test::write_all(dir.file("fake.xlsx"), "Name,Price\nA,1\n");
  EXPECT_THROW(open_table(dir.file("fake.xlsx")), ValueError);
}

TEST(FormattedNumber, ShowsNumbersAndDatesAsTheirFormatsDo) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // Date serials count days, with the time as the fraction: 45000 is 15 March 2023, .75 of a day
  // is 18:00, and .5 plus 90 of 86400 seconds is 12:01:30. The percent format multiplies first, so
  // 0.256 becomes 25.6 and rounds to 26%. A format's second section replaces the minus sign,
  // giving (3) for -3.
  const std::vector<Case> cases = {
      {4.5, "0.00", "4.50"},
      {1234.5, "#,##0.00", "1,234.50"},
      {1234567, "#,##0", "1,234,567"},
      {0.256, "0%", "26%"},
      {-3, "#,##0;(#,##0)", "(3)"},
      {-3.5, "0.0", "-3.5"},
      {7, "000", "007"},
      {12.5, "[$€-407] #,##0.00", "€ 12.50"},
      {0.1 + 0.2, "General", "0.3"},
      {3, "General", "3"},
      {45000, "yyyy-mm-dd", "2023-03-15"},
      {45000, "d-mmm-yy", "15-Mar-23"},
      {45000, "dddd d mmmm yyyy", "Wednesday 15 March 2023"},
      {45000.75, "h:mm AM/PM", "6:00 PM"},
      {45000.5 + 90.0 / 86400, "hh:mm:ss", "12:01:30"},
      {1.5, "# ?/?", "1.5"},  // fractions show in the general form
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatted_number(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
        << c.value << " as " << c.format;
  }
  EXPECT_EQ(builtin_number_format(14), "yyyy-mm-dd");
  // A number without a known built-in format gives an empty text.
  EXPECT_EQ(builtin_number_format(99), "");
}

}  // namespace
}  // namespace maquetra
