/*
 * Opens the video module through its entry point and hands out the interface it returns, or the
 * reason it could not be opened.
 */
#include "video/video_library.h"

#include <QCoreApplication>
#include "config/runtime_library.h"
#include "document/errors.h"

namespace maquetra {

namespace {

const RuntimeEntry& loaded() {
  // Runs once, so a failure is remembered too: later calls report it without trying again.
  static const RuntimeEntry entry = open_runtime_entry(
      QString::fromLatin1(VIDEO_LIBRARY_FILE), QStringLiteral(MAQUETRA_LIBRARY_BUILD_DIR), VIDEO_LIBRARY_ENTRY);
  return entry;
}

}  // namespace

const VideoLibrary& video_library() {
  const RuntimeEntry& result = loaded();
  if (result.object == nullptr) {
    throw DependencyMissingError(
        QCoreApplication::translate(
            "CreatorStudio",
            "The video and picture-scaling component is not available: %1 Reinstall Maquetra.")
            .arg(result.failure));
  }
  return *static_cast<const VideoLibrary*>(result.object);
}

QString video_library_failure() { return loaded().failure; }

}  // namespace maquetra
