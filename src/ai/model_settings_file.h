#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

#include "document/file_io.h"
#include "document/json.h"
#include "document/record_reader.h"

namespace maquetra {

// Reads the small JSON settings file a model keeps beside it: none when there is no such
// file, else the record `read(const RecordReader&)` makes of its object. Throws (file not
// readable, not JSON, not an object, any field `read` rejects) with every problem listed.
template <typename F>
auto read_model_settings_file(const QString& path, F read)
    -> std::optional<decltype(read(std::declval<RecordReader&>()))> {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  return read_record(parse_json(read_file_bytes(path)),
                     [&](const Json& json, const std::string& at, FieldIssues& issues) {
                       RecordReader reader(json, at, issues);
                       if (!reader.is_object()) issues.add(at, "must be an object");
                       return read(reader);
                     });
}

}  // namespace maquetra
