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

// Creates a folder with its missing parents; an existing folder is fine. Throws OSError.
void make_folder(const QString& path);
// Copies a file over any file at `target`, keeping the source's access and modification
// times and its permissions. Throws OSError on failure.
void copy_file_with_metadata(const QString& source, const QString& target);
// Whether a name stored in a document or settings file names an entry directly inside a
// folder: not empty, not "." or "..", no path separator, no NUL. Such names (asset file
// names, template ids) may come from hand-edited files and must never leave their folder.
bool is_plain_file_name(const QString& name);
// `text` with "/" and "\" turned into "-", for names made from what a user typed.
QString without_path_separators(QString text);

}  // namespace maquetra
