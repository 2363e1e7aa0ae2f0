/*
 * Reads whole files under a size limit, writes them either in place or by way of a temporary, and
 * cleans up texts for use in file names. A replacing write goes through AtomicOutput: its
 * constructor creates the temporary beside the target, bytes arrive through write() or device(),
 * and commit() renames the temporary over the target. Without a commit, discard() removes the
 * temporary, from the destructor at the latest. The Qt device and its AtomicOutput share one error
 * number, so a failed write is still known at commit. Failures surface as FileNotFoundError or
 * OSError with a translated message.
 */
#include "document/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "document/errors.h"

namespace maquetra {

namespace {

void make_parent_folder(const QString& path) { make_folder(QFileInfo(path).absolutePath()); }

QByteArray to_bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString system_reason(int error_number) {
  char buffer[256];
  // The GNU strerror_r returns a pointer that need not point into buffer, so its result is
  // converted and not the buffer.
  return QString::fromLocal8Bit(strerror_r(error_number, buffer, sizeof buffer));
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Temporaries are hidden names beside the target that keep its suffix:
// ".{stem}~{writing process id}-{random}.{suffix}". The stem is cut so that the name stays
// short whatever the target's length.
QString temporary_prefix(const QFileInfo& target) {
  return "." + truncate_utf8(target.completeBaseName(), 64) + "~";
}

QString temporary_name(const QFileInfo& target) {
  const QString suffix = target.suffix();
  // Base 36 keeps the 64-bit number to 13 characters at most.
  const QString random = QString::number(QRandomGenerator::global()->generate64(), 36);
  return temporary_prefix(target) + QString::number(::getpid()) + "-" + random +
         (suffix.isEmpty() ? QString() : "." + truncate_utf8(suffix, 16));
}

// A writer killed part-way leaves its temporary behind; the next output of the same target
// removes those whose writing process no longer exists.
void remove_abandoned_temporaries(const QFileInfo& target) {
  const QString prefix = temporary_prefix(target);
  const QDir folder = target.dir();
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!name.startsWith(prefix)) continue;
    bool number = false;
    // For ".page~1234-k3x9.png" the prefix is ".page~", the rest starts with "1234", and that is
    // the process id.
    const qint64 pid = name.mid(prefix.size()).section('-', 0, 0).toLongLong(&number);
    // Signal 0 sends nothing and merely asks whether the process exists. EPERM would mean it runs
    // under another user, so ESRCH alone counts as gone. Zero and negative ids address process
    // groups, hence the check before.
    if (number && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      QFile::remove(folder.filePath(name));
    }
  }
}

// The permissions the target has now, so that replacing it keeps them; new files get the
// default ones (the process's umask applies when the temporary is created).
void keep_permissions(int fd, const QByteArray& target) {
  struct stat info {};
  if (::stat(target.constData(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
}

// A file descriptor as a Qt device whose every write reaches the file or records why not:
// some writers (the PDF writer among them) carry on after a failed write.
class DescriptorDevice final : public QIODevice {
 public:
  // Both are borrowed: the owner closes the descriptor, and the error lands in the owner's
  // variable, which must outlive this device.
  DescriptorDevice(int fd, int& write_error) : fd_(fd), write_error_(write_error) {}

  // Random access lets a writer go back and fill in bytes it wrote earlier.
  bool isSequential() const override { return false; }
  qint64 size() const override {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? info.st_size : 0;
  }
  bool seek(qint64 position) override {
    // The kernel's offset decides where write() puts the bytes, while QIODevice keeps a position
    // of its own; the two have to move together.
    return ::lseek(fd_, position, SEEK_SET) == position && QIODevice::seek(position);
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    // The first error sticks: later writes are refused, so its number is not overwritten.
    if (write_error_ != 0) return -1;
    qint64 done = 0;
    while (done < size) {
      // The system may take fewer bytes than offered. If 4096 of 10000 are accepted, the next
      // round offers the remaining 5904 from data + 4096.
      const ssize_t written = ::write(fd_, data + done, static_cast<size_t>(size - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        write_error_ = written < 0 ? errno : ENOSPC;
        setErrorString(system_reason(write_error_));
        return -1;
      }
      done += written;
    }
    return done;
  }

 private:
  int fd_;
  int& write_error_;
};

// Makes the renamed directory entry itself durable. This is best effort, as the new file is
// already in place when it runs.
void sync_folder(const QString& folder) {
  const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// A negative max_bytes means no limit. The result is shorter than the size first seen if the file
// shrinks during the read.
QByteArray read_file_bytes(const QString& path, qint64 max_bytes) {
  // Opened without waiting: a FIFO would otherwise block the open itself until a writer
  // came, and a device (/dev/zero) would never end. What was opened is then checked, so
  // a file swapped for something else after a look at its name is refused too.
  const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT)
      throw FileNotFoundError(QCoreApplication::translate("Storage", "File not found: %1").arg(path));
    throw OSError(
        QCoreApplication::translate("Storage", "Could not read %1: %2").arg(path, system_reason(errno)));
  }
  const auto close_fd = qScopeGuard([fd] { ::close(fd); });
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    throw OSError(
        QCoreApplication::translate("Storage", "Could not read %1: %2").arg(path, system_reason(errno)));
  if (!S_ISREG(info.st_mode))
    throw OSError(
        QCoreApplication::translate("Storage", "Could not read %1: it is not a regular file").arg(path));
  // The size is rounded up to whole MB, so with a limit of 10 MB a file one byte larger is
  // reported as 11 MB and not as 10.
  if (max_bytes >= 0 && info.st_size > max_bytes) {
    throw OSError(QCoreApplication::translate(
                      "Storage", "Could not read %1: the file is too large (%2 MB; the limit is %3 MB)")
                      .arg(path)
                      .arg((info.st_size + (1 << 20) - 1) >> 20)
                      .arg(max_bytes >> 20));
  }
  // A file growing while it is read ends at the limit.
  const qint64 wanted = max_bytes >= 0 ? std::min<qint64>(info.st_size, max_bytes) : info.st_size;
  QByteArray bytes;
  bytes.resize(static_cast<qsizetype>(wanted));
  qint64 done = 0;
  while (done < wanted) {
    const ssize_t got = ::read(fd, bytes.data() + done, static_cast<size_t>(wanted - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      throw OSError(
          QCoreApplication::translate("Storage", "Could not read %1: %2").arg(path, system_reason(errno)));
    if (got == 0) break;  // shortened meanwhile
    done += got;
  }
  bytes.truncate(static_cast<qsizetype>(done));
  return bytes;
}

// Links are followed: one to a regular file passes, a dangling one counts as not found.
void require_regular_file(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists())
    throw FileNotFoundError(QCoreApplication::translate("Storage", "File not found: %1").arg(path));
  if (!info.isFile())
    throw OSError(
        QCoreApplication::translate("Storage", "Could not read %1: it is not a regular file").arg(path));
}

// Writes in place: the old content is gone once the file is open, so a later failure leaves it
// incomplete. Use write_file_atomic() where the old content must survive.
void write_file_bytes(const QString& path, const QByteArray& bytes) {
  make_parent_folder(path);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw OSError(
        QCoreApplication::translate("Storage", "Could not write %1: %2").arg(path, file.errorString()));
  }
  // The flush brings out errors that QFile's buffer would otherwise hold back until the file is
  // closed, where nobody checks them.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    throw OSError(
        QCoreApplication::translate("Storage", "Could not write %1: %2").arg(path, file.errorString()));
  }
}

void write_file_text(const QString& path, const std::string& text) { write_file_bytes(path, to_bytes(text)); }

void write_file_atomic(const QString& path, const QByteArray& bytes, Durability durability) {
  AtomicOutput output(path, durability);
  output.write(bytes);
  output.commit();
}

void write_file_atomic(const QString& path, const std::string& text, Durability durability) {
  write_file_atomic(path, to_bytes(text), durability);
}

AtomicOutput::AtomicOutput(const QString& target, Durability durability)
    : target_(QFileInfo(target).absoluteFilePath()), durability_(durability) {
  // The temporary shares the target's folder, and so normally its file system, because rename()
  // cannot cross file systems.
  make_parent_folder(target_);
  const QFileInfo info(target_);
  remove_abandoned_temporaries(info);
  // O_EXCL refuses a name already in use, and a clash leads to a new random name, for 17 attempts
  // at most. Other errors end the loop at once.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = info.dir().filePath(temporary_name(info));
    fd_ = ::open(native(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt == 16)) {
      done_ = true;  // nothing was created
      throw OSError(QCoreApplication::translate("Storage", "Could not write %1: %2")
                        .arg(target_, system_reason(errno)));
    }
  }
  keep_permissions(fd_, native(target_));
}

AtomicOutput::~AtomicOutput() { discard(); }

void AtomicOutput::write(const QByteArray& bytes) {
  if (device()->write(bytes) != bytes.size()) fail(QString());
}

// Created on first use and owned by this object; the pointer is valid until commit() or discard().
// Unbuffered, so no bytes wait in Qt when commit() looks at write_error_.
QIODevice* AtomicOutput::device() {
  if (!device_) {
    device_ = std::make_unique<DescriptorDevice>(fd_, write_error_);
    device_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  return device_.get();
}

void AtomicOutput::commit() {
  if (done_) fail(QStringLiteral("the output was already finished"));
  if (write_error_ != 0) fail(QString());
  device_.reset();
  // Closed and opened again by its path: a writer handed the path may have written
  // through a handle of its own. close() itself may report a failed write.
  const int fd = std::exchange(fd_, -1);
  // fd_ is already -1 here, so the cleanup after a failure does not close the same number twice.
  if (::close(fd) != 0) fail_with_errno();
  const bool durable = durability_ == Durability::Durable;
  if (durable) {
    // The sync has to come before the rename; otherwise a crash could leave the target's name on
    // content that never reached the disk.
    fd_ = ::open(native(temporary_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 || ::fsync(fd_) != 0) fail_with_errno();
    close_handles();
  }
  // The rename swaps the files in one step: whoever opens the target gets the old content or the
  // new, not a mixture.
  if (::rename(native(temporary_).constData(), native(target_).constData()) != 0) fail_with_errno();
  done_ = true;
  if (durable) sync_folder(QFileInfo(target_).absolutePath());
}

// May be called repeatedly. After a commit done_ is set, and the call just releases handles.
void AtomicOutput::discard() noexcept {
  close_handles();
  if (done_) return;
  done_ = true;
  ::unlink(native(temporary_).constData());
}

// Does not return. A recorded write error takes precedence over the writer's own reason, since it
// is closer to the cause.
void AtomicOutput::fail(const QString& writer_reason) {
  discard();
  const QString reason = write_error_ != 0 || writer_reason.isEmpty() ? system_reason(write_error_) : writer_reason;
  throw OSError(QCoreApplication::translate("Storage", "Could not write %1: %2").arg(target_, reason));
}

// Must be called from inside a catch block, because the bare throw needs a current exception.
// Exceptions other than OSError pass through unchanged.
void AtomicOutput::rethrow_naming_target() const {
  try {
    throw;
  } catch (const OSError& error) {
    const QString message = error.message();
    if (!message.contains(temporary_)) throw;
    throw OSError(QString(message).replace(temporary_, target_));
  }
}

void AtomicOutput::fail_with_errno() {
  // errno is saved before fail() runs, as the closing and unlinking there may overwrite it.
  if (write_error_ == 0) write_error_ = errno;
  fail(QString());
}

void AtomicOutput::close_handles() noexcept {
  device_.reset();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// Creates missing parents too; a folder that already exists counts as success.
void make_folder(const QString& path) {
  if (!QDir().mkpath(path))
    throw OSError(QCoreApplication::translate("Storage", "Could not create folder %1").arg(path));
}

void copy_file_with_metadata(const QString& source, const QString& target) {
  const QFileInfo info(source);
  // QFile::copy() refuses to overwrite, so an existing target is removed first.
  if (QFileInfo::exists(target) && !QFile::remove(target)) {
    throw OSError(QCoreApplication::translate("Storage", "Could not replace %1").arg(target));
  }
  QFile input(source);
  if (!input.copy(target)) {
    throw OSError(QCoreApplication::translate("Storage", "Could not copy %1 to %2: %3")
                      .arg(source, target, input.errorString()));
  }
  QFile output(target);
  // The times are set through a handle of the copy; the permissions last, so that a
  // read-only source cannot keep the copy from being opened for that.
  const bool timed = output.open(QIODevice::ReadOnly) &&
                     output.setFileTime(info.lastRead(), QFileDevice::FileAccessTime) &&
                     output.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
  output.close();
  if (!timed || !QFile::setPermissions(target, info.permissions())) {
    throw OSError(
        QCoreApplication::translate("Storage", "Could not keep the times and permissions of %1 on %2")
            .arg(source, target));
  }
}

bool is_plain_file_name(const QString& name) {
  // A zero character would end the name early in system calls.
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool lies_within(const QString& path, const QString& folder) {
  const QString real_path = QFileInfo(path).canonicalFilePath();
  const QString real_folder = QFileInfo(folder).canonicalFilePath();
  if (real_path.isEmpty() || real_folder.isEmpty()) return false;
  // The trailing slash keeps "/a/proj2/x" from counting as inside "/a/proj". The folder itself
  // does not count as within, nor does a path that does not exist, whose canonical form is empty.
  return real_path.startsWith(real_folder.endsWith('/') ? real_folder : real_folder + '/');
}

// Cuts between code points. With a limit of 5, "né€" needs 1 + 2 + 3 bytes, so the euro sign is
// dropped and "né" remains. A surrogate pair counts as 4 bytes and stays whole.
QString truncate_utf8(const QString& text, int max_bytes) {
  int bytes = 0;
  qsizetype end = 0;
  while (end < text.size()) {
    const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
    const qsizetype units = pair ? 2 : 1;
    const char16_t unit = text.at(end).unicode();
    const int width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
    if (bytes + width > max_bytes) break;
    bytes += width;
    end += units;
  }
  return text.left(end);
}

QString name_part(const QString& text, const QString& fallback) {
  if (text.isEmpty()) return fallback;
  QString part = text;
  // Leading dots would make a hidden name or "..", so each becomes a dash: "..a" gives "--a".
  // Later dots stay.
  for (qsizetype i = 0; i < part.size() && part[i] == QLatin1Char('.'); ++i) part[i] = QLatin1Char('-');
  return truncate_utf8(part, MAX_NAME_PART_BYTES);
}

QString file_name_part(QString text) {
  for (QChar& c : text) {
    // Replacement is one for one, so the length stays the same: "a/b" followed by a tab gives
    // "a_b_".
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  return text;
}

// Control characters are kept here, unlike in file_name_part(); "2/3" becomes "2-3".
QString without_path_separators(QString text) {
  return text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
}

}  // namespace maquetra
