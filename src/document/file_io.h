#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>

class QIODevice;

namespace maquetra {

// The whole content of a file. Throws FileNotFoundError when it does not exist and
// OSError when it cannot be read, is not a regular file (a FIFO, a device: "Could not read
// {path}: it is not a regular file") or is larger than `max_bytes` (when given). Never
// blocks on a FIFO and never reads a device.
QByteArray read_file_bytes(const QString& path, qint64 max_bytes = -1);
// For readers that open a path themselves (a picture reader would wait on a FIFO for ever
// or read a device without end): throws FileNotFoundError "File not found: {path}" when
// nothing is there and OSError "Could not read {path}: it is not a regular file" for a
// FIFO, a device or a folder.
void require_regular_file(const QString& path);
// Writes a file in place, creating missing parent folders. Throws OSError on failure.
// Only for files nothing depends on keeping (scratch files); documents and outputs go
// through write_file_atomic or AtomicOutput.
void write_file_bytes(const QString& path, const QByteArray& bytes);
void write_file_text(const QString& path, const std::string& text);

// How far a finished output is taken. A durable one (a document, an export, anything the
// user keeps) is synced to the disk before it replaces its target, and its folder after
// the rename, so that a power cut leaves the old file or the new one. A stage file that
// this process reads back and then throws away with its scratch folder needs to be
// complete and checked only: a crash loses it with the folder anyway, and each sync costs
// a round trip to the disk.
enum class Durability { Durable, Scratch };

// Replaces a file as a whole (see AtomicOutput): a failure part-way (full disk, killed
// process) leaves the previous file byte for byte and no temporary file behind. Creates
// missing parent folders. Throws OSError naming the file and the system's reason.
void write_file_atomic(const QString& path, const QByteArray& bytes, Durability durability = Durability::Durable);
void write_file_atomic(const QString& path, const std::string& text, Durability durability = Durability::Durable);

// One file replaced as a whole. The content goes to a temporary file in the target's
// folder, written through write(), through device() by a Qt writer (PDF and image
// writers), or through temporary_path() by a writer that opens a path itself (the video
// writer); the temporary keeps the target's suffix, so that writers choosing a format by
// suffix choose the same one. commit() checks that every byte was written and flushed,
// syncs the file to the disk (durable outputs) and only then renames it over the target:
// the one moment the target changes. An output destroyed without commit() removes its temporary, so a
// failed or interrupted writer leaves the previous file byte for byte and no partial file;
// the temporary of a killed writer is removed by the next output of the same target.
// Errors are OSError "Could not write {target}: {reason}" with the system's reason (such
// as "No space left on device").
class AtomicOutput {
 public:
  // Creates missing parent folders and the (empty) temporary file.
  explicit AtomicOutput(const QString& target, Durability durability = Durability::Durable);
  ~AtomicOutput();
  AtomicOutput(const AtomicOutput&) = delete;
  AtomicOutput& operator=(const AtomicOutput&) = delete;

  const QString& temporary_path() const { return temporary_; }
  // Appends to the temporary file, checking that every byte was written.
  void write(const QByteArray& bytes);
  // The temporary file, open for writing, for writers that take a QIODevice. Its writes
  // go straight to the file; a failed one is remembered, so that commit() fails even when
  // the writer ignored it.
  QIODevice* device();
  // Checks (and for a durable output syncs) the temporary file and renames it over the
  // target, syncing the folder after a durable one. Call it only once
  // the writer reported success (and, for temporary_path(), closed the file).
  void commit();
  // Removes the temporary file; the target stays as it was. Safe to call more than once.
  void discard() noexcept;
  // For a writer that reported a failure: discards the output and throws its OSError, with
  // the system's reason when a write through device() failed, else `writer_reason`.
  [[noreturn]] void fail(const QString& writer_reason);
  // For a writer handed temporary_path(), inside a catch of its error: an OSError whose
  // message names the hidden temporary is thrown again naming the target (the temporary
  // means nothing to the user); any other error goes on as it is.
  [[noreturn]] void rethrow_naming_target() const;

 private:
  [[noreturn]] void fail_with_errno();
  void close_handles() noexcept;

  QString target_;
  QString temporary_;
  int fd_ = -1;
  std::unique_ptr<QIODevice> device_;
  Durability durability_;
  int write_error_ = 0;  // errno of the first failed write through device()
  bool done_ = false;
};

// Creates a folder with its missing parents; an existing folder is fine. Throws OSError.
void make_folder(const QString& path);
// Copies a file over any file at `target`, keeping the source's access and modification
// times and its permissions. Throws OSError on failure.
void copy_file_with_metadata(const QString& source, const QString& target);
// Whether a name stored in a document or settings file names an entry directly inside a
// folder: not empty, not "." or "..", no path separator, no NUL. Such names (asset file
// names, template ids) may come from hand-edited files and must never leave their folder.
bool is_plain_file_name(const QString& name);
// Whether `path`, with every symbolic link on the way resolved, is an entry inside `folder`
// (resolved likewise). False when either does not exist. A link inside a project that
// leads out of it therefore does not count as part of the project.
bool lies_within(const QString& path, const QString& folder);
// The longest start of `text` whose UTF-8 form has at most `max_bytes` bytes, cut between
// characters (a surrogate pair stays whole).
QString truncate_utf8(const QString& text, int max_bytes);
// The longest name part (UTF-8 bytes) the program puts into a generated file or folder
// name, leaving room for suffixes within what every common file system accepts (255).
inline constexpr int MAX_NAME_PART_BYTES = 120;
// The part of a generated file or folder name made from what a user typed (a project
// name, a prefix), already free of path separators: leading dots become "-" (no generated
// name is hidden or "." / ".."), an empty text becomes `fallback`, and the result is cut
// to MAX_NAME_PART_BYTES at a character boundary.
QString name_part(const QString& text, const QString& fallback = QStringLiteral("Untitled"));
// `text` with path separators and control characters (a line break in a table's cell)
// turned into "_": the words of a generated file name taken from a user's text.
QString file_name_part(QString text);
// `text` with "/" and "\" turned into "-", for names made from what a user typed.
QString without_path_separators(QString text);

}  // namespace maquetra
