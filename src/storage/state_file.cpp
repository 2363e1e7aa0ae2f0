/*
 * Reads and writes JSON files within fixed limits, and moves a state file that cannot be used out
 * of the way of the next write. read_state_file builds on read_json_file; on failure it renames
 * the file, prunes older copies and posts a notice. Notices collect on one board shared by the
 * whole process until take_state_file_notices empties it.
 */
#include "storage/state_file.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "config/notice_board.h"
#include "document/errors.h"
#include "document/file_io.h"

namespace maquetra {

namespace {

constexpr int kKeptDamagedCopies = 3;

NoticeBoard& notices() {
  static NoticeBoard board;
  return board;
}

// Whether anything (a file, a dangling link, a FIFO) has this name.
bool name_taken(const QString& path) {
  struct stat info {};
  // lstat looks at the link itself, so a dangling link counts as taken. This matters because
  // rename would silently replace a file of that name.
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Keeps the newest copies of `file_name` set aside; their names sort by when.
void prune_damaged_copies(const QDir& folder, const QString& file_name) {
  const QString prefix = file_name + QStringLiteral(".damaged-");
  QStringList copies;
  for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
    if (name.startsWith(prefix)) copies.append(name);
  }
  std::sort(copies.begin(), copies.end());
  // Sorted by timestamp, the oldest come first. With five copies, indexes 0 and 1 are removed and
  // the loop stops at 2, as 2 + 3 is not below 5.
  for (qsizetype i = 0; i + kKeptDamagedCopies < copies.size(); ++i) QFile::remove(folder.filePath(copies[i]));
}

// Moves the file aside as "{name}.damaged-{UTC time to the millisecond}" and returns the
// new name. Names taken wait for the next millisecond, so that they keep sorting by when.
QString move_aside(const QString& path) {
  const QFileInfo info(path);
  const QDir folder = info.dir();
  QString name;
  do {
    // The name is empty on the first pass, so only a retry sleeps.
    if (!name.isEmpty()) QThread::msleep(1);
    name = info.fileName() + QStringLiteral(".damaged-") +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
  } while (name_taken(folder.filePath(name)));
  if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(folder.filePath(name)).constData()) != 0) {
    throw OSError(QString::fromLocal8Bit(std::strerror(errno)));
  }
  // Runs after the rename, so the copy just made counts among those kept.
  prune_damaged_copies(folder, info.fileName());
  return name;
}

// Adds the path only when the message lacks it, so that it is not named twice.
QString with_path(const QString& message, const QString& path) {
  return message.contains(path) ? message : QStringLiteral("%1: %2").arg(path, message);
}

}  // namespace

Json read_json_file(const QString& path, const JsonFileLimits& limits) {
  const QByteArray bytes = read_file_bytes(path, limits.max_bytes);
  try {
    return parse_json(bytes, path.toStdString(), limits.max_containers);
  } catch (const JSONDecodeError& error) {
    throw JSONDecodeError(with_path(error.message(), path));
  }
}

Json read_state_file(const QString& path, const JsonFileLimits& limits, JsonShape shape) {
  QString problem;
  try {
    Json value = read_json_file(path, limits);
    const bool fits = shape == JsonShape::Object ? value.is_object() : value.is_array();
    if (fits) return value;
    problem = QStringLiteral("%1 does not hold a JSON %2")
                  .arg(path, shape == JsonShape::Object ? QStringLiteral("object") : QStringLiteral("list"));
  } catch (const FileNotFoundError&) {
    return nullptr;
  } catch (const Error& error) {
    // An empty file (a write cut short long ago) holds nothing to keep.
    const QFileInfo info(path);
    // An empty file fails to parse but is treated like a missing one, with no copy and no notice.
    if (info.isFile() && info.size() == 0) return nullptr;
    problem = with_path(error.message(), path);
  }
  try {
    const QString aside = move_aside(path);
    notices().post(QStringLiteral("%1. It was moved aside as %2; the defaults are used instead.").arg(problem, aside));
  } catch (const OSError& error) {
    notices().post(QStringLiteral("%1. It could not be moved aside (%2); the defaults are used instead.")
                    .arg(problem, error.message()));
  }
  return nullptr;
}

void write_state_file(const QString& path, const Json& value, const JsonFileLimits& limits) {
  const std::string text = dump_indented(value, NonAscii::Escaped);
  if (static_cast<qint64>(text.size()) > limits.max_bytes) {
    // The size is rounded up: one byte over 16 MB is reported as 17 MB, where plain division would
    // show 16 against a limit of 16.
    throw OSError(QCoreApplication::translate("Storage", "%1 would hold %2 MB; the limit is %3 MB")
                      .arg(path)
                      .arg((static_cast<qint64>(text.size()) + (1 << 20) - 1) >> 20)
                      .arg(limits.max_bytes >> 20));
  }
  write_file_atomic(path, text);
}

QStringList take_state_file_notices() { return notices().take(); }

}  // namespace maquetra
