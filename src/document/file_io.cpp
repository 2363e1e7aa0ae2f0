#include "document/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/errors.h"

namespace maquetra {

QByteArray read_file_bytes(const QString& path) {
  QFile file(path);
  if (!file.exists()) throw FileNotFoundError(QStringLiteral("File not found: %1").arg(path));
  if (!file.open(QIODevice::ReadOnly)) {
    throw OSError(QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
  }
  return file.readAll();
}

void write_file_bytes(const QString& path, const QByteArray& bytes) {
  const QString parent = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(parent)) throw OSError(QStringLiteral("Could not create folder %1").arg(parent));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
  }
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    throw OSError(QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
  }
}

void write_file_text(const QString& path, const std::string& text) {
  write_file_bytes(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace maquetra
