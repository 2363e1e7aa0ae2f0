/*
 * Each scratch folder and child process group takes a slot in a fixed global table of atomics when
 * its owner is constructed and gives it back on destruction. The signal handler and
 * end_process_now both walk these tables through clean_up_now, so they need no access to the
 * owning objects. An owner that gets no slot still works, but only its destructor cleans up after
 * it. Signals reach the tables only once install_scratch_cleanup has run. Folders left by a killed
 * process are recognised later by the process number in their name.
 */
#include "document/scratch_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <mutex>

#include "document/errors.h"

namespace maquetra {

namespace {

// What the signal handlers may touch: fixed tables filled before any signal can need them,
// so that the handlers allocate nothing, take no lock and call plain system calls only.
constexpr int kFolderSlots = 32;
constexpr int kGroupSlots = 16;
constexpr int kFreeSlot = 0;
// Claimed, but its path is still being written; clean_up_now passes over it.
constexpr int kBusySlot = 1;
constexpr int kLiveSlot = 2;

struct FolderSlot {
  std::atomic<int> state{kFreeSlot};
  char path[PATH_MAX];
};

FolderSlot g_folders[kFolderSlots];
// Zero marks a free slot, which works because a registered group number is above zero.
std::atomic<pid_t> g_groups[kGroupSlots];

// A folder's entries as the kernel hands them out, read into one buffer per level of depth.
struct LinuxDirent64 {
  ino64_t d_ino;
  off64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};
constexpr int kMaxDepth = 8;
constexpr size_t kEntryBuffer = 8192;
// One buffer per depth, because a parent folder is still walking its own entries while a
// sub-folder is read. Static storage keeps these 64 KB off the stack of a signal handler.
alignas(8) char g_entries[kMaxDepth][kEntryBuffer];

bool is_dot_entry(const char* name) { return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')); }

// Empties the open folder `fd` with plain system calls, sub-folders first (to kMaxDepth).
// Removing entries while reading them may make the reading skip some, so it reads again
// until a pass finds nothing more to remove.
void empty_folder(int fd, int depth) {
  // The bound ends the work even if another process keeps adding files.
  for (int pass = 0; pass < 64; ++pass) {
    ::lseek(fd, 0, SEEK_SET);
    bool removed = false;
    for (;;) {
      const long length = ::syscall(SYS_getdents64, fd, g_entries[depth], kEntryBuffer);
      if (length <= 0) break;
      for (long at = 0; at < length;) {
        const auto* entry = reinterpret_cast<const LinuxDirent64*>(g_entries[depth] + at);
        // Records vary in length, so the step comes from the record itself and is taken before any
        // continue.
        at += entry->d_reclen;
        if (is_dot_entry(entry->d_name)) continue;
        if (::unlinkat(fd, entry->d_name, 0) == 0) {
          removed = true;
          continue;
        }
        // Linux answers EISDIR when unlink meets a folder. Depth 7 is the last level with a
        // buffer, so folders found there are not entered.
        if (errno != EISDIR || depth + 1 >= kMaxDepth) continue;
        const int sub = ::openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) {
          empty_folder(sub, depth + 1);
          ::close(sub);
        }
        // Succeeds only on an emptied folder; a failure does not count as progress, so it cannot
        // keep the passes going.
        if (::unlinkat(fd, entry->d_name, AT_REMOVEDIR) == 0) removed = true;
      }
    }
    if (!removed) return;
  }
}

void remove_folder_now(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    empty_folder(fd, 0);
    ::close(fd);
  }
  ::rmdir(path);
}

// Kills every registered child group and removes every live folder, with plain system
// calls only (it runs in a signal handler too).
void clean_up_now() {
  for (std::atomic<pid_t>& group : g_groups) {
    const pid_t id = group.load();
    // A negative number addresses the whole group. Zero must be skipped, since kill would then hit
    // the caller's own group.
    if (id > 0) ::kill(-id, SIGKILL);
  }
  for (FolderSlot& slot : g_folders) {
    if (slot.state.load() == kLiveSlot) remove_folder_now(slot.path);
  }
}

void on_ending_signal(int signal_number) {
  const int saved_errno = errno;
  clean_up_now();
  errno = saved_errno;
  // The handler was reset as it was entered: the signal now ends the process.
  ::raise(signal_number);
}

// Returns the slot's index, or -1 when the path with its terminator would not fit or every slot is
// taken.
int claim_folder_slot(const QByteArray& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (int i = 0; i < kFolderSlots; ++i) {
    int expected = kFreeSlot;
    // The exchange lets only one of several competing threads win the slot.
    if (!g_folders[i].state.compare_exchange_strong(expected, kBusySlot)) continue;
    std::memcpy(g_folders[i].path, path.constData(), static_cast<size_t>(path.size()) + 1);
    // Marked live only after the copy, so a signal arriving in between never sees half a path.
    g_folders[i].state.store(kLiveSlot);
    return i;
  }
  return -1;
}

const char kFolderPrefix[] = "maquetra-";

}  // namespace

ScratchFolder::ScratchFolder() {
  const QString base = QDir::tempPath();
  // mkdtemp overwrites the six X in place, so this buffer holds the real name afterwards.
  QByteArray name = QFile::encodeName(QDir(base).filePath(QStringLiteral("%1%2-XXXXXX")
                                                              .arg(QLatin1String(kFolderPrefix))
                                                              .arg(::getpid())));
  if (::mkdtemp(name.data()) == nullptr) {
    throw OSError(QCoreApplication::translate("Storage", "Could not create a temporary folder in %1: %2")
                      .arg(base, QString::fromLocal8Bit(std::strerror(errno))));
  }
  path_ = QFile::decodeName(name);
  slot_ = claim_folder_slot(name);
}

ScratchFolder::~ScratchFolder() {
  // The slot is freed last: a signal during the removal still finds the folder and finishes the
  // job.
  QDir(path_).removeRecursively();
  if (slot_ >= 0) g_folders[slot_].state.store(kFreeSlot);
}

QString ScratchFolder::file_path(const QString& name) const { return QDir(path_).filePath(name); }

OSError ScratchFolder::about_output(const OSError& error, const QString& output) const {
  const QString message = error.message();
  const qsizetype stage = message.indexOf(path_);
  if (stage < 0) return error;
  // Searching from the folder's path skips earlier colons: "Could not write
  // /tmp/maquetra-7-abcdef/a.png: No space left" yields "No space left". Without a colon the whole
  // message serves as the reason.
  const qsizetype reason = message.indexOf(QLatin1String(": "), stage);
  return OSError(QStringLiteral("Could not write %1: %2 (in the temporary folder %3)")
                     .arg(output, reason < 0 ? message : message.mid(reason + 2), QFileInfo(path_).absolutePath()));
}

ChildGroupGuard::ChildGroupGuard(pid_t group) {
  for (int i = 0; i < kGroupSlots && group > 0; ++i) {
    pid_t expected = 0;
    if (g_groups[i].compare_exchange_strong(expected, group)) {
      slot_ = i;
      return;
    }
  }
}

ChildGroupGuard::~ChildGroupGuard() {
  if (slot_ >= 0) g_groups[slot_].store(0);
}

void install_scratch_cleanup() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction current {};
      // Only a signal still at its default action gets the handler, so an ignored signal stays
      // ignored and a handler installed earlier stays in place.
      if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction action {};
      action.sa_handler = on_ending_signal;
      sigemptyset(&action.sa_mask);
      // SA_RESETHAND restores the default action on entry and SA_NODEFER leaves the signal
      // unblocked, so the raise inside the handler takes effect at once.
      action.sa_flags = SA_RESETHAND | SA_NODEFER;
      ::sigaction(signal_number, &action, nullptr);
    }
  });
}

void end_process_now(int status) {
  clean_up_now();
  std::_Exit(status);
}

int remove_abandoned_scratch_folders() {
  const QDir base(QDir::tempPath());
  const QString prefix = QLatin1String(kFolderPrefix);
  int removed = 0;
  for (const QString& name : base.entryList({prefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    bool number = false;
    const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&number);
    // "maquetra-1234-AbCdEf" gives 1234 and has exactly two dashes; names of another form are left
    // alone.
    if (!number || pid <= 0 || name.count(QLatin1Char('-')) != 2) continue;
    const QFileInfo info(base.filePath(name));
    if (info.isSymLink() || info.ownerId() != ::getuid()) continue;
    // Signal 0 only probes. Success means the process exists, and an error such as EPERM does too;
    // ESRCH alone proves it gone. A reused number therefore keeps the folder until a later call.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    if (QDir(info.filePath()).removeRecursively()) ++removed;
  }
  return removed;
}

}  // namespace maquetra
