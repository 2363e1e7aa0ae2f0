#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace maquetra::test {

TempDir::TempDir() {
  if (!dir_.isValid()) throw std::runtime_error("could not create a temporary folder");
}

QByteArray read_all(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

void write_all(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

QString fixtures_dir() {
  const QString override_dir = qEnvironmentVariable("MAQUETRA_FIXTURES_DIR");
  return QDir::cleanPath(override_dir.isEmpty() ? QStringLiteral(MAQUETRA_FIXTURES_DIR) : override_dir);
}

QString test_data_dir() { return QStringLiteral(MAQUETRA_TEST_DATA_DIR); }

}  // namespace maquetra::test
