#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/errors.h"

namespace maquetra {

// Ordered JSON: key order is part of every file format the program writes.
using Json = nlohmann::ordered_json;

// Text that is not valid JSON.
MAQUETRA_DECLARE_ERROR(JSONDecodeError, ValueError);

enum class NonAscii { Raw, Escaped };

// Two-space indentation, ": " after keys, "," at line ends, no trailing newline.
// Raw writes characters outside ASCII as UTF-8; Escaped writes them as \u escapes
// (surrogate pairs beyond the basic plane).
std::string dump_indented(const Json& value, NonAscii non_ascii);
// No whitespace at all (undo snapshots).
std::string dump_compact(const Json& value);
// One line with ", " between items and ": " after keys, non-ASCII as \u escapes.
std::string dump_line(const Json& value);

// Parses UTF-8 JSON text; throws JSONDecodeError with a readable message.
Json parse_json(std::string_view text);
Json parse_json(const QByteArray& text);

inline Json to_json(const QString& text) { return text.toStdString(); }
inline Json to_json(const QStringList& list) {
  Json array = Json::array();
  for (const QString& item : list) array.push_back(item.toStdString());
  return array;
}
inline Json to_json(int value) { return value; }
inline Json to_json(double value) { return value; }
inline Json to_json(bool value) { return value; }
template <typename T>
Json to_json(const std::optional<T>& value) {
  return value ? Json(to_json(*value)) : Json(nullptr);
}

inline QString from_json_text(const Json& value) {
  return QString::fromStdString(value.get<std::string>());
}

}  // namespace maquetra
