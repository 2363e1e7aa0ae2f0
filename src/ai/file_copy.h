#pragma once

#include <QString>

#include "document/file_io.h"

namespace maquetra {

// Copies a folder tree into `target` (created with its parents), every file as by
// copy_file_with_metadata (document/file_io.h). Links are followed; a link back into a folder already being
// copied is skipped. Throws OSError on failure; what was copied by then stays.
void copy_tree(const QString& source_dir, const QString& target_dir);

// Removes a file or a whole folder when present. Throws OSError when it cannot.
void remove_path(const QString& path);

}  // namespace maquetra
