/*
 * Turns the cells of a workbook's first sheet into rows of display text. read_first_sheet opens
 * the workbook library, lets it read the file and passes the result to sheet_rows, which gets each
 * cell's text from cell_text. Numbers go on to formatted_number: it picks one section of the
 * format code by the value's sign, cuts it into tokens and hands them to date_text or number_text,
 * with general_number as the plain form. The only state kept between calls is the opened library
 * and the table of built-in formats.
 */
#include "services/xlsx_reading.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>

#include "config/runtime_library.h"
#include "document/errors.h"

namespace maquetra {

namespace {

// Whole values below 1e15 print as integers, so 1200000 does not turn into an exponent form. The
// rest keep 15 significant digits, which hides binary noise: 0.1 + 0.2 gives "0.3".
QString general_number(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qint64>(value));
  return QString::number(value, 'g', 15);
}

// The sections of a format code ("positive;negative;zero;text"), split outside quotes.
QStringList format_sections(const QString& code) {
  QStringList sections;
  QString current;
  bool quoted = false;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('"')) quoted = !quoted;
    // The backslash stays in the section because format_tokens needs it to see the escape. Taking
    // both characters at once keeps an escaped quote from toggling the quoted state and an escaped
    // semicolon from splitting.
    if (c == QLatin1Char('\\') && i + 1 < code.size()) {
      current += c;
      current += code[++i];
      continue;
    }
    if (c == QLatin1Char(';') && !quoted) {
      sections << current;
      current.clear();
      continue;
    }
    current += c;
  }
  // The last section is added even when empty, so the list has at least one entry and
  // formatted_number can call front() without a check.
  sections << current;
  return sections;
}

// One piece of a format section: text shown as it is, or a run of one code letter.
struct FormatToken {
  // When false, the text holds at least one character; the functions below read text[0] or back()
  // of code tokens relying on that.
  bool literal = false;
  QString text;  // the literal, or the code run ("yyyy", "0", "#", ".", "AM/PM")
};

std::vector<FormatToken> format_tokens(const QString& section) {
  std::vector<FormatToken> tokens;
  // Joins neighbouring literals into one token, so quoted, escaped and bare text in a row becomes
  // a single piece.
  const auto literal = [&tokens](const QString& text) {
    if (!tokens.empty() && tokens.back().literal) {
      tokens.back().text += text;
    } else {
      tokens.push_back({true, text});
    }
  };
  for (qsizetype i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == QLatin1Char('"')) {
      const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
      literal(section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1));
      // A quote that is never closed takes the rest of the section as text; setting the index to
      // the size ends the loop.
      i = end < 0 ? section.size() : end;
    } else if (c == QLatin1Char('\\') && i + 1 < section.size()) {
      literal(section.mid(++i, 1));
    } else if ((c == QLatin1Char('_') || c == QLatin1Char('*')) && i + 1 < section.size()) {
      ++i;  // padding and fill characters line columns up; a cell's text has no column
    } else if (c == QLatin1Char('[')) {
      const qsizetype end = section.indexOf(QLatin1Char(']'), i + 1);
      const QString inside = section.mid(i + 1, (end < 0 ? section.size() : end) - i - 1);
      // Only the part between "$" and "-" is shown: "[$€-407]" gives "€", and "[$-409]" gives no
      // text.
      if (inside.startsWith(QLatin1Char('$'))) literal(inside.mid(1).section(QLatin1Char('-'), 0, 0));
      // [h], [mm], [ss]: elapsed time, read as the plain code; colours and conditions show nothing
      if (!inside.isEmpty() && QStringLiteral("hms").contains(inside[0].toLower())) tokens.push_back({false, inside.toLower()});
      i = end < 0 ? section.size() : end;
    } else if (section.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
      // Tested before the single letters, since the "M" would otherwise be taken for a month or
      // minute code. The token is stored in capitals, which date_text compares with.
      tokens.push_back({false, QStringLiteral("AM/PM")});
      i += 4;
    } else if (section.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
      tokens.push_back({false, QStringLiteral("A/P")});
      i += 2;
    } else if (QStringLiteral("ymdhsYMDHS0#?.,%Ee@/").contains(c)) {
      // Date letters are lowered so "YYYY" and "yyyy" make the same token; the other codes keep
      // their case.
      const QChar code = QStringLiteral("ymdhsYMDHS").contains(c) ? c.toLower() : c;
      // Only date letters and digit places grow into runs, whose length the readers use. Each "%"
      // stays a token of its own, so number_text can count them.
      if (!tokens.empty() && !tokens.back().literal && tokens.back().text.back() == code &&
          QStringLiteral("ymdhs0#?").contains(code)) {
        tokens.back().text += code;
      } else {
        tokens.push_back({false, QString(code)});
      }
    } else {
      literal(QString(c));
    }
  }
  return tokens;
}

// One unquoted date letter is enough to make the whole section a date format; the same letter
// inside a literal does not count.
bool is_date_format(const std::vector<FormatToken>& tokens) {
  return std::any_of(tokens.begin(), tokens.end(), [](const FormatToken& token) {
    return !token.literal && QStringLiteral("ymdhs").contains(token.text[0]);
  });
}

QString two_digits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Splits the serial into whole days counted from the origin and a fraction of a day. With the
// default origin, 45000.5 is 45000 days and 43200 seconds: noon on 2023-03-15.
QString date_text(double value, const std::vector<FormatToken>& tokens, const QDate& origin) {
  // floor, not truncation, keeps the fraction positive for negative serials: -0.25 becomes day -1
  // and 64800 seconds, 18:00 on the day before the origin.
  const double days = std::floor(value);
  const auto seconds = static_cast<int>(std::lround((value - days) * 86400.0));
  // Rounding can give a full 86400 seconds when the fraction is just below 1. The division then
  // carries one day into the date, and the remainder below makes the time 00:00.
  const QDate date = origin.addDays(static_cast<qint64>(days) + seconds / 86400);
  const QTime time = QTime(0, 0).addSecs(seconds % 86400);
  // The C locale gives English month and day names whatever the system language is.
  const QLocale english = QLocale::c();
  const bool twelve_hours = std::any_of(tokens.begin(), tokens.end(), [](const FormatToken& token) {
    return !token.literal && token.text.contains(QLatin1Char('/'));
  });
  QString text;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const FormatToken& token = tokens[i];
    if (token.literal) {
      text += token.text;
      continue;
    }
    const qsizetype n = token.text.size();
    const QChar code = token.text[0];
    // "m" next to hours or seconds is minutes.
    const auto neighbour = [&](int step) {
      // Looks past literals to the nearest code token on that side and returns a null character at
      // the end. In "yyyy-mm-dd h:mm" the first "mm" has "y" and "d" beside it and is the month;
      // the second follows "h" and is minutes.
      for (auto j = static_cast<qsizetype>(i) + step; j >= 0 && j < static_cast<qsizetype>(tokens.size()); j += step) {
        if (!tokens[static_cast<size_t>(j)].literal) return tokens[static_cast<size_t>(j)].text[0];
      }
      return QChar();
    };
    if (code == QLatin1Char('y')) {
      text += n <= 2 ? two_digits(date.year() % 100) : QString::number(date.year());
    } else if (code == QLatin1Char('m') && (neighbour(-1) == QLatin1Char('h') || neighbour(1) == QLatin1Char('s'))) {
      text += n == 1 ? QString::number(time.minute()) : two_digits(time.minute());
    } else if (code == QLatin1Char('m')) {
      // The run length picks the form; for March, one to five letters give "3", "03", "Mar",
      // "March" and "M".
      text += n == 1   ? QString::number(date.month())
              : n == 2 ? two_digits(date.month())
              : n == 3 ? english.monthName(date.month(), QLocale::ShortFormat)
              : n == 4 ? english.monthName(date.month())
                       : english.monthName(date.month()).left(1);
    } else if (code == QLatin1Char('d')) {
      text += n == 1   ? QString::number(date.day())
              : n == 2 ? two_digits(date.day())
              : n == 3 ? english.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                       : english.dayName(date.dayOfWeek());
    } else if (code == QLatin1Char('h')) {
      const int hour = twelve_hours ? (time.hour() + 11) % 12 + 1 : time.hour();
      text += n == 1 ? QString::number(hour) : two_digits(hour);
    } else if (code == QLatin1Char('s')) {
      text += n == 1 ? QString::number(time.second()) : two_digits(time.second());
    } else if (token.text == QLatin1String("AM/PM")) {
      text += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    } else if (token.text == QLatin1String("A/P")) {
      text += time.hour() < 12 ? QStringLiteral("A") : QStringLiteral("P");
    } else if (code != QLatin1Char('.') && code != QLatin1Char('0')) {
      text += token.text;  // a "/" or "," between date parts
    }
  }
  return text;
}

// Expects bare digits, without sign or point. A comma goes where the count of digits left is a
// multiple of three: "1234567" becomes "1,234,567", and the test for i > 0 keeps "123" from
// starting with one.
QString grouped(const QString& digits) {
  QString text;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += QLatin1Char(',');
    text += digits[i];
  }
  return text;
}

// Fixed decimals, thousands separators, percent, a minimum of integer digits and literal
// text around the number; fractions and anything else unusual show in the general form.
QString number_text(double value, const std::vector<FormatToken>& tokens) {
  int decimals = 0;
  int integer_zeros = 0;
  int percent = 0;
  bool thousands = false;
  bool after_point = false;
  bool scientific = false;
  bool seen_digit = false;
  QString prefix;
  QString suffix;
  for (const FormatToken& token : tokens) {
    const QChar code = token.literal ? QChar() : token.text[0];
    if (token.literal || code == QLatin1Char('%')) {
      if (code == QLatin1Char('%')) ++percent;
      (seen_digit ? suffix : prefix) += token.literal ? token.text : QStringLiteral("%");
    } else if (code == QLatin1Char('/') || code == QLatin1Char('?')) {
      return general_number(value);
    } else if (code == QLatin1Char('E') || code == QLatin1Char('e')) {
      scientific = true;
    } else if (code == QLatin1Char('.')) {
      after_point = true;
    } else if (code == QLatin1Char(',')) {
      thousands = thousands || seen_digit;
    } else if (code == QLatin1Char('0') || code == QLatin1Char('#')) {
      if (scientific) continue;
      seen_digit = true;
      if (after_point) {
        decimals += static_cast<int>(token.text.size());
      } else if (code == QLatin1Char('0')) {
        integer_zeros += static_cast<int>(token.text.size());
      }
    }
  }
  if (!seen_digit) return prefix + general_number(value) + suffix;
  // Scaling comes before rounding, so 0.1234 in "0.00%" becomes 12.34 and shows as "12.34%".
  for (int i = 0; i < percent; ++i) value *= 100;
  if (scientific) return prefix + QString::number(value, 'E', decimals) + suffix;
  // Formatted without its sign, so that padding and grouping work on digits alone; the sign is put
  // back at the end.
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  QString fraction;
  if (const qsizetype point = digits.indexOf(QLatin1Char('.')); point >= 0) {
    fraction = digits.mid(point);
    digits.truncate(point);
  }
  // A section without a "0" before the point shows no leading zero: 0.5 in "#.00" gives ".50".
  if (digits == QLatin1String("0") && integer_zeros == 0) digits.clear();
  while (digits.size() < integer_zeros) digits.prepend(QLatin1Char('0'));
  if (thousands) digits = grouped(digits);
  const QString shown = digits + fraction;
  // The minus appears only if a nonzero digit is left after rounding: -0.001 in "0.00" shows
  // "0.00", not "-0.00".
  const bool negative = value < 0 && std::any_of(shown.begin(), shown.end(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
  return (negative ? QStringLiteral("-") : QString()) + prefix + digits + fraction + suffix;
}

QString cell_text(const WorkbookCell& cell, const QDate& origin) {
  switch (cell.kind) {
    case WorkbookCell::Kind::Text: return cell.text;
    case WorkbookCell::Kind::Boolean: return cell.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case WorkbookCell::Kind::Number: {
      // A code defined by the workbook wins over the built-in id.
      const QString code = cell.number_format.isEmpty() ? builtin_number_format(cell.number_format_id) : cell.number_format;
      return formatted_number(cell.number, code, origin);
    }
  }
  return {};
}

}  // namespace

QString builtin_number_format(int id) {
  // The day-month-year order of id 14 follows the system of whoever opens the workbook;
  // the table's reader shows the unambiguous year-month-day.
  static const std::map<int, QString> formats = {
      {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"},
      {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ??" "/??"}, {14, "yyyy-mm-dd"}, {15, "d-mmm-yy"}, {16, "d-mmm"},
      {17, "mmm-yy"}, {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"},
      {22, "yyyy-mm-dd h:mm"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;(#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
      {40, "#,##0.00;(#,##0.00)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mm:ss.0"}, {48, "##0.0E+0"},
      {49, "@"}};
  const auto found = formats.find(id);
  return found != formats.end() ? found->second : QString();
}

QString formatted_number(double value, const QString& format_code, const QDate& date_origin) {
  // Infinity and NaN give empty text, which sheet_rows treats as an empty cell.
  if (!std::isfinite(value)) return {};
  const QStringList sections = format_sections(format_code);
  QString section = sections.front();
  // With "#,##0 ;(#,##0)", -1234 takes the second section as 1234 and shows "(1,234)". Without the
  // change of sign, number_text would add a minus as well.
  if (value < 0 && sections.size() > 1) {
    section = sections[1];  // the negative section shows its own sign or parentheses
    value = -value;
  } else if (value == 0 && sections.size() > 2) {
    section = sections[2];
  }
  // Trimmed only for this comparison; the tokens come from the untrimmed section, so its spaces
  // are shown.
  const QString plain = section.trimmed();
  if (plain.isEmpty() || plain.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || plain == QLatin1String("@")) {
    return general_number(value);
  }
  const std::vector<FormatToken> tokens = format_tokens(section);
  // The date test goes first because a format such as "mm:ss.0" holds digit places too.
  return is_date_format(tokens) ? date_text(value, tokens, date_origin) : number_text(value, tokens);
}

Sheet sheet_rows(const WorkbookSheet& sheet) {
  // Ordered maps sort rows and columns, so the library may deliver cells in any order. If two
  // cells with text share a position, the later one wins.
  std::map<int, std::map<int, QString>> rows;
  for (const WorkbookCell& cell : sheet.cells) {
    const QString text = cell_text(cell, sheet.date_origin);
    // Skipping empty text before touching the map means each stored row has at least one cell,
    // which rbegin() below needs.
    if (!text.isEmpty()) rows[cell.row][cell.column] = text;
  }
  Sheet result{sheet.name, {}};
  for (const auto& [row, cells] : rows) {
    SheetRow line{row + 1, {}};
    // Sized up to the last filled column, with gaps left as empty strings: a row with only B and D
    // filled has four entries. Rows can therefore differ in length.
    line.cells.resize(cells.rbegin()->first + 1);
    for (const auto& [column, text] : cells) line.cells[column] = text;
    result.rows.push_back(std::move(line));
  }
  return result;
}

Sheet read_first_sheet(const QString& path) {
  // The static keeps the outcome of the first open for the life of the process; a recorded failure
  // is thrown again on later calls without another attempt.
  static const RuntimeEntry library = open_runtime_entry(
      QString::fromLatin1(XLSX_FILE), QStringLiteral(MAQUETRA_LIBRARY_BUILD_DIR), XLSX_ENTRY);
  if (library.object == nullptr) {
    throw DependencyMissingError(
        QCoreApplication::translate(
            "Services", "Excel workbooks cannot be read: %1 Reinstall Maquetra, or save the table as CSV.")
            .arg(library.failure));
  }
  // A cast from void* neither checks nor adjusts the pointer, so the entry point must return the
  // address of the WorkbookLibrary base itself.
  return sheet_rows(static_cast<const WorkbookLibrary*>(library.object)->read_first_sheet(path));
}

}  // namespace maquetra
