// The spreadsheet library's side of xlsx_reading.h: the first sheet of a workbook read by
// orcus, whose import filter hands every part of the file (shared strings, styles, cells,
// formulas with their cached results) to the objects below. Formulas are never evaluated.
#include <orcus/exception.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <orcus/string_pool.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "document/errors.h"
#include "services/xlsx_reading.h"

namespace maquetra {

namespace {

namespace ss = orcus::spreadsheet;

// What the parts of a workbook may unpack to, all together: far beyond a real table, and
// a file packed to burst (a "zip bomb") is refused before anything is unpacked.
constexpr quint64 MAX_UNPACKED_BYTES = 1024ULL * 1024 * 1024;

// The view need not end in a zero byte, so its length is passed along. The text is copied, and the
// result does not depend on the filter's buffer.
QString from_view(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Reads `width` bytes starting from the highest: 2E 01 gives 1, then 1 * 256 + 46 = 302. The cast
// to unsigned char stops bytes from 0x80 up from being sign-extended into the higher bits. The
// caller must make sure that at + width lies within the array.
quint32 little_endian(const QByteArray& bytes, qsizetype at, int width) {
  quint32 value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Adds up the unpacked sizes the archive's central directory states (the sizes the
// unpacker sizes its buffers by) and refuses a file beyond the limit.
void check_unpacked_size(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw OSError(
        QCoreApplication::translate("Services", "Could not read %1: %2").arg(path, file.errorString()));
  // The end record of a zip archive is 22 bytes long and may be followed by a comment of up to
  // 65535 bytes, so it has to start within this tail. Smaller files are read whole.
  const qint64 tail_size = std::min<qint64>(file.size(), 65536 + 22);
  file.seek(file.size() - tail_size);
  const QByteArray tail = file.read(tail_size);
  // Searching from the back finds the last signature in the tail. The 22 bytes after it must be
  // present, as the fields at 12 and 16 are read next.
  const qsizetype end = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
  if (end < 0 || end + 22 > tail.size())
    throw ValueError(QCoreApplication::translate("Services", "%1 is no Excel workbook (.xlsx)").arg(path));
  const quint32 directory_size = little_endian(tail, end + 12, 4);
  const quint32 directory_offset = little_endian(tail, end + 16, 4);
  // The directory is read into memory in one go, so its stated size is capped at 64 MiB before
  // that happens.
  if (directory_size > 64U * 1024 * 1024 || !file.seek(directory_offset)) {
    throw ValueError(QCoreApplication::translate("Services", "%1 is a damaged workbook").arg(path));
  }
  const QByteArray directory = file.read(directory_size);
  quint64 unpacked = 0;
  // Each entry has 46 fixed bytes followed by a name, an extra field and a comment of varying
  // length. The bound check comes before the signature and the fields are read, so a cut-off last
  // entry ends the loop.
  for (qsizetype at = 0; at + 46 <= directory.size() && directory.mid(at, 4) == QByteArray("PK\x01\x02", 4);) {
    const quint32 size = little_endian(directory, at + 24, 4);
    // In the zip format this value says that the real size is in a ZIP64 extra field. That field
    // is not read here, so the part cannot be counted and the file is refused.
    if (size == 0xFFFFFFFFU)
      throw ValueError(
          QCoreApplication::translate("Services", "%1 holds a part too large to read").arg(path));
    // The sum is 64 bits wide, since a few 32-bit sizes together could already overflow 32 bits.
    unpacked += size;
    // With a name of 19 bytes and neither extra field nor comment, the next entry starts 65 bytes
    // on.
    at += 46 + little_endian(directory, at + 28, 2) + little_endian(directory, at + 30, 2) + little_endian(directory, at + 32, 2);
  }
  if (unpacked > MAX_UNPACKED_BYTES) {
    throw ValueError(
        QCoreApplication::translate("Services", "%1 would unpack to more than 1 GB: save the table as CSV")
            .arg(path));
  }
}

// The workbook's string table. Cells refer to a string by its position, so each string is
// appended, repeats included, and the position is returned. Formatted strings arrive in segments
// that are joined into plain text; their font settings are ignored.
class SharedStrings final : public ss::iface::import_shared_strings {
 public:
  size_t append(std::string_view s) override {
    strings_.push_back(from_view(s));
    return strings_.size() - 1;
  }
  size_t add(std::string_view s) override { return append(s); }
  void set_segment_font(size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
  void append_segment(std::string_view s) override { segments_ += from_view(s); }
  size_t commit_segments() override {
    // The exchange also empties segments_, so the next formatted string starts from nothing.
    strings_.push_back(std::exchange(segments_, QString()));
    return strings_.size() - 1;
  }
  // An index beyond the table gives an empty text instead of reading out of bounds.
  QString at(size_t index) const { return index < strings_.size() ? strings_[index] : QString(); }

 private:
  std::vector<QString> strings_;
  QString segments_;
};

// "A1" and "$B$7" as rows and columns counted from 0; "A1:C9" as their range.
class A1References final : public ss::iface::import_reference_resolver {
 public:
  // Letters count in base 26 without a zero: "B7" is column 2, row 7 and comes back as row 6,
  // column 1; "AA1" gives 27 and comes back as column 26. The limits in both loops stop long input
  // before it can overflow; the leftover characters then fail the check below. Lower-case letters,
  // row 0 and trailing text are refused by an exception.
  ss::src_address_t resolve_address(std::string_view address) override {
    size_t i = 0;
    long column = 0;
    long row = 0;
    if (i < address.size() && address[i] == '$') ++i;
    const size_t letters = i;
    while (i < address.size() && address[i] >= 'A' && address[i] <= 'Z' && column < 1 << 20) column = column * 26 + (address[i++] - 'A' + 1);
    if (i < address.size() && address[i] == '$') ++i;
    const size_t digits = i;
    while (i < address.size() && address[i] >= '0' && address[i] <= '9' && row < 1 << 24) row = row * 10 + (address[i++] - '0');
    if (i == letters || i == digits || i != address.size() || row == 0) {
      throw orcus::invalid_arg_error("not a cell address: " + std::string(address));
    }
    return {0, static_cast<ss::row_t>(row - 1), static_cast<ss::col_t>(column - 1)};
  }
  // A single address is a range that starts and ends in the same cell. A bad address on either
  // side throws from resolve_address.
  ss::src_range_t resolve_range(std::string_view range) override {
    const size_t colon = range.find(':');
    if (colon == std::string_view::npos) {
      const ss::src_address_t cell = resolve_address(range);
      return {cell, cell};
    }
    return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
  }
};

class Settings final : public ss::iface::import_global_settings {
 public:
  void set_origin_date(int year, int month, int day) override { origin = QDate(year, month, day); }
  void set_default_formula_grammar(ss::formula_grammar_t grammar) override { grammar_ = grammar; }
  ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
  void set_character_set(orcus::character_set_t) override {}
  // Holds until the filter reports another origin through set_origin_date; it is handed on with
  // the sheet in take_first_sheet.
  QDate origin = QDate(1899, 12, 30);

 private:
  ss::formula_grammar_t grammar_ = ss::formula_grammar_t::xlsx;
};

// The cells of one sheet; a sheet that is not the first one keeps nothing (`keep` false).
class SheetCells final : public ss::iface::import_sheet, ss::iface::import_formula {
 public:
  // Only a reference to the strings is kept, so the table must outlive this object.
  SheetCells(const SharedStrings& strings, bool keep) : strings_(strings), keep_(keep) {}

  ss::iface::import_formula* get_formula() override { return this; }
  void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override { text(row, col, from_view(s)); }
  // The index is resolved at once, so a shared string must be in the table before a cell names it.
  void set_string(ss::row_t row, ss::col_t col, ss::string_id_t index) override { text(row, col, strings_.at(index)); }
  void set_value(ss::row_t row, ss::col_t col, double value) override { number(row, col, value, WorkbookCell::Kind::Number); }
  // Stored as 1 or 0, with a kind of its own that keeps take_cells from attaching a number format.
  void set_bool(ss::row_t row, ss::col_t col, bool value) override { number(row, col, value ? 1 : 0, WorkbookCell::Kind::Boolean); }
  void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int hour, int minute,
                     double second) override {
    const QDateTime moment(QDate(year, month, day), QTime(hour, minute, static_cast<int>(second)));
    // Midnight is taken as a date without a time: "2024-03-05" alone, but "2024-03-05T14:30:00"
    // for half past two. Fractions of a second have been cut off before this test.
    text(row, col, moment.time() == QTime(0, 0) ? moment.date().toString(Qt::ISODate) : moment.toString(Qt::ISODate));
  }
  void set_format(ss::row_t row, ss::col_t col, size_t xf) override {
    // Only the format's index is noted; take_cells looks up its meaning when the import is over.
    if (keep_) formats_[{row, col}] = xf;
  }
  void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
  void fill_down_cells(ss::row_t, ss::col_t, ss::row_t) override {}
  ss::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

  // A formula: only its cached result counts.
  void set_position(ss::row_t row, ss::col_t col) override { formula_at_ = {row, col}; }
  void set_formula(ss::formula_grammar_t, std::string_view) override {}
  void set_shared_formula_index(size_t) override {}
  // A result carries no address: it belongs to the cell named by the latest set_position, which
  // therefore has to come first.
  void set_result_string(std::string_view value) override { text(formula_at_.first, formula_at_.second, from_view(value)); }
  void set_result_value(double value) override {
    // An infinite or NaN result adds no cell at all, so the position stays empty.
    if (std::isfinite(value)) number(formula_at_.first, formula_at_.second, value, WorkbookCell::Kind::Number);
  }
  void set_result_bool(bool value) override { number(formula_at_.first, formula_at_.second, value ? 1 : 0, WorkbookCell::Kind::Boolean); }
  void set_result_empty() override {}
  void commit() override {}

  // Matches numbers with their formats after reading, when both cells and styles are complete. A
  // number without a known format keeps id 0 and no code; one whose format has no code in `codes`
  // gets the id alone. The cells are moved out, so this is meant to be called once.
  std::vector<WorkbookCell> take_cells(const ss::styles& styles, const std::map<size_t, QString>& codes) {
    for (WorkbookCell& cell : cells_) {
      if (cell.kind != WorkbookCell::Kind::Number) continue;
      const auto xf = formats_.find({cell.row, cell.column});
      const ss::cell_format_t* format = xf != formats_.end() ? styles.get_cell_format(xf->second) : nullptr;
      if (format == nullptr) continue;
      cell.number_format_id = static_cast<int>(format->number_format);
      const auto code = codes.find(format->number_format);
      if (code != codes.end()) cell.number_format = code->second;
    }
    return std::move(cells_);
  }
  // Appends without looking at keep_. Cells added this way follow those from the filter, so the
  // list as a whole need not be in row or column order.
  void add(WorkbookCell cell) { cells_.push_back(std::move(cell)); }

 private:
  void text(ss::row_t row, ss::col_t col, const QString& value) {
    if (keep_) cells_.push_back({row, col, WorkbookCell::Kind::Text, value, 0, 0, {}});
  }
  void number(ss::row_t row, ss::col_t col, double value, WorkbookCell::Kind kind) {
    if (keep_) cells_.push_back({row, col, kind, {}, value, 0, {}});
  }

  const SharedStrings& strings_;
  bool keep_;
  std::vector<WorkbookCell> cells_;
  std::map<std::pair<int, int>, size_t> formats_;
  std::pair<ss::row_t, ss::col_t> formula_at_{0, 0};
};

// Hands the filter one receiver for each part of the file and keeps the first sheet. The receivers
// are members whose addresses are given out, so the workbook must stay in place while the filter
// runs. All other sheets share others_, which discards what it gets.
class Workbook final : public ss::iface::import_factory {
 public:
  Workbook() : styles_import_(styles_, pool_) {}
  ss::iface::import_global_settings* get_global_settings() override { return &settings_; }
  ss::iface::import_shared_strings* get_shared_strings() override { return &strings_; }
  ss::iface::import_styles* get_styles() override { return &styles_import_; }
  ss::iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &references_; }
  ss::iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
    // The name has to be remembered here, because get_sheet by name recognises the first sheet
    // only by comparing with it.
    if (index == 0) first_name_ = from_view(name);
    return index == 0 ? &first_ : &others_;
  }
  ss::iface::import_sheet* get_sheet(std::string_view name) override {
    return from_view(name) == first_name_ ? &first_ : &others_;
  }
  ss::iface::import_sheet* get_sheet(ss::sheet_t index) override { return index == 0 ? &first_ : &others_; }
  void finalize() override {}

  WorkbookSheet take_first_sheet() {
    // Maps a format's identifier to its code, the key that take_cells finds in a cell's format;
    // the position `i` in the list is not that identifier.
    std::map<size_t, QString> codes;
    for (size_t i = 0; i < styles_.get_number_format_count(); ++i) {
      const ss::number_format_t* format = styles_.get_number_format(i);
      if (format != nullptr && !format->format_string.empty()) codes[format->identifier] = from_view(format->format_string);
    }
    return {first_name_, settings_.origin, first_.take_cells(styles_, codes)};
  }
  SheetCells& first_sheet() { return first_; }

 private:
  ss::styles styles_;
  orcus::string_pool pool_;
  // Built from styles_ and pool_, so it must be declared after them: members are constructed in
  // order of declaration and destroyed in reverse.
  ss::import_styles styles_import_;
  Settings settings_;
  SharedStrings strings_;
  A1References references_;
  SheetCells first_{strings_, true};
  SheetCells others_{strings_, false};
  QString first_name_;
};

QByteArray zip_part(const orcus::zip_archive& archive, const QString& name) {
  std::vector<unsigned char> bytes;
  // A missing part gives an empty array. An XML reader over it ends at once, so callers find
  // nothing instead of failing.
  if (!archive.read_file_entry(name.toStdString(), bytes)) return {};
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The part holding the first sheet: the workbook names it by a relationship.
QString first_sheet_part(const orcus::zip_archive& archive) {
  QXmlStreamReader workbook(zip_part(archive, QStringLiteral("xl/workbook.xml")));
  QString id;
  while (id.isEmpty() && !workbook.atEnd()) {
    workbook.readNext();
    if (workbook.isStartElement() && workbook.name() == QLatin1String("sheet")) {
      for (const QXmlStreamAttribute& attribute : workbook.attributes()) {
        // Compares the name without its prefix, which finds "r:id" whatever prefix the file uses
        // and does not match "sheetId". The outer loop stops at the first sheet that has one.
        if (attribute.name() == QLatin1String("id")) id = attribute.value().toString();
      }
    }
  }
  QXmlStreamReader relations(zip_part(archive, QStringLiteral("xl/_rels/workbook.xml.rels")));
  while (!id.isEmpty() && !relations.atEnd()) {
    relations.readNext();
    if (relations.isStartElement() && relations.attributes().value(QLatin1String("Id")) == id) {
      const QString target = relations.attributes().value(QLatin1String("Target")).toString();
      // A target is either absolute in the archive or relative to the xl folder:
      // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both become
      // "xl/worksheets/sheet1.xml". Cleaning also resolves "..", so that the result matches an
      // entry name.
      return target.startsWith(QLatin1Char('/')) ? target.mid(1) : QDir::cleanPath(QStringLiteral("xl/") + target);
    }
  }
  return {};
}

// Strings written into the sheet's cells themselves ("inline strings"), which the import
// filter passes over: read from the first sheet's part here.
void add_inline_strings(const QString& path, SheetCells& sheet) {
  orcus::zip_archive_stream_fd stream(path.toStdString().c_str());
  orcus::zip_archive archive(&stream);
  archive.load();
  const QString part = first_sheet_part(archive);
  // No sheet part could be determined, so the cells read by the filter stand as they are.
  if (part.isEmpty()) return;
  QXmlStreamReader xml(zip_part(archive, part));
  A1References references;
  bool inline_cell = false;
  ss::src_address_t cell{0, 0, 0};
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
      // Each cell starts afresh, so neither the flag nor the text of an earlier cell carries over.
      inline_cell = false;
      text.clear();
      if (xml.attributes().value(QLatin1String("t")) == QLatin1String("inlineStr")) {
        try {
          cell = references.resolve_address(xml.attributes().value(QLatin1String("r")).toString().toStdString());
          // Set only once the address has been resolved. A cell with a missing or malformed
          // address throws before this line and is skipped, while reading goes on with the next
          // one.
          inline_cell = true;
        } catch (const orcus::invalid_arg_error&) {
        }
      }
    } else if (inline_cell && xml.isStartElement() && xml.name() == QLatin1String("t")) {
      // Appended rather than assigned, because a formatted string is split over several elements:
      // "Iced " and "tea" make "Iced tea".
      text += xml.readElementText();
    } else if (inline_cell && xml.isEndElement() && xml.name() == QLatin1String("c")) {
      sheet.add({cell.row, cell.column, WorkbookCell::Kind::Text, text, 0, 0, {}});
      inline_cell = false;
    }
  }
}

class OrcusWorkbookLibrary final : public WorkbookLibrary {
 public:
  WorkbookSheet read_first_sheet(const QString& path) const override {
    // Has to come before the filter opens the file, since it reads only the directory and unpacks
    // nothing. Its own errors are thrown outside the try block and reach the caller unchanged.
    check_unpacked_size(path);
    try {
      // Declared before the filter, which holds a pointer to it, so it is destroyed after the
      // filter.
      Workbook workbook;
      orcus::orcus_xlsx filter(&workbook);
      filter.read_file(QFile::encodeName(path).toStdString());
      // Goes between the two steps around it: the filter has delivered its cells, and
      // take_first_sheet has not yet moved them out.
      add_inline_strings(path, workbook.first_sheet());
      return workbook.take_first_sheet();
    } catch (const Error&) {
      // Passed on as it is, so that its message is not wrapped in the general one below.
      throw;
    } catch (const std::bad_alloc&) {
      // std::bad_alloc derives from std::exception, so this handler must stand before the general
      // one to give its own advice.
      throw ValueError(
          QCoreApplication::translate("Services", "%1 is too large to read: save the table as CSV")
              .arg(path));
    } catch (const std::exception& error) {
      throw ValueError(
          QCoreApplication::translate("Services", "%1 could not be read as an Excel workbook (%2)")
              .arg(path, QString::fromUtf8(error.what())));
    }
  }
};

}  // namespace

}  // namespace maquetra

// C linkage and default visibility keep the plain name available for lookup in a shared library.
// The object is created on the first call and lives until the program ends or the library is
// unloaded; each call returns the same address, which the caller must not delete.
extern "C" __attribute__((visibility("default"))) const void* maquetra_xlsx_library() {
  static const maquetra::OrcusWorkbookLibrary library;
  return &library;
}
