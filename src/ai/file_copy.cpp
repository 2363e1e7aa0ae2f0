#include "ai/file_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "document/errors.h"

namespace maquetra {

namespace {

void copy_tree_from(const QString& source_dir, const QString& target_dir, QSet<QString>& visiting) {
  const QString canonical = QFileInfo(source_dir).canonicalFilePath();
  if (visiting.contains(canonical)) return;
  visiting.insert(canonical);
  if (!QDir().mkpath(target_dir)) throw OSError(QStringLiteral("Could not create folder %1").arg(target_dir));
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
  visiting.remove(canonical);
}

}  // namespace

void copy_file_with_metadata(const QString& source, const QString& target) {
  const QFileInfo info(source);
  if (QFileInfo::exists(target) && !QFile::remove(target)) {
    throw OSError(QStringLiteral("Could not replace %1").arg(target));
  }
  QFile input(source);
  if (!input.copy(target)) {
    throw OSError(QStringLiteral("Could not copy %1 to %2: %3").arg(source, target, input.errorString()));
  }
  QFile output(target);
  // The times are set through a handle of the copy; the permissions last, so that a
  // read-only source cannot keep the copy from being opened for that.
  const bool timed = output.open(QIODevice::ReadOnly) &&
                     output.setFileTime(info.lastRead(), QFileDevice::FileAccessTime) &&
                     output.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
  output.close();
  if (!timed || !QFile::setPermissions(target, info.permissions())) {
    throw OSError(QStringLiteral("Could not keep the times and permissions of %1 on %2").arg(source, target));
  }
}

void copy_tree(const QString& source_dir, const QString& target_dir) {
  QSet<QString> visiting;
  copy_tree_from(source_dir, target_dir, visiting);
}

void remove_path(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return;
  const bool removed =
      info.isDir() && !info.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
  if (!removed) throw OSError(QStringLiteral("Could not remove %1").arg(path));
}

}  // namespace maquetra
