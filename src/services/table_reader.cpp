/*
 * Reads tables row by row, either from separated text or from the first sheet of a workbook,
 * behind one TableReader interface. open_table picks the reader by file suffix, and that reader's
 * constructor works out the format and consumes the header, so a bad file or an empty table throws
 * there. Each reader supplies only read_record, which hands over raw records, while read_header
 * and next skip the blank ones and number the rest. The text reader holds a sliding buffer of
 * decoded characters and so can stream a large file, whereas the workbook reader keeps the whole
 * sheet in memory.
 */
#include "services/table_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <optional>
#include <vector>

#include "document/errors.h"
#include "services/xlsx_reading.h"

namespace maquetra {

namespace {

// Also the number of decoded characters the text reader gathers before it guesses the separator.
constexpr qint64 CHUNK_BYTES = 64 * 1024;
constexpr int SNIFFED_RECORDS = 50;
// Bounds a record whose cells each stay within the cell limit but add up.
constexpr qsizetype MAX_ROW_CHARACTERS = 4 * MAX_TABLE_CELL_CHARACTERS;

// Characters 0x80 to 0x9F of Windows-1252; the rest of it is Latin-1. The five bytes it
// leaves undefined read as their Latin-1 control characters, as the toolkit's codecs do.
constexpr std::array<char16_t, 32> WINDOWS_1252_HIGH = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

enum class Encoding { Utf8, Utf16Le, Utf16Be, Windows1252 };

struct DetectedEncoding {
  Encoding encoding = Encoding::Utf8;
  // Offset at which the text starts, 0 when there is no mark.
  qint64 bom_bytes = 0;
};

QString encoding_name(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf16Le:
    case Encoding::Utf16Be: return QStringLiteral("UTF-16");
    case Encoding::Windows1252: return QStringLiteral("Windows-1252");
  }
  return {};
}

QString separator_name(QChar separator) {
  switch (separator.unicode()) {
    case ';': return QStringLiteral("semicolons");
    case '\t': return QStringLiteral("tabs");
    case '|': return QStringLiteral("vertical bars");
    default: return QStringLiteral("commas");
  }
}

// A byte order mark decides; otherwise the file is UTF-8 when all of it decodes as UTF-8
// (read through once, in chunks), else Windows-1252, what spreadsheet programs write as
// "CSV" on Western European systems.
DetectedEncoding detect_encoding(QFile& file) {
  const QByteArray start = file.peek(3);
  if (start.startsWith("\xEF\xBB\xBF")) return {Encoding::Utf8, 3};
  if (start.startsWith("\xFF\xFE")) return {Encoding::Utf16Le, 2};
  if (start.startsWith("\xFE\xFF")) return {Encoding::Utf16Be, 2};
  QStringDecoder utf8(QStringConverter::Utf8);
  while (!file.atEnd()) {
    const QByteArray chunk = file.read(CHUNK_BYTES);
    // A failed read returns nothing without reaching the end, and would otherwise loop forever.
    if (chunk.isEmpty()) break;
    const QString decoded = utf8.decode(chunk);  // the decoder works when its result is taken
    if (utf8.hasError()) break;
  }
  const bool valid = !utf8.hasError();
  file.seek(0);
  return {valid ? Encoding::Utf8 : Encoding::Windows1252, 0};
}

// Decodes a file's bytes chunk by chunk in its encoding.
class TextDecoder {
 public:
  explicit TextDecoder(Encoding encoding) {
    if (encoding == Encoding::Utf16Le) decoder_.emplace(QStringConverter::Utf16LE);
    if (encoding == Encoding::Utf16Be) decoder_.emplace(QStringConverter::Utf16BE);
    if (encoding == Encoding::Utf8) decoder_.emplace(QStringConverter::Utf8);
  }
  QString decode(const QByteArray& bytes) {
    if (decoder_) return decoder_->decode(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      // Byte 0x93 takes entry 0x13 of the table; 0xE9 lies outside its range and becomes U+00E9
      // directly.
      text[i] = byte >= 0x80 && byte < 0xA0 ? QChar(WINDOWS_1252_HIGH[byte - 0x80]) : QChar(byte);
    }
    return text;
  }

 private:
  // Empty for Windows-1252, which decode maps by hand. It must live as long as the file is read,
  // because it carries a character split between two chunks over to the next call.
  std::optional<QStringDecoder> decoder_;
};

// The number of fields of each of the first records of `sample` split at `separator`,
// quotes respected. The last record is left out when the sample may have cut it short.
std::vector<int> field_counts(const QString& sample, QChar separator, bool complete) {
  std::vector<int> counts;
  int fields = 1;
  bool quoted = false;
  bool at_field_start = true;
  for (qsizetype i = 0; i < sample.size() && counts.size() < SNIFFED_RECORDS; ++i) {
    const QChar c = sample[i];
    if (quoted) {
      if (c == QLatin1Char('"')) quoted = false;  // a doubled quote reopens at once
      continue;
    }
    if (c == QLatin1Char('"') && at_field_start) {
      quoted = true;
    } else if (c == separator) {
      ++fields;
      at_field_start = true;
      continue;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      if (c == QLatin1Char('\r') && i + 1 < sample.size() && sample[i + 1] == QLatin1Char('\n')) ++i;
      counts.push_back(fields);
      fields = 1;
      at_field_start = true;
      continue;
    }
    at_field_start = false;
  }
  // With "a;b\\n1;2" split at semicolons this gives {2, 2} when complete and {2} when not, as the
  // 2 might have been cut. A complete sample that ends in a line break adds a final count of 1,
  // which cannot match a first record of two or more fields and so leaves the score alone.
  if (complete && counts.size() < SNIFFED_RECORDS) counts.push_back(fields);
  return counts;
}

// The separator that splits the first records into the same number of fields, more than
// one, most often; commas when none does.
QChar sniff_separator(const QString& sample, bool complete) {
  QChar best = QLatin1Char(',');
  int best_score = 0;
  for (const QChar candidate : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')}) {
    const std::vector<int> counts = field_counts(sample, candidate, complete);
    // The first record sets the expected count. For "name;price" followed by "Pen;1,50", commas
    // give {1, 2} and are dropped here, while semicolons give {2, 2} and score 2.
    if (counts.empty() || counts.front() < 2) continue;
    int score = 0;
    for (const int count : counts) score += count == counts.front() ? 1 : 0;
    // Strictly greater, so a tie goes to the candidate listed first.
    if (score > best_score) {
      best = candidate;
      best_score = score;
    }
  }
  return best;
}

class CsvTableReader final : public TableReader {
 public:
  explicit CsvTableReader(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly)) {
      throw OSError(
          QCoreApplication::translate("Services", "Could not read %1: %2").arg(path, file_.errorString()));
    }
    const DetectedEncoding detected = detect_encoding(file_);
    decoder_.emplace(detected.encoding);
    file_.seek(detected.bom_bytes);
    fill();
    // One chunk of bytes can decode to fewer characters, about half as many in UTF-16, so reading
    // goes on until the sample is full or the file ends. Nothing is consumed yet, so the sample
    // stays in the buffer for read_record.
    while (buffer_.size() < CHUNK_BYTES && fill()) {
    }
    separator_ = sniff_separator(buffer_, file_.atEnd());
    description_ = QStringLiteral("CSV, %1, separated by %2").arg(encoding_name(detected.encoding), separator_name(separator_));
    // Has to come last: it calls read_record, which needs the decoder, the separator and the
    // buffered text. The virtual call reaches this class because its own constructor body is
    // already running.
    read_header();
  }

 protected:
  bool read_record(QStringList& cells, int& line) override {
    cells.clear();
    if (!have(0)) return false;
    // Errors and the caller get the line the record starts on, even when quoted line breaks carry
    // it further.
    line = line_;
    QString field;
    bool quoted = false;
    bool at_field_start = true;
    qsizetype characters = 0;
    while (have(0)) {
      // Copied out, since a later have() may refill the buffer and shift its contents.
      const QChar c = buffer_[position_++];
      if (++characters > MAX_ROW_CHARACTERS) too_long(line, "row", MAX_ROW_CHARACTERS);
      if (quoted) {
        if (c == QLatin1Char('"')) {
          // Inside quotes a doubled quote stands for one: "say ""hi""" reads as say "hi". The
          // lookahead may have to load the next chunk to see the second quote.
          if (have(0) && buffer_[position_] == QLatin1Char('"')) {
            field += c;
            ++position_;
          } else {
            quoted = false;
          }
          continue;
        }
        // Drops the CR of a CRLF pair; the LF that follows adds the line break and counts the line
        // once.
        if (c == QLatin1Char('\r') && have(0) && buffer_[position_] == QLatin1Char('\n')) continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
          ++line_;
          field += QLatin1Char('\n');
        } else {
          field += c;
        }
        if (field.size() > MAX_TABLE_CELL_CHARACTERS) too_long(line, "cell", MAX_TABLE_CELL_CHARACTERS);
        continue;
      }
      if (c == separator_) {
        add_field(cells, field, line);
        at_field_start = true;
        continue;
      }
      if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
        if (c == QLatin1Char('\r') && have(0) && buffer_[position_] == QLatin1Char('\n')) ++position_;
        ++line_;
        add_field(cells, field, line);
        return true;
      }
      // A quote opens a quoted field only as its first character, so 5" pipe keeps its quote as
      // text.
      if (c == QLatin1Char('"') && at_field_start) {
        quoted = true;
      } else {
        field += c;
        if (field.size() > MAX_TABLE_CELL_CHARACTERS) too_long(line, "cell", MAX_TABLE_CELL_CHARACTERS);
      }
      at_field_start = false;
    }
    // The last record may lack a line break. A file that does end in one yields no extra record,
    // because the check at the top finds nothing left.
    add_field(cells, field, line);
    return true;
  }

 private:
  // Whether the buffer holds the character `ahead` places after the current one, reading
  // on when it does not.
  bool have(qsizetype ahead) {
    // A loop, because a successful fill can add no characters when the chunk holds only part of
    // one.
    while (position_ + ahead >= buffer_.size()) {
      if (!fill()) return false;
    }
    return true;
  }
  bool fill() {
    if (file_.atEnd()) return false;
    const QByteArray bytes = file_.read(CHUNK_BYTES);
    if (bytes.isEmpty()) return false;
    // Drops what has been consumed, which keeps the buffer small but makes any index saved before
    // the call invalid.
    buffer_.remove(0, position_);
    position_ = 0;
    buffer_ += decoder_->decode(bytes);
    return true;
  }
  static void add_field(QStringList& cells, QString& field, int line) {
    // Checked before adding, so exactly MAX_TABLE_COLUMNS cells are still accepted.
    if (cells.size() >= MAX_TABLE_COLUMNS) {
      throw ValueError(QCoreApplication::translate("Services", "Line %1 of the table has more than %2 cells")
                           .arg(line)
                           .arg(MAX_TABLE_COLUMNS));
    }
    cells << field;
    field.clear();
  }
  [[noreturn]] static void too_long(int line, const char* what, qsizetype limit) {
    throw ValueError(
        QCoreApplication::translate("Services",
                                    "The %1 starting on line %2 of the table is longer than %3 characters "
                                    "(a quote that is never closed?)")
            .arg(QLatin1String(what))
            .arg(line)
            .arg(limit));
  }

  QFile file_;
  std::optional<TextDecoder> decoder_;
  QString buffer_;
  qsizetype position_ = 0;
  QChar separator_ = QLatin1Char(',');
  // Line of the file at position_, counted from 1 and including line breaks inside quotes.
  int line_ = 1;
};

// The first sheet of a workbook, read whole by the workbook library.
class WorkbookTableReader final : public TableReader {
 public:
  explicit WorkbookTableReader(const QString& path) : sheet_(read_first_sheet(path)) {
    description_ = QStringLiteral("Excel workbook, sheet \"%1\"").arg(sheet_.name);
    read_header();
  }

 protected:
  bool read_record(QStringList& cells, int& line) override {
    if (next_ >= sheet_.rows.size()) return false;
    SheetRow& row = sheet_.rows[next_++];
    line = row.line;
    cells = std::move(row.cells);  // each row is read once
    return true;
  }

 private:
  Sheet sheet_;
  size_t next_ = 0;
};

// False for a record with no cells or with only whitespace, such as the single empty cell a blank
// line produces.
bool has_text(const QStringList& cells) {
  for (const QString& cell : cells) {
    if (!cell.trimmed().isEmpty()) return true;
  }
  return false;
}

}  // namespace

// Takes the first record with text as the header and leaves the reader just after it. Names are
// trimmed and empty ones at the end dropped, but those in between stay so that positions still
// match the data: " Name ,,Price,," becomes "Name", "", "Price". Data rows are not shortened, so
// they can hold more cells than the header.
void TableReader::read_header() {
  QStringList cells;
  int line = 0;
  while (read_record(cells, line)) {
    if (!has_text(cells)) continue;
    for (QString& cell : cells) cell = cell.trimmed();
    while (!cells.isEmpty() && cells.back().isEmpty()) cells.removeLast();
    header_ = cells;
    return;
  }
  throw ValueError(
      QCoreApplication::translate("Services", "The table is empty: its first row should name the columns"));
}

bool TableReader::next(TableRow& row) {
  while (read_record(row.cells, row.line)) {
    if (!has_text(row.cells)) continue;
    // Blank records take no number, though they still count in row.line, so the two can drift
    // apart.
    row.number = ++count_;
    return true;
  }
  return false;
}

std::unique_ptr<TableReader> open_table(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    throw FileNotFoundError(QCoreApplication::translate("Services", "Table not found: %1").arg(path));
  // A FIFO or a device would block the read or never end.
  if (!info.isFile())
    throw OSError(QCoreApplication::translate("Services", "Could not read %1: not a regular file").arg(path));
  // Any other suffix, or none, is read as separated text.
  if (info.suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0) {
    return std::make_unique<WorkbookTableReader>(info.absoluteFilePath());
  }
  return std::make_unique<CsvTableReader>(info.absoluteFilePath());
}

// Reads the table through to its end, with the same exceptions as open_table and next. The result
// is 0 when no row after the header has text.
int count_table_rows(const QString& path) {
  const std::unique_ptr<TableReader> table = open_table(path);
  TableRow row;
  int count = 0;
  while (table->next(row)) count = row.number;
  return count;
}

}  // namespace maquetra
