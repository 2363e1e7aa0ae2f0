#pragma once

#include <QString>

#include "document/json.h"

namespace maquetra {

// The parsed content of a small auxiliary JSON file (settings, recent projects), or null
// when the file is missing, unreadable or not JSON: such files never stop the program
// and are replaced by the next save.
Json read_json_file_or_null(const QString& path);

}  // namespace maquetra
