/*
 * Folds a failed open and malformed JSON into the same null result, so callers check one value.
 */
#include "storage/lenient_json_file.h"

#include <QFile>

namespace maquetra {

Json read_json_file_or_null(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  try {
    return parse_json(file.readAll());
  } catch (const JSONDecodeError&) {
    return nullptr;
  }
}

}  // namespace maquetra
