/*
 * Turns the fields of a JSON object into typed values and notes each misfit under a path such as
 * "pages[0].name". The typed getters look a key up through raw(), convert the value with text
 * checks or the coerce functions, and on failure add an issue and hand back a fallback, so control
 * never leaves a getter by a validation error. All readers of one document share a FieldIssues by
 * reference, and nested records extend the path. Results may be used only after throw_if_any() has
 * passed, since until then a fallback can stand where bad input was.
 */
#include "document/record_reader.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace maquetra {

namespace {

// The root record has an empty path, so its issues are shown under "(document)", as in
// "(document): must be an object".
std::string join_issues(const std::vector<FieldIssue>& issues) {
  std::string message;
  for (const FieldIssue& issue : issues) {
    if (!message.empty()) message += '\n';
    message += (issue.path.empty() ? std::string("(document)") : issue.path) + ": " + issue.reason;
  }
  return message;
}

// Parsing uses the C locale, so "1.5" reads the same on every system whatever its decimal sign.
// Blank text is no number, and neither are "inf" and "nan", which the toolkit's parser accepts.
std::optional<double> parse_number_text(const std::string& text) {
  const QString trimmed = QString::fromStdString(text).trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  bool ok = false;
  const double number = QLocale::c().toDouble(trimmed, &ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Prints bounds for messages: 200.0 gives "200" and 0.5 gives "0.5". The 1e15 limit keeps the cast
// inside the range of long long; larger values take the general format.
std::string format_number(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  return QString::number(value, 'g', 15).toStdString();
}

std::string quoted_list(std::initializer_list<const char*> allowed) {
  std::string text;
  for (const char* item : allowed) {
    if (!text.empty()) text += ", ";
    text += std::string("'") + item + "'";
  }
  return text;
}

}  // namespace

// The base class is initialised before the member, so the message is built while `issues` is still
// full; only then is the vector moved.
ValidationError::ValidationError(std::vector<FieldIssue> issues)
    : ValueError(join_issues(issues)), issues_(std::move(issues)) {}

// Past the limit only the count grows, so memory for the collected issues stays bounded however
// many fields are bad.
void FieldIssues::add(const std::string& path, const std::string& reason) {
  if (items_.size() < MAX_LISTED) {
    items_.push_back({path, reason});
  } else {
    ++unlisted_;
  }
}

// Checking items_ is enough, because unlisted_ starts to grow only once items_ is full. With 103
// problems the error carries 101 entries: the first 100 and "and 3 more problems". The copy leaves
// the collector unchanged.
void FieldIssues::throw_if_any() const {
  if (items_.empty()) return;
  std::vector<FieldIssue> listed = items_;
  if (unlisted_ > 0) listed.push_back({"(document)", "and " + std::to_string(unlisted_) + " more problems"});
  throw ValidationError(std::move(listed));
}

// At the root no dot is put in front: "pages", then "pages[0]" from index_path, then
// "pages[0].name".
std::string child_path(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string index_path(const std::string& path, size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Accepts whole numbers in any notation: 12, 12.0 and " 12 " all give 12, while 2.5, true and null
// give none. The result can exceed an int, so callers check the range before they narrow it.
std::optional<long long> coerce_integer(const Json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  std::optional<double> number;
  if (value.is_number_float()) number = value.get<double>();
  if (value.is_string()) number = parse_number_text(value.get<std::string>());
  // Up to 9e15, just under 2 to the power 53, a double holds every whole number exactly; beyond
  // that the value might already be rounded, so it is refused.
  if (!number || *number != std::floor(*number) || std::fabs(*number) > 9e15) return std::nullopt;
  return static_cast<long long>(*number);
}

std::optional<double> coerce_decimal(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return parse_number_text(value.get<std::string>());
  return std::nullopt;
}

// Numbers count only as the integers 0 and 1, so 2 and 1.0 give none. Words are compared without
// case or outer spaces, so " Yes " is true.
std::optional<bool> coerce_boolean(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    if (number == 0 || number == 1) return number == 1;
  }
  if (value.is_string()) {
    const QString word = QString::fromStdString(value.get<std::string>()).trimmed().toLower();
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
  }
  return std::nullopt;
}

// Keeps a pointer to `value` and a reference to `issues`, so both must outlive the reader. For a
// value that is no object, object_ stays null and each later lookup acts as if the key were
// missing: one issue is recorded here instead of one for every field.
RecordReader::RecordReader(const Json& value, std::string path, FieldIssues& issues)
    : path_(std::move(path)), issues_(issues) {
  if (value.is_object()) {
    object_ = &value;
  } else {
    issues_.add(path_, "must be an object");
  }
}

// A key whose value is null counts as present.
bool RecordReader::has(std::string_view key) const { return raw(key) != nullptr; }

// The pointer leads into the caller's JSON and holds only while that value lives unchanged.
const Json* RecordReader::raw(std::string_view key) const {
  if (object_ == nullptr) return nullptr;
  const auto it = object_->find(key);
  return it == object_->end() ? nullptr : &*it;
}

// Only a missing key takes the fallback silently. An explicit null is not text and is recorded;
// optional_text is the getter that accepts it.
QString RecordReader::text(std::string_view key, const QString& fallback) const {
  const Json* value = raw(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) {
    issues_.add(path_of(key), "must be text");
    return fallback;
  }
  return from_json_text(*value);
}

QString RecordReader::required_text(std::string_view key) const {
  // The object_ test avoids adding "is required" for every field of a record already reported as
  // no object. An empty string passes, as the key is there.
  if (object_ != nullptr && raw(key) == nullptr) {
    issues_.add(path_of(key), "is required");
    return QString();
  }
  return text(key);
}

std::optional<QString> RecordReader::optional_text(std::string_view key) const {
  const Json* value = raw(key);
  // Null is caught here because text() would report it. A value of the wrong kind still yields a
  // filled optional with empty text, next to the recorded issue.
  if (value == nullptr || value->is_null()) return std::nullopt;
  return text(key);
}

// The match is exact, with regard to case and spaces, and a value of another kind gets the same
// message as an unknown word. The fallback is not checked against `allowed`.
QString RecordReader::literal(std::string_view key, const QString& fallback,
                              std::initializer_list<const char*> allowed) const {
  const Json* value = raw(key);
  if (value == nullptr) return fallback;
  if (value->is_string()) {
    const std::string word = value->get<std::string>();
    for (const char* item : allowed) {
      if (word == item) return QString::fromUtf8(item);
    }
  }
  issues_.add(path_of(key), "must be one of " + quoted_list(allowed));
  return fallback;
}

int RecordReader::integer(std::string_view key, int fallback) const {
  return integer(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Both bounds are inclusive and apply to the given value, not to the fallback. The comparison is
// done in long long, so 3000000000 is refused before the cast could change it.
int RecordReader::integer(std::string_view key, int fallback, int min, int max) const {
  const Json* value = raw(key);
  if (value == nullptr) return fallback;
  const std::optional<long long> number = coerce_integer(*value);
  if (!number) {
    issues_.add(path_of(key), "must be a whole number");
    return fallback;
  }
  if (*number < min || *number > max) {
    // The limits of int stand for "no bound on this side" and choose the wording: a width of 0
    // with a minimum of 1 gives "must be at least 1" instead of naming a huge upper limit.
    const bool unbounded_above = max == std::numeric_limits<int>::max();
    const bool unbounded_below = min == std::numeric_limits<int>::min();
    if (unbounded_above && unbounded_below) {
      issues_.add(path_of(key), "is out of range");
    } else if (unbounded_above) {
      issues_.add(path_of(key), "must be at least " + std::to_string(min));
    } else {
      issues_.add(path_of(key),
                  "must be between " + std::to_string(min) + " and " + std::to_string(max));
    }
    return fallback;
  }
  return static_cast<int>(*number);
}

int RecordReader::integer_at_least(std::string_view key, int fallback, int min) const {
  return integer(key, fallback, min, std::numeric_limits<int>::max());
}

std::optional<QString> RecordReader::optional_literal(std::string_view key,
                                                      std::initializer_list<const char*> allowed) const {
  const Json* value = raw(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  // The empty fallback is returned inside the optional for an unknown word, so a filled result
  // alone does not prove that the word was allowed.
  return literal(key, QString(), allowed);
}

std::optional<double> RecordReader::optional_decimal(std::string_view key, double min, double max) const {
  const Json* value = raw(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  return decimal(key, 0, min, max);
}

std::optional<int> RecordReader::optional_integer(std::string_view key) const {
  const Json* value = raw(key);
  if (value == nullptr || value->is_null()) return std::nullopt;
  return integer(key, 0);
}

double RecordReader::decimal(std::string_view key, double fallback) const {
  const Json* value = raw(key);
  if (value == nullptr) return fallback;
  const std::optional<double> number = coerce_decimal(*value);
  if (!number) {
    issues_.add(path_of(key), "must be a number");
    return fallback;
  }
  return *number;
}

double RecordReader::decimal(std::string_view key, double fallback, double min, double max) const {
  const Json* value = raw(key);
  // Returning here keeps the range check away from the default, so a fallback outside the bounds
  // raises no issue when the key is missing.
  if (value == nullptr) return fallback;
  const double number = decimal(key, fallback);
  if (number < min || number > max) {
    issues_.add(path_of(key), "must be between " + format_number(min) + " and " + format_number(max));
    return fallback;
  }
  return number;
}

bool RecordReader::boolean(std::string_view key, bool fallback) const {
  const Json* value = raw(key);
  if (value == nullptr) return fallback;
  const std::optional<bool> flag = coerce_boolean(*value);
  if (!flag) {
    issues_.add(path_of(key), "must be true or false");
    return fallback;
  }
  return *flag;
}

std::optional<bool> RecordReader::optional_boolean(std::string_view key) const {
  const Json* value = raw(key);
  // Keeps three states apart: missing or null is none, which differs from an explicit false.
  if (value == nullptr || value->is_null()) return std::nullopt;
  return boolean(key, false);
}

// Items that are not text are left out, so the list can be shorter than the array: ["a", 5] gives
// "a" and an issue at index 1.
QStringList RecordReader::text_list(std::string_view key) const {
  const Json* value = raw(key);
  if (value == nullptr) return {};
  if (!value->is_array()) {
    issues_.add(path_of(key), "must be a list");
    return {};
  }
  QStringList items;
  for (size_t i = 0; i < value->size(); ++i) {
    const Json& item = (*value)[i];
    if (item.is_string()) {
      items.append(from_json_text(item));
    } else {
      issues_.add(index_path(path_of(key), i), "must be text");
    }
  }
  return items;
}

OrderedMap<int> RecordReader::integer_map(std::string_view key) const {
  const Json* value = raw(key);
  if (value == nullptr) return {};
  if (!value->is_object()) {
    issues_.add(path_of(key), "must be an object");
    return {};
  }
  OrderedMap<int> map;
  // Each value may be numeric text, as for single integers, and must fit an int. A bad entry is
  // skipped and reported under its own name, and the loop goes on to find further ones.
  for (const auto& [name, item] : value->items()) {
    const std::optional<long long> number = coerce_integer(item);
    if (number && *number >= std::numeric_limits<int>::min() &&
        *number <= std::numeric_limits<int>::max()) {
      map.append({QString::fromStdString(name), static_cast<int>(*number)});
    } else {
      issues_.add(child_path(path_of(key), name), "must be a whole number");
    }
  }
  return map;
}

OrderedMap<QString> RecordReader::text_map(std::string_view key) const {
  const Json* value = raw(key);
  if (value == nullptr) return {};
  if (!value->is_object()) {
    issues_.add(path_of(key), "must be an object");
    return {};
  }
  OrderedMap<QString> map;
  for (const auto& [name, item] : value->items()) {
    if (item.is_string()) {
      map.append({QString::fromStdString(name), from_json_text(item)});
    } else {
      issues_.add(child_path(path_of(key), name), "must be text");
    }
  }
  return map;
}

// Returns a copy, so the caller may keep or change it apart from the source. What is inside is not
// checked.
Json RecordReader::object(std::string_view key) const {
  const Json* value = raw(key);
  if (value == nullptr) return Json::object();
  if (!value->is_object()) {
    issues_.add(path_of(key), "must be an object");
    return Json::object();
  }
  return *value;
}

}  // namespace maquetra
