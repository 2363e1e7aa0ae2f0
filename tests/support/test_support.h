#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace maquetra::test {

// A fresh folder removed when the test ends.
class TempDir {
 public:
  TempDir();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

QByteArray read_all(const QString& path);
void write_all(const QString& path, const QByteArray& bytes);

// The shared fixtures folder (real-world test data not written here).
QString fixtures_dir();
// This repository's own test data.
QString test_data_dir();

}  // namespace maquetra::test
