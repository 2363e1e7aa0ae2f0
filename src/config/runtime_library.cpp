/*
 * Opens shared libraries on demand, from choosing the path through loading to calling an entry
 * point. open_runtime_entry goes through open_runtime_library, which picks the folder, and
 * open_runtime_library_at, which does the loading. Problems come back as text in `failure` instead
 * of being thrown, so callers test the pointer first.
 */
#include "config/runtime_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#include "config/app_paths.h"

namespace maquetra {

RuntimeLibrary open_runtime_library_at(const QString& path) {
  RuntimeLibrary library;
  if (!QFileInfo(path).isFile()) {
    library.failure = QStringLiteral("%1 is not installed.").arg(QDir::toNativeSeparators(path));
    return library;
  }
  // Its symbols stay its own: nothing else in the process resolves against them. Functions
  // are bound when first called, as for the libraries the program links.
  library.handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
  if (library.handle == nullptr) {
    // dlerror clears its message when read, so it is called once and the result kept.
    const char* reason = dlerror();
    library.failure = QStringLiteral("%1 could not be loaded: %2")
                          .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(reason ? reason : "unknown error"));
  }
  return library;
}

RuntimeLibrary open_runtime_library(const QString& file_name, const QString& build_folder) {
  const PathEnvironment env = AppPaths::_current_environment();
  const QString installed = QDir(env.executable_dir).filePath(QStringLiteral("lib/") + file_name);
  // A packaged run stays with the installed path even when the file is absent, so the failure
  // names that path and the build folder is never tried.
  if (env.kind == RunKind::Packaged || QFileInfo(installed).isFile()) return open_runtime_library_at(installed);
  return open_runtime_library_at(QDir(build_folder).filePath(file_name));
}

void* runtime_symbol(const RuntimeLibrary& library, const char* name) {
  return library.handle != nullptr ? dlsym(library.handle, name) : nullptr;
}

RuntimeEntry open_runtime_entry(const QString& file_name, const QString& build_folder, const char* entry) {
  const RuntimeLibrary library = open_runtime_library(file_name, build_folder);
  RuntimeEntry result;
  using Entry = const void* (*)();
  if (const auto function = reinterpret_cast<Entry>(runtime_symbol(library, entry))) result.object = function();
  if (result.object == nullptr) {
    // With a handle present, a null object means either that the symbol was not found or that the
    // entry point returned null; both get the same message.
    result.failure = library.handle == nullptr ? library.failure
                                               : QStringLiteral("%1 is not one of Maquetra's libraries.").arg(file_name);
  }
  return result;
}

}  // namespace maquetra
