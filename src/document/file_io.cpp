#include "document/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "document/errors.h"

namespace maquetra {

namespace {

void make_parent_folder(const QString& path) {
  const QString parent = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(parent)) throw OSError(QStringLiteral("Could not create folder %1").arg(parent));
}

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

}  // namespace maquetra
