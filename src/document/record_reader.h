#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "document/json.h"

namespace maquetra {

// One problem found while reading a record: where ("pages[0].layers[2].object.shadow.blur")
// and why ("must be between 0 and 200").
struct FieldIssue {
  std::string path;
  std::string reason;
};

// A record could not be read. The message lists every offending field, one per line.
class ValidationError : public ValueError {
 public:
  explicit ValidationError(std::vector<FieldIssue> issues);
  const char* type_name() const noexcept override { return "ValidationError"; }
  const std::vector<FieldIssue>& issues() const { return issues_; }

 private:
  std::vector<FieldIssue> issues_;
};

// Collects the issues of one read, so that a whole document is checked before it fails.
// The first MAX_LISTED are kept; a damaged file with millions more is summed up in a last
// line "(document): and N more problems" instead of a message of millions of lines.
class FieldIssues {
 public:
  static constexpr size_t MAX_LISTED = 100;

  void add(const std::string& path, const std::string& reason);
  bool empty() const { return items_.empty(); }
  // Throws ValidationError when any issue was collected.
  void throw_if_any() const;

 private:
  std::vector<FieldIssue> items_;
  size_t unlisted_ = 0;
};

std::string child_path(const std::string& path, std::string_view key);
std::string index_path(const std::string& path, size_t index);

// A string-keyed map that keeps insertion order (JSON objects of the settings file).
template <typename V>
using OrderedMap = QList<QPair<QString, V>>;

// Reads the fields of one JSON object with the program's lenient rules: missing keys take
// their defaults, undeclared keys are ignored, numbers may be given as numeric text.
// Anything else that does not fit (wrong kind, broken bound, unknown literal, missing
// required field) is recorded as an issue and a neutral value is returned, so reading
// goes on and every problem is reported at once.
class RecordReader {
 public:
  RecordReader(const Json& value, std::string path, FieldIssues& issues);

  bool is_object() const { return object_ != nullptr; }
  bool has(std::string_view key) const;
  // The raw value of a key, or nullptr when it is missing.
  const Json* raw(std::string_view key) const;
  std::string path_of(std::string_view key) const { return child_path(path_, key); }
  FieldIssues& issues() const { return issues_; }

  QString text(std::string_view key, const QString& fallback = QString()) const;
  QString required_text(std::string_view key) const;
  std::optional<QString> optional_text(std::string_view key) const;
  QString literal(std::string_view key, const QString& fallback,
                  std::initializer_list<const char*> allowed) const;
  std::optional<QString> optional_literal(std::string_view key, std::initializer_list<const char*> allowed) const;

  int integer(std::string_view key, int fallback) const;
  int integer(std::string_view key, int fallback, int min, int max) const;
  int integer_at_least(std::string_view key, int fallback, int min) const;
  std::optional<int> optional_integer(std::string_view key) const;
  double decimal(std::string_view key, double fallback) const;
  double decimal(std::string_view key, double fallback, double min, double max) const;
  std::optional<double> optional_decimal(std::string_view key, double min, double max) const;
  bool boolean(std::string_view key, bool fallback) const;
  std::optional<bool> optional_boolean(std::string_view key) const;

  QStringList text_list(std::string_view key) const;
  OrderedMap<int> integer_map(std::string_view key) const;
  OrderedMap<QString> text_map(std::string_view key) const;
  // A free-form JSON object (default: empty object).
  Json object(std::string_view key) const;

  // A list of records; `read_item(const Json&, path, issues)` reads one element.
  template <typename T, typename F>
  std::vector<T> list(std::string_view key, F read_item, std::vector<T> fallback = {}) const {
    const Json* value = raw(key);
    if (value == nullptr) return fallback;
    if (!value->is_array()) {
      issues_.add(path_of(key), "must be a list");
      return fallback;
    }
    std::vector<T> items;
    items.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
      items.push_back(read_item((*value)[i], index_path(path_of(key), i), issues_));
    }
    return items;
  }

  // An optional nested record: missing or null gives none.
  template <typename T, typename F>
  std::optional<T> optional_record(std::string_view key, F read_item) const {
    const Json* value = raw(key);
    if (value == nullptr || value->is_null()) return std::nullopt;
    return read_item(*value, path_of(key), issues_);
  }

  // A nested record that takes `fallback` when missing.
  template <typename T, typename F>
  T record(std::string_view key, F read_item, T fallback) const {
    const Json* value = raw(key);
    if (value == nullptr) return fallback;
    return read_item(*value, path_of(key), issues_);
  }

 private:
  const Json* object_ = nullptr;
  std::string path_;
  FieldIssues& issues_;
};

// Lenient conversions shared by the reader: none when the value does not fit.
std::optional<long long> coerce_integer(const Json& value);
std::optional<double> coerce_decimal(const Json& value);
std::optional<bool> coerce_boolean(const Json& value);

// Reads a whole record with `read(const Json&, path, issues)` and throws ValidationError
// listing every issue, so that no partial record is ever returned.
template <typename F>
auto read_record(const Json& value, F read) {
  FieldIssues issues;
  auto result = read(value, std::string(), issues);
  issues.throw_if_any();
  return result;
}

}  // namespace maquetra
