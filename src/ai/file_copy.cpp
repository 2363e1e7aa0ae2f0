/*
 * Copies folder trees by recursion and removes files or folders, with symbolic links treated
 * differently by the two: copying follows them, removal takes away just the link.
 */
#include "ai/file_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "document/errors.h"
#include "document/file_io.h"

namespace maquetra {

namespace {

// `visiting` holds the canonical paths of the folders open on the current recursion path, not of
// all folders seen, so a link to an ancestor is recognised under whatever name it is reached.
void copy_tree_from(const QString& source_dir, const QString& target_dir, QSet<QString>& visiting) {
  const QString canonical = QFileInfo(source_dir).canonicalFilePath();
  if (visiting.contains(canonical)) return;
  visiting.insert(canonical);
  make_folder(target_dir);
  const QFileInfoList entries =
      QDir(source_dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& entry : entries) {
    const QString target = target_dir + QLatin1Char('/') + entry.fileName();
    if (entry.isDir()) {
      copy_tree_from(entry.filePath(), target, visiting);
    } else if (entry.exists()) {  // a dangling link has nothing to copy
      copy_file_with_metadata(entry.filePath(), target);
    }
  }
  // Without this, a second link to the same folder elsewhere in the tree would be skipped as if it
  // were a loop.
  visiting.remove(canonical);
}

}  // namespace

void copy_tree(const QString& source_dir, const QString& target_dir) {
  QSet<QString> visiting;
  copy_tree_from(source_dir, target_dir, visiting);
}

void remove_path(const QString& path) {
  const QFileInfo info(path);
  // exists() looks through a link, so a dangling one needs the isSymLink() test to be removed too.
  if (!info.exists() && !info.isSymLink()) return;
  const bool removed =
      info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
  if (!removed) throw OSError(QCoreApplication::translate("AITools", "Could not remove %1").arg(path));
}

}  // namespace maquetra
