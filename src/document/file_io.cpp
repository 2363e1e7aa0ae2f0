#include "document/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "document/errors.h"

namespace maquetra {

namespace {

void make_parent_folder(const QString& path) { make_folder(QFileInfo(path).absolutePath()); }

QByteArray to_bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QByteArray read_file_bytes(const QString& path) {
  QFile file(path);
  if (!file.exists()) throw FileNotFoundError(QStringLiteral("File not found: %1").arg(path));
  if (!file.open(QIODevice::ReadOnly)) {
    throw OSError(QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
  }
  return file.readAll();
}

void write_file_bytes(const QString& path, const QByteArray& bytes) {
  make_parent_folder(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
  }
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
  }
}

void write_file_text(const QString& path, const std::string& text) { write_file_bytes(path, to_bytes(text)); }

void write_file_atomic(const QString& path, const QByteArray& bytes) {
  make_parent_folder(path);
  QSaveFile file(path);
  const auto fail = [&] {
    const QString reason = file.errorString();
    file.cancelWriting();
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, reason));
  };
  if (!file.open(QIODevice::WriteOnly)) fail();
  if (file.write(bytes) != bytes.size()) fail();
  if (!file.commit()) fail();
}

void write_file_atomic(const QString& path, const std::string& text) {
  write_file_atomic(path, to_bytes(text));
}

void make_folder(const QString& path) {
  if (!QDir().mkpath(path)) throw OSError(QStringLiteral("Could not create folder %1").arg(path));
}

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

bool is_plain_file_name(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString without_path_separators(QString text) {
  return text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

}  // namespace maquetra
