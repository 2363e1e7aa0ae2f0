#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace maquetra {

// The whole content of a file. Throws FileNotFoundError when it does not exist and
// OSError when it cannot be read.
QByteArray read_file_bytes(const QString& path);
// Writes a file in place, creating missing parent folders. Throws OSError on failure.
void write_file_bytes(const QString& path, const QByteArray& bytes);
void write_file_text(const QString& path, const std::string& text);
// Replaces a file as a whole: the bytes go to a temporary file in the same folder, which
// is renamed over the target only once everything was written, so a failure part-way
// (full disk, killed process) leaves the previous file untouched. Creates missing parent
// folders. Throws OSError on failure.
void write_file_atomic(const QString& path, const QByteArray& bytes);
void write_file_atomic(const QString& path, const std::string& text);

}  // namespace maquetra
