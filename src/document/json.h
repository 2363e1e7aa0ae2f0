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

// The deepest nesting of lists and objects a parsed text may have; no file the program
// writes comes near it.
inline constexpr size_t MAX_JSON_DEPTH = 256;
// The most lists and objects a parsed text may hold (a page of 5000 layers holds about
// 20000): each costs a hundred and more bytes parsed.
inline constexpr size_t MAX_JSON_CONTAINERS = 1'000'000;

// Parses UTF-8 JSON text; throws JSONDecodeError with a readable message. `source` names
// the text in the messages that point into it: "{source} nests values too deeply at
// pages[0].name (more than 256 levels)", "{source}: the number 1e999 at
// pages[0].canvas.width is out of range", "{source} holds too many lists and objects
// at assets (more than 1000000)".
// `max_containers` raises the bound for files that may legitimately hold more (the
// settings file of a long-used installation). Messages never quote the text itself.
Json parse_json(std::string_view text, std::string_view source = "The JSON text",
                size_t max_containers = MAX_JSON_CONTAINERS);
Json parse_json(const QByteArray& text, std::string_view source = "The JSON text",
                size_t max_containers = MAX_JSON_CONTAINERS);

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
