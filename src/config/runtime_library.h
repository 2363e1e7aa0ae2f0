#pragma once

#include <QString>

namespace maquetra {

// A shared library the program opens when a command first needs it instead of linking it,
// so that start-up does not pay for loading it and everything it links (the video codecs
// alone pull in about a hundred libraries).
struct RuntimeLibrary {
  void* handle = nullptr;  // for runtime_symbol; never closed
  QString failure;         // why it could not be opened, when `handle` is null
};

// Opens `file_name` from the installation's lib folder (beside the executable); a
// development run looks in `build_folder` (where the build puts it) when that holds none.
RuntimeLibrary open_runtime_library(const QString& file_name, const QString& build_folder);
// Opens the library at exactly `path`.
RuntimeLibrary open_runtime_library_at(const QString& path);
// The address of `name` in an opened library, or null.
void* runtime_symbol(const RuntimeLibrary& library, const char* name);

// What the entry point of one of the program's own libraries returned: the object that
// implements the library's interface.
struct RuntimeEntry {
  const void* object = nullptr;
  QString failure;  // why there is none, when `object` is null
};
// Opens the library as open_runtime_library does and calls its entry point `entry`, a
// function without arguments returning a pointer to the object.
RuntimeEntry open_runtime_entry(const QString& file_name, const QString& build_folder, const char* entry);

}  // namespace maquetra
